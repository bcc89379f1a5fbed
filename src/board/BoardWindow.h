// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board of one board window (game or editor): its 300 cells and the
// prototypes of its kind. Cells change through SetCell only, which tells the
// observers (the undo recorder, the view) about every change.
#pragma once

#include <array>
#include <vector>

#include "board/Cell.h"
#include "board/ItemCatalogue.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

class CellObserver {
public:
    virtual ~CellObserver() = default;
    // Before SetCell paints item index onto (row, column).
    virtual void BeforeCellChange(int /*row*/, int /*column*/, int /*index*/) {}
    // A cell's look or code changed and should be shown now.
    virtual void CellChanged(int /*row*/, int /*column*/) {}
    // The whole board was repainted (after a load) or the window's
    // background picture changed.
    virtual void BoardChanged() {}
};

class BoardWindow {
public:
    explicit BoardWindow(BoardKind kind) : kind_(kind) {}
    virtual ~BoardWindow() = default;

    BoardKind Kind() const { return kind_; }

    Cell& At(int row, int column) { return cells_[Position(row, column) - 1]; }
    const Cell& At(int row, int column) const { return cells_[Position(row, column) - 1]; }
    static int Position(int row, int column) { return (row - 1) * BoardColumns + column; }

    // Prototype "item" + PadTwo(index); an empty cell for indexes outside
    // the catalogue.
    const Cell& Prototype(int index) const;
    // The window's load adjustments: prototypes as the window has them.
    void LoadPrototypes(const GameState& gs);

    // Wall texture painted onto the window behind a cell (the game paints it
    // under walls and shafts at the level start).
    bool HasTexture(int row, int column) const { return texture_[Position(row, column) - 1]; }
    void PaintTexture(int row, int column);
    void ClearTexture();

    void AddObserver(CellObserver* observer);
    void RemoveObserver(CellObserver* observer);
    void NotifyBeforeChange(int row, int column, int index);
    void NotifyCellChanged(int row, int column);
    void NotifyBoardChanged();

private:
    BoardKind kind_;
    std::array<Cell, BoardCells> cells_{};
    std::array<Cell, 36> prototypes_{};
    std::array<bool, BoardCells> texture_{};
    std::vector<CellObserver*> observers_;
};

// The board operations. Each names the board it works on; the looks come
// from that board's kind (game or editor), so a game and an editor can be
// open on one GameState at once.
void CopyCellLook(GameState& gs, BoardKind kind, Cell& cell, const Cell& prototype);
void CreateBoardCells(GameState& gs, BoardWindow& board);
// Paints item index onto (row, column) of board; returns the cell's new code.
char SetCell(GameState& gs, BoardWindow& board, int row, int column, int index);
void GiveFrozenLook(GameState& gs, BoardWindow& board, int row, int column);
bool IsFrozen(const GameState& gs, const Cell& cell);
void ApplyGrid(GameState& gs, BoardWindow& board);
void ApplyGridIfOn(GameState& gs, BoardWindow& board);
void ClearLevelInfo(GameState& gs);

} // namespace kelvory
