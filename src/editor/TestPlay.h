// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor hands to a game of the level being edited (test-play) and
// to the solvability check: the level as its file would hold it, a state of
// its own to play it on, the position it starts at, and what the check says.
// Nothing here reads or writes a level file.
#pragma once

#include <string>

#include "board/LevelFileFormat.h"
#include "shell/GameStateFwd.h"
#include "solver/Position.h"
#include "solver/Solver.h"

namespace kelvory {

class BoardWindow;

// The lines a save of board would write now, with the questions numbered
// afresh from the gates. Quiet: gates past the 25th are dropped without the
// message a save shows.
LevelFileContent EditedLevel(const GameState& gs, const BoardWindow& board);

// The state a test-play game runs on: the editor's platform, settings,
// looks and level texts, but none of its windows, nothing carried, no
// recording and the game's own grid (none). The editor's state stays as it is.
GameState TestPlayState(const GameState& editor);

// The position the game starts level at: the touching rules applied and
// loose objects fallen, as the level start does.
Position LevelStartPosition(const GameState& editor, const LevelFileContent& level);

// What the check tells the author about a finished search.
std::string SolvableReport(const SolveOutcome& outcome, const SolveLimits& limits);

} // namespace kelvory
