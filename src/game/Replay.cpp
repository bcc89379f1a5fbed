// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Replay.h"

#include <utility>

namespace kelvory {

// level_ keeps the level number at construction; LevelLeft compares against it.
Replay::Replay(Game& game, GameState& gs, std::string keys, bool help)
    : game_(game), gs_(gs), keys_(std::move(keys)), level_(gs.LevelNumber), help_(help)
{
}

bool Replay::LevelLeft() const
{
    return gs_.LevelNumber != level_ || game_.Unloaded() || game_.Status() == LevelStatus::Completed ||
           game_.Status() == LevelStatus::AllLevelsDone;
}

// Each key is preceded by a checkpoint in before_[at_], and later checkpoints are dropped, so
// stepping back and then forward starts a new branch.
bool Replay::StepForward()
{
    if (AtEnd() || LevelLeft() || Lost())
        return false;
    before_.resize(at_);
    before_.push_back(game_.TakeCheckpoint());
    // Password gates pass, as in playback: the keys were found or recorded
    // with the gates open.
    const bool playback = gs_.PlaybackActive;
    gs_.PlaybackActive = true;
    if (help_)
        game_.PlayMoveForPlayer(keys_[at_]);
    else
        game_.KeyDown(Game::KeyCodeOfLetter(keys_[at_]), 0);
    // PlaybackActive is forced on for the key, then restored, but it stays off if the key ended
    // the level.
    gs_.PlaybackActive = playback && gs_.PlaybackActive;
    ++at_;
    return true;
}

bool Replay::StepBack()
{
    if (at_ == 0 || LevelLeft())
        return false;
    --at_;
    game_.ReturnTo(before_[at_]);
    return true;
}

// A backward jump returns at once to a saved checkpoint; a forward jump steps key by key and stops
// early at a loss, a finish or the end.
void Replay::JumpTo(std::size_t at)
{
    if (at > keys_.size())
        at = keys_.size();
    if (at < at_) {
        if (LevelLeft())
            return;
        at_ = at;
        game_.ReturnTo(before_[at_]);
        return;
    }
    while (at_ < at && StepForward()) {
    }
}

} // namespace kelvory
