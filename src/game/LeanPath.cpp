// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lean path's board, its way back and its way in: the rules play on
// plain codes and frozen bits, a search restores the turn state it took
// before trying a key, and places the positions it looks at cell by cell.
#include "game/Game.h"

#include "board/ItemCatalogue.h"

namespace kelvory {

void Game::UseLeanPath(bool lean)
{
    if (lean == lean_)
        return;
    if (lean) {
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column) {
                const Cell& cell = window_.At(row, column);
                rulesBoard_[RulesIndex(row, column)] = {cell.Tag, IsFrozen(gs_, cell)};
            }
        windowBehind_ = false;
    } else {
        PaintWindowFromRulesBoard();
    }
    lean_ = lean;
}

void Game::PaintRulesCell(int row, int column, int index)
{
    // A painted cell takes its prototype's code, and looks frozen when the
    // prototype has the frozen colour (an installing computer and a gate
    // do).
    const auto painted = [&](int paintedIndex) {
        const Cell& prototype = window_.Prototype(paintedIndex);
        return RulesCell{prototype.Tag, IsFrozen(gs_, prototype)};
    };
    RecordCellChange(row, column, index);
    RulesCell& cell = rulesBoard_[RulesIndex(row, column)];
    if (index == IndexTechnician) {
        if (gs_.PlayerRow > 0 && gs_.PlayerCol >= 1) {
            RecordCellChange(gs_.PlayerRow, gs_.PlayerCol, index);
            rulesBoard_[RulesIndex(gs_.PlayerRow, gs_.PlayerCol)] = painted(IndexOpenSpace);
        }
        gs_.PlayerRow = static_cast<std::int16_t>(row);
        gs_.PlayerCol = static_cast<std::int16_t>(column);
    } else if (cell.code == CodeTechnician) {
        gs_.PlayerRow = 0;
        gs_.PlayerCol = 0;
    }
    cell = painted(index);
    gs_.LevelModified = true;
    windowBehind_ = true;
}

void Game::PaintWindowFromRulesBoard() const
{
    if (!lean_ || !windowBehind_)
        return;
    windowBehind_ = false;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const RulesCell& rules = rulesBoard_[RulesIndex(row, column)];
            Cell& cell = window_.At(row, column);
            if (cell.Tag == rules.code && IsFrozen(gs_, cell) == rules.frozen)
                continue;
            CopyCellLook(gs_, window_.Kind(), cell, window_.Prototype(ItemIndex(rules.code)));
            if (rules.frozen)
                GiveFrozenLook(gs_, window_, row, column);
        }
}

void Game::PutCell(int position, char code, bool frozen)
{
    const int row = (position - 1) / BoardColumns + 1, column = (position - 1) % BoardColumns + 1;
    if (lean_) {
        rulesBoard_[RulesIndex(row, column)] = {code, frozen};
        windowBehind_ = true;
        return;
    }
    CopyCellLook(gs_, window_.Kind(), window_.At(row, column), window_.Prototype(ItemIndex(code)));
    if (frozen)
        GiveFrozenLook(gs_, window_, row, column);
}

void Game::Restore(const TurnSnapshot& before)
{
    // The first entry of a cell holds what it was before the turn, so the
    // list is undone from its end.
    for (auto change = leanChanges_.rbegin(); change != leanChanges_.rend(); ++change)
        PutCell(change->position, change->code, change->frozen);
    leanChanges_.clear();
    LevelState = before.levelState;
    if (BlueScreenShown != before.blueScreenShown) {
        BlueScreenShown = before.blueScreenShown;
        view_.ShowBlueScreen(BlueScreenShown);
    }
    Moves = before.moves;
    BoxedCount = before.counts.boxed;
    FrozenCount = before.counts.frozen;
    RivalComputerCount = before.counts.rivalComputers;
    WindowsCount = before.counts.windows;
    DisketteCount = before.counts.diskettes;
    gs_.PlayerRow = before.playerRow;
    gs_.PlayerCol = before.playerColumn;
    PlaceSituation(before.carrying, before.facingEast);
}

void Game::PlaceCell(int position, char code, bool frozen)
{
    const int row = (position - 1) / BoardColumns + 1, column = (position - 1) % BoardColumns + 1;
    const char oldCode = CodeAt(row, column);
    CountCell(oldCode, Frozen(row, column), -1);
    PutCell(position, code, frozen);
    CountCell(code, frozen, 1);
    if (code == CodeTechnician) {
        gs_.PlayerRow = static_cast<std::int16_t>(row);
        gs_.PlayerCol = static_cast<std::int16_t>(column);
    } else if (oldCode == CodeTechnician && gs_.PlayerRow == row && gs_.PlayerCol == column) {
        gs_.PlayerRow = 0;
        gs_.PlayerCol = 0;
    }
}

void Game::JudgePlacedBoard()
{
    ResetBlueScreen();
    LevelState = LevelStatus::Playing;
    CountBoard();
    CheckLevelStatus(false);
}

} // namespace kelvory
