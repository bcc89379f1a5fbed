// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestBoard.h"

#include "board/BoardPicture.h"

namespace kelvory::test {

void StartTestProgram(GameState& gs, ScriptedPlatform& platform, SettingsStore& settings,
                      const std::string& programFolder)
{
    // The platform and settings store are wired into gs before IntroLoad runs, so the intro uses
    // the test's own objects.
    platform.programFolder = programFolder;
    gs.platform = &platform;
    gs.settings = &settings;
    IntroLoad(gs);
}

TestSession::TestSession(std::int16_t runMode, BoardKind kind) : window(kind)
{
    StartTestProgram(gs, platform, settings);
    gs.RunMode = runMode;
    // In editor mode the window is attached as the editor window; any other mode attaches it as
    // the game window. Prototypes are loaded before CreateBoardCells builds the cells.
    if (runMode == RunModeEditor)
        gs.EditorWindow = &window;
    else
        gs.GameWindow = &window;
    window.LoadPrototypes(gs);
    CreateBoardCells(gs, window);
}

void PaintCell(GameState& gs, BoardWindow& board, int row, int column, char code)
{
    bool frozen = false;
    char item = code;
    // CodeOfPictureChar turns notation characters into an item code and a frozen flag. When it
    // returns false, the character itself is used as the item code.
    if (!CodeOfPictureChar(code, item, frozen))
        item = code; // any other code is painted as it is
    SetCell(gs, board, row, column, ItemIndex(item));
    // The frozen look is applied after the cell is set, on top of the item's own look.
    if (frozen)
        GiveFrozenLook(gs, board, row, column);
}

void PaintBoard(GameState& gs, BoardWindow& board, const char* const rows[15])
{
    // The board's rows and columns are 1-based, while the strings are 0-based. Each of the 15
    // strings must hold at least 20 characters.
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            PaintCell(gs, board, row, column, rows[row - 1][column - 1]);
}

void TestSession::Paint(int row, int column, char code)
{
    PaintCell(gs, window, row, column, code);
}

void TestSession::PaintBoard(const char* const rows[15])
{
    test::PaintBoard(gs, window, rows);
}

} // namespace kelvory::test
