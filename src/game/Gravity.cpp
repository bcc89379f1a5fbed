// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gravity: queued touching rules first, then every unsupported object drops
// one cell per pass, each shown step followed by a short pause.
#include "game/Game.h"

#include "board/ItemCatalogue.h"
#include "shell/Helpers.h"

namespace kelvory {

// Entry 0 stays unused, so the list must hold FallCount + 1 entries: the first append grows a
// one-entry list to two and writes index 1.
void Game::AppendFall(int row, int column)
{
    ++FallCount;
    if (static_cast<int>(FallList.size()) <= FallCount)
        FallList.resize(static_cast<std::size_t>(FallCount) + 1);
    FallList[static_cast<std::size_t>(FallCount)] = {row, column};
}

void Game::AppendCheck(int row, int column)
{
    ++CheckCount;
    if (static_cast<int>(CheckList.size()) <= CheckCount)
        CheckList.resize(static_cast<std::size_t>(CheckCount) + 1);
    CheckList[static_cast<std::size_t>(CheckCount)] = {row, column};
}

void Game::SetFallCount(int count)
{
    FallCount = count;
}

bool Game::Falls(int row, int column) const
{
    const char code = CodeAt(row, column);
    return (IsMovable(code) || code == CodeTechnician) && !Frozen(row, column);
}

void Game::Settle()
{
    // Each pass may queue more work, since interactions and falls append to both lists, so the
    // loop runs until both lists are empty.
    while (FallCount + CheckCount > 0) {
        std::int32_t before = history_.ChangeCount();
        // The check list is worked from its end, and checks queued meanwhile are taken first.
        while (CheckCount > 0) {
            const CellPosition entry = CheckList[static_cast<std::size_t>(CheckCount)];
            --CheckCount;
            ApplyInteractions(entry.row, entry.column);
        }
        UpdateCarrying();
        // The change count of the undo history tells whether anything visibly moved, so a pass
        // that changed nothing costs no pause.
        if (history_.ChangeCount() != before)
            AnimationStep();

        int i = 1;
        while (i <= FallCount) {
            before = history_.ChangeCount();
            // An entry that no longer falls is erased and the later entries shift down into slot
            // i, so i stays put.
            if (!FallStep(i)) {
                FallList.erase(FallList.begin() + i);
                --FallCount;
            } else {
                ++i;
            }
            if (history_.ChangeCount() != before)
                AnimationStep();
        }
    }
}

void Game::RetargetFallEntry(int i)
{
    CellPosition& entry = FallList[static_cast<std::size_t>(i)];
    // Climbs past open cells, stopping at row 1, so the entry points at the lowest thing still
    // left in its column.
    while (entry.row > 1 && CodeAt(entry.row, entry.column) == CodeOpenSpace)
        --entry.row;
}

bool Game::FallStep(int i)
{
    RetargetFallEntry(i);
    const int column = FallList[static_cast<std::size_t>(i)].column;
    int r = FallList[static_cast<std::size_t>(i)].row;
    bool fell = false;
    bool goOn = r != BoardRows;
    // Lowers the whole run of falling cells above the entry by one, from the bottom up. With
    // objects at rows 5 and 4 and row 6 open, row 5 drops to 6, then row 4 drops into the freed
    // row 5, and the first cell that cannot fall ends the run.
    while (goOn && r >= 1) {
        goOn = false;
        if (Falls(r, column) && CodeAt(r + 1, column) == CodeOpenSpace) {
            goOn = true;
            fell = true;
            const int index = ItemIndex(CodeAt(r, column));
            Paint(r, column, IndexOpenSpace);
            Paint(r + 1, column, index);
            if (index != IndexTechnician)
                ApplyInteractions(r + 1, column);
        }
        --r;
    }
    // The entry follows its object one row down.
    if (fell)
        ++FallList[static_cast<std::size_t>(i)].row;
    return fell;
}

void Game::AnimationStep()
{
    if (lean_)
        return;
    view_.PlacePlayerPicture(gs_.PlayerRow, gs_.PlayerCol);
    Pause(gs_, 0.04);
}

void Game::BreakFalseFloor(int row, int column)
{
    // The bottom row has no cell beneath it; there a code 'n' below is cleared to open space.
    if (row < BoardRows && CodeAt(row + 1, column) == 'n')
        Paint(row + 1, column, IndexOpenSpace);
}

} // namespace kelvory
