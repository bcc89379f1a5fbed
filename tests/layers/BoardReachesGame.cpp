// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: the board layer lies below the game layer.
#include "game/Game.h"
