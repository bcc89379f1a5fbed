// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picking up and dropping, and the mouse that runs away when lifted.
#include "game/Game.h"

#include "board/ItemCatalogue.h"
#include "shell/Helpers.h"

namespace kelvory {

void Game::PickUp()
{
    // Picking up needs both the diagonal cell and the cell above the technician open.
    const auto [side, diag, above] = LookAhead(gs_.PlayerRow, gs_.PlayerCol);
    if (diag != CodeOpenSpace || above != CodeOpenSpace) {
        Beep(gs_);
        return;
    }
    const int column2 = gs_.PlayerCol + Dx();
    // At the board's edge the look-ahead reads wall, so column2 is on the
    // board whenever side is carryable.
    if (!IsMovable(side) || Frozen(gs_.PlayerRow, column2)) {
        Beep(gs_);
        return;
    }
    // A mouse that runs off ends the pickup without a beep, since the mouse has moved instead.
    if (side == 'm' && MouseRunsAway(gs_.PlayerRow, column2))
        return;
    // The item moves to the cell above the technician, and then its old cell is cleared.
    gs_.TargetRow = static_cast<std::int16_t>(gs_.PlayerRow - 1);
    Paint(gs_.TargetRow, gs_.PlayerCol, ItemIndex(side));
    gs_.Carrying = true;
    Paint(gs_.PlayerRow, column2, IndexOpenSpace);
    // The check list is emptied first, so it holds only the new head cell, and the fall count
    // restarts at 0.
    CheckCount = 0;
    AppendCheck(gs_.TargetRow, gs_.PlayerCol);
    SetFallCount(0);
    // The floor under the lifted item's old cell may break, and Settle then runs the falls this
    // causes.
    BreakFalseFloor(gs_.PlayerRow, column2);
    Settle();
}

void Game::DropItem()
{
    const auto [side, diag, above] = LookAhead(gs_.PlayerRow, gs_.PlayerCol);
    if (diag != CodeOpenSpace) {
        Beep(gs_);
        return;
    }
    Paint(gs_.PlayerRow - 1, gs_.PlayerCol, IndexOpenSpace);
    // The item lands beside the technician when that cell is open. Otherwise it lands one row up,
    // on the diagonal checked open above. For a technician in row 5, that is row 5 or row 4.
    const int row2 = side == CodeOpenSpace ? gs_.PlayerRow : gs_.PlayerRow - 1;
    const int column2 = gs_.PlayerCol + Dx();
    Paint(row2, column2, ItemIndex(above));
    SetFallCount(0);
    CheckCount = 0;
    // The dropped item is queued to fall only when ApplyInteractions returns true.
    if (ApplyInteractions(row2, column2))
        AppendFall(row2, column2);
    Settle();
    // Carrying is cleared only after the board has settled.
    gs_.Carrying = false;
}

void Game::UpdateCarrying()
{
    if (!gs_.Carrying)
        return;
    // Carrying implies a head cell; without one there is nothing to carry.
    if (gs_.PlayerRow < 2 || gs_.PlayerCol < 1) {
        gs_.Carrying = false;
        return;
    }
    // Carrying ends when the head cell is open or the carried item is frozen.
    if (CodeAt(gs_.PlayerRow - 1, gs_.PlayerCol) == CodeOpenSpace || Frozen(gs_.PlayerRow - 1, gs_.PlayerCol))
        gs_.Carrying = false;
}

bool Game::MouseRunsAway(int row, int column)
{
    int r = row, c = column;
    bool ran = false, soundPlayed = false, again = true;
    const int dx = Dx();
    while (again) {
        again = false;
        // The mouse steps along the facing direction while it has ground under it and an open side
        // cell. It then falls while the cell below is open, and the outer loop repeats until a
        // pass moves it neither way. The sound plays once per run, and never in lean mode.
        while (!CellBelowOpen(r, c) && LookAhead(r, c).side == CodeOpenSpace) {
            again = true;
            if (!soundPlayed && !lean_) {
                PlaySoundFile(gs_, "mouse.wav");
                soundPlayed = true;
            }
            BreakFalseFloor(r, c);
            MoveMouse(r, c, r, c + dx);
            c += dx;
        }
        while (CellBelowOpen(r, c)) {
            again = true;
            MoveMouse(r, c, r + 1, c);
            ++r;
        }
        if (again)
            ran = true;
    }
    return ran;
}

void Game::MoveMouse(int fromRow, int fromColumn, int toRow, int toColumn)
{
    Paint(fromRow, fromColumn, IndexOpenSpace);
    Paint(toRow, toColumn, IndexMouse);
    if (!lean_)
        Pause(gs_, 0.05);
}

bool Game::CellBelowOpen(int row, int column) const
{
    // The bottom row has no cell below it, so it reads as closed.
    return row < BoardRows && CodeAt(row + 1, column) == CodeOpenSpace;
}

} // namespace kelvory
