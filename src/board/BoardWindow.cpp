// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardWindow.h"

#include <algorithm>

#include "shell/GameState.h"

namespace kelvory {

const Cell& BoardWindow::Prototype(int index) const
{
    static const Cell none{};
    // Slots run from 0 to 35, but only catalogue indexes hold a prototype. Any other index yields
    // one shared empty Cell, whose Tag is the open-space code.
    if (index < 0 || index >= static_cast<int>(prototypes_.size()) || !IsCatalogueIndex(index))
        return none;
    return prototypes_[static_cast<std::size_t>(index)];
}

void BoardWindow::LoadPrototypes(const GameState& gs)
{
    // Every slot is rewritten, so a second call picks up colours changed in gs since the first.
    for (int index = 0; index < static_cast<int>(prototypes_.size()); ++index)
        prototypes_[static_cast<std::size_t>(index)] =
            IsCatalogueIndex(index) ? ItemPrototype(index, kind_, gs) : Cell{};
}

void BoardWindow::PaintTexture(int row, int column)
{
    // This only marks the cell and notifies no observer; the caller sends BoardChanged once it is
    // done.
    texture_[Position(row, column) - 1] = true;
}

void BoardWindow::ClearTexture()
{
    texture_.fill(false);
    NotifyBoardChanged();
}

void BoardWindow::AddObserver(CellObserver* observer)
{
    observers_.push_back(observer);
}

void BoardWindow::RemoveObserver(CellObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void BoardWindow::NotifyBeforeChange(int row, int column, int index)
{
    for (CellObserver* observer : observers_)
        observer->BeforeCellChange(row, column, index);
}

void BoardWindow::NotifyCellChanged(int row, int column)
{
    for (CellObserver* observer : observers_)
        observer->CellChanged(row, column);
}

void BoardWindow::NotifyBoardChanged()
{
    for (CellObserver* observer : observers_)
        observer->BoardChanged();
}

void CopyCellLook(GameState& gs, BoardKind kind, Cell& cell, const Cell& prototype)
{
    const bool editor = kind == BoardKind::Editor;
    cell.Caption = prototype.Caption;
    cell.BackStyle = prototype.BackStyle;
    cell.ForeColor = prototype.ForeColor;
    // Open space takes the current colour from gs instead of the prototype's, so a colour changed
    // after LoadPrototypes still shows.
    cell.BackColor = prototype.Tag == 'a' ? gs.OpenSpaceColour : prototype.BackColor;
    const bool editorFrame = editor && (prototype.Tag == 'b' || prototype.Tag == 'c');
    // A boxed computer always keeps a single-line frame, and so do walls and shafts in the editor;
    // every other cell follows the grid setting. ApplyGrid keeps the same rule.
    cell.BorderStyle = (prototype.Tag == 'e' || editorFrame) ? 1 : gs.GridBorder;
    cell.Bold = prototype.Bold;
    cell.Tag = prototype.Tag;
    // The tip is copied on one call only, and the flag is then cleared.
    if (editor && gs.CopyToolTipOnce) {
        cell.ToolTipText = prototype.ToolTipText;
        gs.CopyToolTipOnce = false;
    }
}

void CreateBoardCells(GameState& gs, BoardWindow& board)
{
    const Cell& openSpace = board.Prototype(IndexOpenSpace);
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            Cell& cell = board.At(row, column);
            // Resetting to Cell{} first drops the tips and frames left by a previous level; one
            // BoardChanged then stands in for 300 single notices.
            cell = Cell{};
            CopyCellLook(gs, board.Kind(), cell, openSpace);
        }
    board.NotifyBoardChanged();
}

char SetCell(GameState& gs, BoardWindow& board, int row, int column, int index)
{
    // Observers hear of the change before anything is touched, so they can still see the old cell.
    board.NotifyBeforeChange(row, column, index);
    Cell& cell = board.At(row, column);
    const Cell& prototype = board.Prototype(index);

    if (index == IndexTechnician) {
        // There is never more than one technician.
        if (gs.PlayerRow > 0 && gs.PlayerCol >= 1) {
            const int oldRow = gs.PlayerRow;
            const int oldColumn = gs.PlayerCol;
            board.NotifyBeforeChange(oldRow, oldColumn, index);
            CopyCellLook(gs, board.Kind(), board.At(oldRow, oldColumn), board.Prototype(IndexOpenSpace));
            if (!gs.BoardLoading)
                board.NotifyCellChanged(oldRow, oldColumn);
        }
        gs.PlayerRow = static_cast<std::int16_t>(row);
        gs.PlayerCol = static_cast<std::int16_t>(column);
    } else if (cell.Caption == GlyphTechnician) {
        gs.PlayerRow = 0;
        gs.PlayerCol = 0;
    }

    CopyCellLook(gs, board.Kind(), cell, prototype);
    // While gs.BoardLoading is set no CellChanged goes out, yet the level is still marked
    // modified.
    if (!gs.BoardLoading)
        board.NotifyCellChanged(row, column);
    gs.LevelModified = true;
    return cell.Tag;
}

void GiveFrozenLook(GameState& gs, BoardWindow& board, int row, int column)
{
    // Only the look changes and the Tag stays; IsFrozen later knows the cell by its fore colour
    // alone.
    Cell& cell = board.At(row, column);
    cell.ForeColor = gs.FrozenColour;
    cell.BorderStyle = 0;
    cell.BackStyle = BackStyleTransparent;
    if (!gs.BoardLoading)
        board.NotifyCellChanged(row, column);
}

bool IsFrozen(const GameState& gs, const Cell& cell)
{
    return cell.ForeColor == gs.FrozenColour;
}

void ApplyGrid(GameState& gs, BoardWindow& board)
{
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            Cell& cell = board.At(row, column);
            const bool keepsFrame =
                cell.Tag == 'e' || (board.Kind() == BoardKind::Editor && (cell.Tag == 'b' || cell.Tag == 'c'));
            if (!keepsFrame)
                cell.BorderStyle = gs.GridBorder;
        }
    board.NotifyBoardChanged();
}

void ApplyGridIfOn(GameState& gs, BoardWindow& board)
{
    // A grid border of 1 turns the frames on; any other value leaves the cells as they are.
    if (gs.GridBorder == 1)
        ApplyGrid(gs, board);
}

void ClearLevelInfo(GameState& gs)
{
    gs.LoadedFileName.clear();
    gs.LevelHint.clear();
    gs.LevelAuthor.clear();
    gs.LevelTitle.clear();
    gs.PlayerRow = 0;
    gs.PlayerCol = 0;
    gs.LevelModified = false;
}

} // namespace kelvory
