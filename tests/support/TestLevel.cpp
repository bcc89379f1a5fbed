// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestLevel.h"

#include <stdexcept>

#include "board/LevelFile.h"
#include "support/TestBoard.h"

namespace kelvory::test {

// Builds the level in a throwaway game-mode TestSession. It paints the board there, sets the gate
// texts and level fields, and then runs the game's own level writer.
std::filesystem::path WriteTestLevel(const TestLevel& level)
{
    if (level.rows.size() != static_cast<std::size_t>(BoardRows))
        throw std::invalid_argument("a board has 15 rows");
    TestSession maker;
    // The program folder and level folder are set on the session so the writer puts the file where
    // this function later reports it.
    maker.platform.programFolder = level.programFolder.string();
    maker.gs.LevelFolder = level.levelFolder;
    // The folder is created first, so the writer has somewhere to write.
    std::filesystem::create_directories(level.programFolder / level.levelFolder);
    const char* lines[15];
    // Every row is checked before anything is painted, so a malformed board throws without writing
    // a file. The 15-row check also keeps the fixed array from overflowing.
    for (std::size_t i = 0; i < level.rows.size(); ++i) {
        if (level.rows[i].size() != static_cast<std::size_t>(BoardColumns))
            throw std::invalid_argument("row " + std::to_string(i + 1) + " is not 20 cells wide");
        lines[i] = level.rows[i].c_str();
    }
    // Painting is bracketed by BoardLoading, just as GameSession::Paint does.
    maker.gs.BoardLoading = true;
    maker.PaintBoard(lines);
    maker.gs.BoardLoading = false;
    for (const GateText& gate : level.gates)
        maker.window.At(gate.row, gate.column).ToolTipText = gate.text;
    maker.gs.LevelNumber = static_cast<std::int16_t>(level.number);
    maker.gs.LevelTitle = level.title;
    maker.gs.LevelAuthor = level.author;
    maker.gs.LevelHint = level.hint;
    maker.gs.SkillLevel = static_cast<std::int16_t>(level.skill);
    if (!WriteLevelFile(maker.gs, maker.window, ".lev", "ne", false))
        throw std::runtime_error("level " + std::to_string(level.number) + " not written");
    // The path is rebuilt with LevelFileNameFor, using the same number and extension that were
    // passed to the writer.
    return level.programFolder / level.levelFolder / LevelFileNameFor(level.number, ".lev");
}

std::vector<std::string> BottomRows(std::vector<std::string> bottom)
{
    // Open rows fill the top of the board. For example, three bottom rows give 12 open rows
    // followed by those three.
    std::vector<std::string> rows(static_cast<std::size_t>(BoardRows) - bottom.size(), std::string(20, '.'));
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

} // namespace kelvory::test
