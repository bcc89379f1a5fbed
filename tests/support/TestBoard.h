// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A GameState with a scripted platform, an in-memory settings store and a
// game board window: what most core tests start from.
#pragma once

#include <string>

#include "board/BoardWindow.h"
#include "shell/GameState.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TempFolder.h"

namespace kelvory::test {

// The program's start as a test runs it: the intro's state on the test's own
// platform and settings store, with programFolder as the program folder.
void StartTestProgram(GameState& gs, ScriptedPlatform& platform, SettingsStore& settings,
                      const std::string& programFolder = ".");

// Paints (row, column) of board with the item of the code, as the game
// would; the notation is that of TestSession::PaintBoard.
void PaintCell(GameState& gs, BoardWindow& board, int row, int column, char code);
void PaintBoard(GameState& gs, BoardWindow& board, const char* const rows[15]);

struct TestSession {
    explicit TestSession(std::int16_t runMode = RunModeGame, BoardKind kind = BoardKind::Game);

    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    BoardWindow window;

    // Paints (row, column) with the item of the code, as the game would.
    void Paint(int row, int column, char code);
    // Paints a whole board from 15 strings of 20 characters in the notation
    // of the headless tool: '.' open, '@' technician, '?' gate, 'D'/'E'
    // frozen copy / computer, other letters the code itself.
    void PaintBoard(const char* const rows[15]);
    char CodeAt(int row, int column) { return window.At(row, column).Tag; }
};

} // namespace kelvory::test
