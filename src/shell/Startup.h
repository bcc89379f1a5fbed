// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first steps of a run: the intro's state, Play Game / Level Editor's
// global initialisation and the level-folder choice.
#pragma once

#include <cstdint>

#include "shell/GameStateFwd.h"

namespace kelvory {

// What the intro window sets up when it loads.
void IntroLoad(GameState& gs);
// Play Game (RunModeGame) or Level Editor (RunModeEditor), before the board
// window is created.
void PrepareRunMode(GameState& gs, std::int16_t runMode);

void GlobalInit(GameState& gs);
bool CheckLevelFolder(GameState& gs);
void AskLevelFolder(GameState& gs);

} // namespace kelvory
