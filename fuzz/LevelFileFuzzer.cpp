// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Level files and saved games from any bytes: the reader refuses or reads
// them; what it reads is written and read back the same, in the format alone
// and through a board.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "SameContent.h"
#include "board/BoardWindow.h"
#include "board/LevelFile.h"
#include "board/LevelFileFormat.h"
#include "shell/GameState.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"

using namespace kelvory;

namespace {

// A game board as the game window holds it, on a state of its own.
struct Board {
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    BoardWindow window{BoardKind::Game};

    Board()
    {
        gs.platform = &platform;
        gs.settings = &settings;
        IntroLoad(gs);
        gs.RunMode = RunModeGame;
        gs.GameWindow = &window;
        window.LoadPrototypes(gs);
        CreateBoardCells(gs, window);
    }

    void Build(const LevelFileContent& content)
    {
        gs.QandACount = static_cast<std::int16_t>(content.qandaCount);
        gs.QandA = content.qanda;
        BuildBoard(gs, window, content.codeLine, content.flagLine, content.gateLine);
    }
};

bool SameCells(const BoardWindow& a, const BoardWindow& b)
{
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const Cell& x = a.At(row, column);
            const Cell& y = b.At(row, column);
            if (x.Tag != y.Tag || x.ToolTipText != y.ToolTipText || x.ForeColor != y.ForeColor ||
                x.BackColor != y.BackColor)
                return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LevelFileContent content;
    std::string problem;
    const LevelFileFault fault = ExamineLevelFile(bytes, content, problem);
    FUZZ_CHECK((fault == LevelFileFault::None) == problem.empty());
    if (fault != LevelFileFault::None)
        return 0;

    // The format alone: written, read back the same, written the same again.
    // Control characters in texts are stored as blanks, as every save does.
    for (std::string* text : {&content.title, &content.author, &content.hint})
        *text = LevelTextForFile(*text);
    for (int i = 1; i <= content.qandaCount; ++i)
        content.qanda[static_cast<std::size_t>(i)] = LevelTextForFile(content.qanda[static_cast<std::size_t>(i)]);
    std::string written;
    if (!SerializeLevelFile(content, written, problem))
        return 0; // a text the file's character shift cannot hold is refused, not mangled
    LevelFileContent again;
    FUZZ_CHECK(ExamineLevelFile(written, again, problem) == LevelFileFault::None);
    FUZZ_CHECK(SameContent(content, again));
    std::string rewritten;
    FUZZ_CHECK(SerializeLevelFile(again, rewritten, problem));
    FUZZ_CHECK(rewritten == written);

    // Through a board, as the game saves a game: the board written and read
    // back onto another board gives the same cells.
    static Board first, second;
    first.Build(content);
    first.gs.LevelLocked = content.version == 2;
    first.gs.SkillLevel = static_cast<std::int16_t>(content.skill);
    first.gs.LevelTitle = content.title;
    first.gs.LevelAuthor = content.author;
    first.gs.LevelHint = content.hint;
    const LevelFileContent collected = CollectLevelFile(first.gs, first.window, content.stateLine, true);
    // The board holds one technician: painting a second one moves him.
    const auto technicians = std::count(content.codeLine.begin(), content.codeLine.end(), '\x7f');
    FUZZ_CHECK(technicians > 1 || collected.codeLine == content.codeLine);
    std::string saved;
    FUZZ_CHECK(SerializeLevelFile(collected, saved, problem));
    LevelFileContent reloaded;
    FUZZ_CHECK(ExamineLevelFile(saved, reloaded, problem) == LevelFileFault::None);
    second.Build(reloaded);
    FUZZ_CHECK(SameCells(first.window, second.window));
    return 0;
}
