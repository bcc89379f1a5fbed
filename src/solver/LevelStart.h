// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board a level starts at in the game, played quietly: what a preview
// shows and where a check of the level begins.
#pragma once

#include "board/BoardWindow.h"
#include "board/LevelFileFormat.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

// Plays level's start on state (its looks and texts; platform and windows
// are its own): the touching rules applied and loose objects fallen. board
// gets the cells as the game shows them, start the state as the start left
// it (the technician's cell and facing among it), without platform or window.
void PlayLevelStart(GameState state, const LevelFileContent& level, GameState& start, BoardWindow& board);

} // namespace kelvory
