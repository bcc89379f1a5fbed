// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A replay the player watches in the game window: keys played for him, one
// at a time, from the position where it began (a level's start for its
// recording, the position on the board for Show me's whole solution). The
// position before each key played is kept, so the replay can step back and
// jump anywhere. Every key it plays is help: the attempt counts as
// assisted, as with Show me's move; only the player's own keys (the game's
// history) are none. Password gates pass as in playback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Game.h"

namespace kelvory {

class Replay {
public:
    // help: whether the keys are help to the player, or his own.
    Replay(Game& game, GameState& gs, std::string keys, bool help = true);

    const std::string& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }
    // How many keys have been played: 0 at the start, Length() at the end.
    std::size_t At() const { return at_; }
    bool AtEnd() const { return at_ >= keys_.size(); }
    // The level is not in play as the replay left it: won (the window then
    // moves on), another level loaded, or lost, where only stepping back
    // goes on.
    bool LevelLeft() const;
    bool Lost() const { return game_.Status() == LevelStatus::Lost; }

    // Plays the next key; false at the end or when the level is over.
    bool StepForward();
    // Back to the position before the last key played; false at the start.
    bool StepBack();
    // To the position after the given number of keys: back at once, forward
    // by playing the keys between.
    void JumpTo(std::size_t at);

private:
    Game& game_;
    GameState& gs_;
    std::string keys_;
    std::size_t at_ = 0;
    // before_[i]: the position before key i was played.
    std::vector<Game::Checkpoint> before_;
    std::int16_t level_;
    bool help_;
};

} // namespace kelvory
