// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: each turn keeps a snapshot of the technician's situation
// and the previous content of every cell it changed, once per cell, in the
// undo history; undo paints them back, redo what undo took away.
#include "game/Game.h"

#include <cstdlib>

#include "board/ItemCatalogue.h"
#include "board/LevelFile.h"
#include "shell/Helpers.h"

namespace kelvory {

namespace {
// Reads a decimal number from a fixed slice; a slice without leading digits reads 0.
int NumberAt(const std::string& text, std::size_t from, std::size_t length)
{
    return static_cast<int>(std::strtol(text.substr(from, length).c_str(), nullptr, 10));
}
} // namespace

// Layout: the carrying flag at 0, five three-digit counts at 1, 4, 7, 10 and 13, the facing at 16,
// and the move count from 17 on. RestoreStateSnapshot reads these same offsets.
std::string Game::StateSnapshot() const
{
    return std::string(gs_.Carrying ? "y" : "n") + PadThree(BoxedCount) + PadThree(FrozenCount) +
           PadThree(RivalComputerCount) + PadThree(DisketteCount) + PadThree(WindowsCount) + gs_.Facing +
           std::to_string(Moves);
}

void Game::RecordCellChange(int row, int column, int /*index*/)
{
    // A lean game keeps every change in order, repeats included, and no undo history.
    if (lean_) {
        leanChanges_.push_back({static_cast<std::int16_t>(BoardWindow::Position(row, column)), CodeAt(row, column),
                                Frozen(row, column)});
        return;
    }
    if (history_.ChangeCount() < 0)
        return;
    // Entries are looked up by their row-and-column prefix, so only a cell's first change in a
    // turn is kept: its state before the turn.
    if (history_.Keeps(PadTwo(row) + PadTwo(column)))
        return; // its state before the turn is kept already
    history_.Keep(ChangeEntryOf(row, column));
}

std::string Game::ChangeEntryOf(int row, int column) const
{
    const Cell& cell = window_.At(row, column);
    // Row and column in two digits each, the tag, f or n for frozen, then for a gate its question
    // number plus 100 as one character, otherwise a space.
    std::string entry = PadTwo(row) + PadTwo(column);
    entry += cell.Tag;
    entry += IsFrozen(gs_, cell) ? 'f' : 'n';
    entry += cell.Tag == CodePasswordGate ? static_cast<char>(100 + FindQandA(gs_, cell.ToolTipText)) : ' ';
    return entry;
}

void Game::BeginTurn()
{
    if (lean_) {
        leanChanges_.clear();
        return;
    }
    // A step opens only while the level is in play.
    if (LevelState != LevelStatus::Playing)
        return;
    history_.OpenStep(StateSnapshot());
}

void Game::EndTurn()
{
    if (lean_)
        return;
    // A turn that changed nothing leaves no step, and the key added in RunTurn is taken back from
    // the recording.
    if (!history_.CloseStep()) {
        if (gs_.RecordingOn && !gs_.KeystrokeBuffer.empty())
            gs_.KeystrokeBuffer.pop_back();
        // A key that changed nothing is no part of the way to the position.
        if (playedKeys_ && !playedKeys_->empty())
            playedKeys_->pop_back();
    } else if (!TurnOnly && Moves < INT16_MAX) {
        // The counter stops at its largest value rather than wrap.
        ++Moves;
    }
}

void Game::Undo()
{
    if (!history_.CanUndo()) {
        Beep(gs_);
        return;
    }
    // The keys taken off here go with the redo step, so Redo can add them back.
    char recordedKey = 0;
    if (gs_.RecordingOn && !gs_.KeystrokeBuffer.empty()) {
        recordedKey = gs_.KeystrokeBuffer.back();
        gs_.KeystrokeBuffer.pop_back();
    }
    char playedKey = 0;
    if (playedKeys_ && !playedKeys_->empty()) {
        playedKey = playedKeys_->back();
        playedKeys_->pop_back();
    }
    const UndoStep step = history_.StepBack();
    // The cells the step changed, as they are now, for redo.
    UndoStep after;
    // The same cells are read as they are now, before being painted back, so Redo restores exactly
    // what this undo replaces.
    for (std::size_t at = 0; at + ChangeEntryLength <= step.changes.size(); at += ChangeEntryLength) {
        const int row = NumberAt(step.changes, at, 2);
        const int column = NumberAt(step.changes, at + 2, 2);
        if (row >= 1 && row <= BoardRows && column >= 1 && column <= BoardColumns)
            after.changes += ChangeEntryOf(row, column);
    }
    after.state = StateSnapshot();
    history_.KeepForRedo(std::move(after), recordedKey, playedKey);

    RestoreChangeEntries(step.changes);
    RestoreStateSnapshot(step.state);
    // Forced back to Playing so a lost turn can be undone, then judged again.
    LevelState = LevelStatus::Playing;
    CheckLevelStatus(false);
}

void Game::Redo()
{
    // Redo works only while the level is in play; Undo also works after a loss.
    if (!history_.CanRedo() || LevelState != LevelStatus::Playing) {
        Beep(gs_);
        return;
    }
    const UndoHistory::Redone redone = history_.StepForward();
    if (gs_.RecordingOn && redone.recordedKey != 0)
        gs_.KeystrokeBuffer += redone.recordedKey;
    if (playedKeys_ && redone.playedKey != 0)
        *playedKeys_ += redone.playedKey;

    RestoreChangeEntries(redone.after.changes);
    RestoreStateSnapshot(redone.after.state);
    CheckLevelStatus(false);
}

void Game::RestoreChangeEntries(const std::string& changes)
{
    for (std::size_t at = 0; at + ChangeEntryLength <= changes.size(); at += ChangeEntryLength) {
        const int row = NumberAt(changes, at, 2);
        const int column = NumberAt(changes, at + 2, 2);
        if (row < 1 || row > BoardRows || column < 1 || column > BoardColumns)
            continue;
        const int index = ItemIndex(changes[at + 4]);
        Paint(row, column, index);
        Cell& cell = window_.At(row, column);
        // Painting leaves the old tooltip, so it is cleared; a gate gets its question back only
        // when the stored number is in range.
        cell.ToolTipText.clear();
        if (index == IndexPasswordGate) {
            const int q = static_cast<unsigned char>(changes[at + 6]) - 100;
            if (q >= 0 && q <= gs_.QandACount && q < static_cast<int>(gs_.QandA.size()))
                cell.ToolTipText = gs_.QandA[static_cast<std::size_t>(q)];
        }
        // Only a Windows copy and a boxed computer get the frozen look back.
        if (changes[at + 5] == 'f' && (index == IndexWindowsCopy || index == IndexBoxedComputer))
            GiveFrozenLook(gs_, window_, row, column);
    }
}

void Game::RestoreStateSnapshot(const std::string& state)
{
    // A snapshot shorter than 17 characters has no facing and is ignored whole.
    if (state.size() < 17)
        return;
    gs_.Carrying = state[0] == 'y';
    BoxedCount = NumberAt(state, 1, 3);
    FrozenCount = NumberAt(state, 4, 3);
    RivalComputerCount = NumberAt(state, 7, 3);
    DisketteCount = static_cast<std::int16_t>(NumberAt(state, 10, 3));
    WindowsCount = NumberAt(state, 13, 3);
    FaceDirection(state.substr(16, 1));
    Moves = static_cast<std::int16_t>(std::strtol(state.c_str() + 17, nullptr, 10));
}

void Game::ResetTurnState()
{
    // Undo and redo are forgotten and recording stops, so nothing from the previous attempt can be
    // stepped back into.
    history_.Forget();
    LevelState = LevelStatus::Playing;
    SetRecording(false);
    gs_.Carrying = false;
    gs_.PlaybackActive = false;
}

} // namespace kelvory
