// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checkpoints: a whole position kept in undo's own notation, so that a
// replay can go back to any key it has passed.
#include "game/Game.h"

#include <string>

#include "game/UndoHistory.h"

namespace kelvory {

Game::Checkpoint Game::TakeCheckpoint() const
{
    Checkpoint checkpoint;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            checkpoint.cells += ChangeEntryOf(row, column);
    checkpoint.state = StateSnapshot();
    checkpoint.playedKeys = playedKeys_ ? playedKeys_->size() : 0;
    return checkpoint;
}

void Game::ReturnTo(const Checkpoint& checkpoint)
{
    // Undo steps taken after the checkpoint would paint over it.
    history_.Forget();
    // Only the cells that differ are painted back, as undo paints only the
    // cells a turn changed: a wall painted afresh would lose its texture.
    std::string changed;
    for (std::size_t at = 0; at + ChangeEntryLength <= checkpoint.cells.size(); at += ChangeEntryLength) {
        const std::string entry = checkpoint.cells.substr(at, ChangeEntryLength);
        const int row = std::stoi(entry.substr(0, 2));
        const int column = std::stoi(entry.substr(2, 2));
        if (entry != ChangeEntryOf(row, column))
            changed += entry;
    }
    RestoreChangeEntries(changed);
    RestoreStateSnapshot(checkpoint.state);
    if (playedKeys_ && playedKeys_->size() > checkpoint.playedKeys)
        playedKeys_->resize(checkpoint.playedKeys);
    ResetBlueScreen();
    LevelState = LevelStatus::Playing;
    CheckLevelStatus(false);
}

} // namespace kelvory
