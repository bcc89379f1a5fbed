// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameSession.h"

#include "board/BoardPicture.h"
#include "board/LevelFile.h"
#include "shell/SafeFile.h"

#include <cstdio>
#include <stdexcept>

namespace kelvory::test {

// The start function runs StartTestProgram on the session's own state, platform and settings
// store.
GameSession::GameSession()
    : parts({}, [](GameState& gs, ScriptedPlatform& platform, MemorySettingsStore& settings) {
          // The program's start as a test runs it, before the window loads.
          StartTestProgram(gs, platform, settings);
      })
{
}

void GameSession::Paint(const std::vector<std::string>& rows)
{
    // Exactly 15 rows keeps the fixed array from overflowing. Each row must be 20 cells wide,
    // because PaintBoard reads 20 characters from every row.
    if (rows.size() != static_cast<std::size_t>(kelvory::BoardRows))
        throw std::invalid_argument("a board has 15 rows");
    const char* lines[15];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != static_cast<std::size_t>(BoardColumns))
            throw std::invalid_argument("row " + std::to_string(i + 1) + " is not 20 cells wide");
        lines[i] = rows[i].c_str();
    }
    // BoardLoading stays on while every cell is painted, then goes off again.
    gs().BoardLoading = true;
    PaintBoard(gs(), game.Window(), lines);
    gs().BoardLoading = false;
    gs().LevelStateLine = "ne";
}

void GameSession::Start(const std::vector<std::string>& rows)
{
    Paint(rows);
    // Same order as StartFile: reset the turn state, start the level, then check its status.
    game.ResetTurnState();
    game.StartLevel();
    game.CheckLevelStatus(true);
}

bool GameSession::StartFile(const std::string& path)
{
    std::string bytes, problem;
    LevelFileContent content;
    // If the file cannot be read or parsed, this returns false before the game state is touched.
    if (!ReadFileBytes(path, bytes) || !ParseLevelFile(bytes, content, problem))
        return false;
    gs().QandACount = static_cast<std::int16_t>(content.qandaCount);
    gs().QandA = content.qanda;
    BuildBoard(gs(), game.Window(), content.codeLine, content.flagLine, content.gateLine);
    gs().LevelStateLine = content.stateLine;
    game.ResetTurnState();
    game.StartLevel();
    game.CheckLevelStatus(true);
    return true;
}

void GameSession::SetGateText(int row, int column, const std::string& text, int qandaPosition)
{
    game.Window().At(row, column).ToolTipText = text;
    // A position of 0 only sets the gate's tooltip. A positive position also stores the text in
    // QandA and raises QandACount to it when lower. For example, position 3 with a count of 1
    // leaves the count at 3.
    if (qandaPosition > 0) {
        gs().QandA[static_cast<std::size_t>(qandaPosition)] = text;
        if (gs().QandACount < qandaPosition)
            gs().QandACount = static_cast<std::int16_t>(qandaPosition);
    }
}

void GameSession::Press(std::initializer_list<int> keys)
{
    // Clearing first makes Events report only what these keys caused.
    platform().events.clear();
    for (int key : keys)
        game.KeyDown(key, 0);
}

std::vector<std::string> BoardRows(const GameState& gs, const BoardWindow& window)
{
    const std::string picture = BoardPicture(gs, window);
    std::vector<std::string> rows;
    // BoardPicture gives the board as one string, 20 characters per row. The row with index r
    // starts at offset r*20; for example, index 2 starts at 40.
    for (int row = 0; row < kelvory::BoardRows; ++row)
        rows.push_back(picture.substr(static_cast<std::size_t>(row * BoardColumns),
                                      static_cast<std::size_t>(BoardColumns)));
    return rows;
}

std::vector<std::string> GameSession::Board()
{
    return BoardRows(gs(), game.Window());
}

std::vector<std::string> GameSession::Events()
{
    std::vector<std::string> lines;
    for (const PlatformEvent& event : platform().events)
        lines.push_back(EventLine(event));
    return lines;
}

std::vector<std::string> GameSession::EventsWithoutSteps()
{
    std::vector<std::string> lines;
    // The filter matches the formatted text, so any pause that rounds to 0.04 seconds at two
    // decimals also counts as a step.
    for (const std::string& line : Events())
        if (line != "pause 0.04")
            lines.push_back(line);
    return lines;
}

int GameSession::StepPauses()
{
    int count = 0;
    for (const std::string& line : Events())
        count += line == "pause 0.04";
    return count;
}

} // namespace kelvory::test
