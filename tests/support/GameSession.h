// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game window as a test drives it: the rules engine on a state of its own,
// the scripted platform and view, a board painted in the headless notation,
// and readable event logs.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/ScriptedGameView.h"
#include "shell/Keys.h"
#include "game/StandaloneGame.h"
#include "support/EventLine.h"
#include "support/TestBoard.h"

namespace kelvory::test {

// The move keys, short.
enum Key : int { Left = KeyLeftArrow, Up = KeyUpArrow, Right = KeyRightArrow, Down = KeyDownArrow, X = KeyX };

struct GameSession {
    GameSession();

    StandaloneGame<ScriptedPlatform, ScriptedGameView> parts;
    ScriptedGameView& view = parts.view;
    Game& game = parts.game;

    GameState& gs() { return parts.gs; }
    ScriptedPlatform& platform() { return parts.platform; }

    // Paints the board (notation of TestSession::PaintBoard) and runs the
    // level start on it, as a freshly read level would be prepared.
    void Start(const std::vector<std::string>& rows);
    // Reads a level file onto the board (its questions and answers too) and
    // runs the level start; false when the file cannot be read.
    bool StartFile(const std::string& path);
    // Paints without the level start.
    void Paint(const std::vector<std::string>& rows);
    // Gives the gate at (row, column) its text, as the level reader would.
    void SetGateText(int row, int column, const std::string& text, int qandaPosition = 0);

    // Presses keys (key-down only); the platform's events are cleared first.
    void Press(std::initializer_list<int> keys);
    // The board in the same notation.
    std::vector<std::string> Board();
    // The platform's events, one line each: "beep", "pause 0.04",
    // "sound NAME", "message CAPTION: TEXT", "input CAPTION: PROMPT -> ANSWER",
    // "congratulations".
    std::vector<std::string> Events();
    // Events without the animation pauses of 0.04 seconds.
    std::vector<std::string> EventsWithoutSteps();
    int StepPauses();
};

// The board of a window in the notation of TestSession::PaintBoard.
std::vector<std::string> BoardRows(const GameState& gs, const BoardWindow& window);

} // namespace kelvory::test
