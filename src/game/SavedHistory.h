// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of a saved game: the keys played from the level's start to the
// saved position. The saved game has no room for them, so they live in a
// file of their own beside it ("Kvry0005.keys" beside "Kvry0005.sav"). A
// history is believed only when its keys, played from the level's start,
// lead to the saved position; otherwise the saved game loads without one.
#pragma once

#include <optional>
#include <string>

#include "board/LevelFileFormat.h"
#include "game/Game.h"
#include "shell/GameState.h"

namespace kelvory {

// The history's file for the saved game at savedGamePath.
std::string HistoryPathFor(const std::string& savedGamePath);

// The bytes of a history file, and its keys again; none when the bytes are
// not a history (another first line, a letter that is no move key).
std::string HistoryFileBytes(const std::string& keys);
std::optional<std::string> ParseHistoryFile(const std::string& bytes);

// Plays keys from level's start on a quiet game of its own, with the looks
// and texts of gs, gates passing as in a replay: whether they end, with the
// level in play, at the cells and the situation position holds.
bool KeysLeadTo(const GameState& gs, const LevelFileContent& level, const std::string& keys,
                const Game::Checkpoint& position);

} // namespace kelvory
