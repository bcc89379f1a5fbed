// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditHistory.h"

#include "shell/GameState.h"

namespace kelvory {

namespace {

// Two cells count as the same only when all eight of these fields match. Record blanks BorderStyle
// on both copies first, so in practice a border difference alone never makes a cell differ.
bool SameCell(const Cell& a, const Cell& b)
{
    return a.Tag == b.Tag && a.Caption == b.Caption && a.ForeColor == b.ForeColor && a.BackColor == b.BackColor &&
           a.BackStyle == b.BackStyle && a.BorderStyle == b.BorderStyle && a.Bold == b.Bold &&
           a.ToolTipText == b.ToolTipText;
}

// The modified flag is left out on purpose. A before/after pair that differs only in the unsaved
// mark then compares equal, and Record drops it.
bool SameTexts(const EditorLevelFields& a, const EditorLevelFields& b)
{
    return a.title == b.title && a.author == b.author && a.hint == b.hint && a.skill == b.skill &&
           a.number == b.number && a.locked == b.locked && a.playerRow == b.playerRow && a.playerCol == b.playerCol;
}

} // namespace

// Each cell is stored at index Position(row, column) - 1. Record turns index i back into position
// i + 1, and Apply splits a position by BoardColumns. The round trip therefore holds only while
// Position numbers cells row by row.
EditorSnapshot TakeEditorSnapshot(const GameState& gs, const BoardWindow& board)
{
    EditorSnapshot snapshot;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            snapshot.cells[static_cast<std::size_t>(BoardWindow::Position(row, column) - 1)] = board.At(row, column);
    // Brace initialisation fills the fields in declaration order: title, author, hint, skill,
    // number, locked, playerRow, playerCol, modified. Reordering either this list or the struct
    // silently mixes values up.
    snapshot.fields = {gs.LevelTitle, gs.LevelAuthor, gs.LevelHint,  gs.SkillLevel,   gs.LevelNumber,
                       gs.LevelLocked, gs.PlayerRow,  gs.PlayerCol, gs.LevelModified};
    return snapshot;
}

// Builds a step that holds only the cells that differ, plus both full sets of texts. A board of
// 300 cells with two painted cells therefore stores two CellChange entries.
void EditHistory::Record(const EditorSnapshot& before, const EditorSnapshot& after)
{
    Step step;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        // Borders follow the grid switch, which is no edit: they are left
        // out of the comparison and set anew when a step is applied.
        Cell a = before.cells[i], b = after.cells[i];
        // Only the local copies lose their borders. The CellChange keeps the original cells,
        // borders included, and Apply's ApplyGrid afterwards resets borders anyway.
        a.BorderStyle = b.BorderStyle = 0;
        if (!SameCell(a, b))
            step.cells.push_back({static_cast<int>(i) + 1, before.cells[i], after.cells[i]});
    }
    // A step is recorded when a cell or any text changed. If neither changed, undo and redo are
    // left exactly as they were.
    if (step.cells.empty() && SameTexts(before.fields, after.fields))
        return;
    step.before = before.fields;
    step.after = after.fields;
    undo_.push_back(std::move(step));
    // A new edit branches away from the undone steps, so they can no longer be redone
    // consistently.
    redo_.clear();
}

// Writes one side of a step back: the after cells and texts when going forward, the before ones
// for an undo. The modified flag is restored too, so undoing back to a saved state can clear the
// unsaved mark again.
void EditHistory::Apply(const Step& step, bool forward, GameState& gs, BoardWindow& board)
{
    for (const CellChange& change : step.cells) {
        // Worked example, assuming 20 columns: position 45 gives (44 / 20) + 1 = row 3 and (44 %
        // 20) + 1 = column 5.
        const int row = (change.position - 1) / BoardColumns + 1;
        const int column = (change.position - 1) % BoardColumns + 1;
        board.At(row, column) = forward ? change.after : change.before;
    }
    const EditorLevelFields& fields = forward ? step.after : step.before;
    gs.LevelTitle = fields.title;
    gs.LevelAuthor = fields.author;
    gs.LevelHint = fields.hint;
    gs.SkillLevel = fields.skill;
    gs.LevelNumber = fields.number;
    gs.LevelLocked = fields.locked;
    gs.PlayerRow = fields.playerRow;
    gs.PlayerCol = fields.playerCol;
    gs.LevelModified = fields.modified;
    // Borders as the grid is now; this also repaints the whole board.
    ApplyGrid(gs, board);
}

bool EditHistory::Undo(GameState& gs, BoardWindow& board)
{
    if (undo_.empty())
        return false;
    // Apply must read the step before it is moved out of undo_. The moved step lands on redo_, so
    // redo replays exactly the same cell list.
    Apply(undo_.back(), false, gs, board);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool EditHistory::Redo(GameState& gs, BoardWindow& board)
{
    if (redo_.empty())
        return false;
    // Mirror of Undo: the after side is applied and the step returns to undo_.
    Apply(redo_.back(), true, gs, board);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

void EditHistory::Clear()
{
    undo_.clear();
    redo_.clear();
}

} // namespace kelvory
