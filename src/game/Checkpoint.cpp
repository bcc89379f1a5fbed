// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checkpoints: a whole position kept in undo's own notation, so that a
// replay can go back to any key it has passed.
#include "game/Game.h"

namespace kelvory {

Game::Checkpoint Game::TakeCheckpoint() const
{
    Checkpoint checkpoint;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            checkpoint.cells += ChangeEntryOf(row, column);
    checkpoint.state = StateSnapshot();
    return checkpoint;
}

void Game::ReturnTo(const Checkpoint& checkpoint)
{
    // Undo steps taken after the checkpoint would paint over it.
    history_.Forget();
    RestoreChangeEntries(checkpoint.cells);
    RestoreStateSnapshot(checkpoint.state);
    ResetBlueScreen();
    LevelState = LevelStatus::Playing;
    CheckLevelStatus(false);
}

} // namespace kelvory
