// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own options, beyond the described settings: sound on or off,
// how fast things fall, and how large the board's cells are drawn. Kept in
// the settings store under keys of their own.
#pragma once

#include <string>

#include "shell/GameStateFwd.h"

namespace kelvory {

enum class FallingSpeed { Described, Fast, Instant };

struct PlayerOptions {
    bool sound = true;
    FallingSpeed falling = FallingSpeed::Described;
    // Side of a board cell in pixels when the window opens at its own size.
    int cellSize = 32;
    // The language of the windows: empty for the system's, else a code
    // such as "de"; it takes effect at the next start.
    std::string language;
    bool operator==(const PlayerOptions&) const = default;
};

constexpr int MinCellSize = 24;
constexpr int MaxCellSize = 96;
constexpr int NormalCellSize = 32;

inline const char* const SoundKey = "Sound";
inline const char* const FallingSpeedKey = "FallingSpeed";
inline const char* const CellSizeKey = "BoardCellSize";
inline const char* const WindowGeometryKey = "GameWindowGeometry";
inline const char* const LanguageKey = "Language";

// Missing or unknown values give the defaults: the described behaviour.
PlayerOptions ReadPlayerOptions(GameState& gs);
void WritePlayerOptions(GameState& gs, const PlayerOptions& options);

// How long a pause of the described length lasts at a falling speed; 0 means
// no pause at all.
double ScaledPause(double seconds, FallingSpeed falling);

} // namespace kelvory
