// The undo ring: each turn keeps a snapshot of the technician's situation
// and the previous content of every cell it changed, once per cell. Beside
// it, the redo list: what each undo took away, newest last.
#include "game/Game.h"

#include <cstdlib>

#include "board/ItemCatalogue.h"
#include "board/LevelFile.h"
#include "shell/Helpers.h"

namespace kelvory {

namespace {
constexpr std::size_t ChangeEntryLength = 7;

int NumberAt(const std::string& text, std::size_t from, std::size_t length)
{
    return static_cast<int>(std::strtol(text.substr(from, length).c_str(), nullptr, 10));
}
} // namespace

void Game::KeepRingInRange()
{
    // The limit may have become smaller since the ring was filled: start
    // afresh rather than reach slots beyond it.
    if (gs_.UndoIndex > gs_.UndoLimit || gs_.UndoBase > gs_.UndoLimit || gs_.UndoIndex < 0 || gs_.UndoBase < 0) {
        gs_.UndoIndex = 0;
        gs_.UndoBase = 0;
        redo_.clear();
    }
}

std::string Game::StateSnapshot() const
{
    return std::string(gs_.Carrying ? "y" : "n") + PadThree(BoxedCount) + PadThree(FrozenCount) +
           PadThree(RivalComputerCount) + PadThree(DisketteCount) + PadThree(WindowsCount) + gs_.Facing +
           std::to_string(Moves);
}

void Game::RecordCellChange(int row, int column, int index)
{
    if (Lean) {
        const Cell& cell = window_.At(row, column);
        LeanChanges.push_back({static_cast<std::int16_t>(BoardWindow::Position(row, column)), cell.Tag,
                               IsFrozen(gs_, cell)});
        return;
    }
    if (gs_.ChangeCount < 0)
        return;
    SetBoardIndex(gs_, row, column, index);
    std::string& changes = gs_.UndoChanges[static_cast<std::size_t>(gs_.UndoIndex)];
    const std::string position = PadTwo(row) + PadTwo(column);
    for (std::size_t at = 0; at + ChangeEntryLength <= changes.size(); at += ChangeEntryLength)
        if (changes.compare(at, 4, position) == 0)
            return; // its state before the turn is kept already
    changes.insert(0, ChangeEntryOf(row, column));
    ++gs_.ChangeCount;
}

std::string Game::ChangeEntryOf(int row, int column) const
{
    const Cell& cell = window_.At(row, column);
    std::string entry = PadTwo(row) + PadTwo(column);
    entry += cell.Tag;
    entry += IsFrozen(gs_, cell) ? 'f' : 'n';
    entry += cell.Tag == CodePasswordGate ? static_cast<char>(100 + FindQandA(gs_, cell.ToolTipText)) : ' ';
    return entry;
}

void Game::BeginTurn()
{
    if (Lean) {
        LeanChanges.clear();
        return;
    }
    if (LevelState != LevelStatus::Playing)
        return;
    KeepRingInRange();
    gs_.ChangeCount = 0;
    gs_.UndoChanges[static_cast<std::size_t>(gs_.UndoIndex)].clear();
    gs_.UndoStates[static_cast<std::size_t>(gs_.UndoIndex)] = StateSnapshot();
}

void Game::EndTurn()
{
    if (Lean)
        return;
    if (gs_.ChangeCount < 1) {
        if (gs_.RecordingOn && !gs_.KeystrokeBuffer.empty())
            gs_.KeystrokeBuffer.pop_back();
    } else {
        // The counter stops at its largest value rather than wrap.
        if (!TurnOnly && Moves < INT16_MAX)
            ++Moves;
        gs_.UndoIndex = static_cast<std::int16_t>(gs_.UndoIndex == gs_.UndoLimit ? 0 : gs_.UndoIndex + 1);
        if (gs_.UndoIndex == gs_.UndoBase)
            gs_.UndoBase = static_cast<std::int16_t>(gs_.UndoBase == gs_.UndoLimit ? 0 : gs_.UndoBase + 1);
        // A new step: what was undone before it can no longer be redone.
        redo_.clear();
    }
    gs_.ChangeCount = -1;
}

void Game::Undo()
{
    KeepRingInRange();
    if (gs_.UndoIndex == gs_.UndoBase) {
        Beep(gs_);
        return;
    }
    RedoStep step;
    if (gs_.RecordingOn && !gs_.KeystrokeBuffer.empty()) {
        step.recordedKey = gs_.KeystrokeBuffer.back();
        gs_.KeystrokeBuffer.pop_back();
    }
    gs_.UndoIndex = static_cast<std::int16_t>(gs_.UndoIndex == 0 ? gs_.UndoLimit : gs_.UndoIndex - 1);

    const std::string changes = gs_.UndoChanges[static_cast<std::size_t>(gs_.UndoIndex)];
    const std::string state = gs_.UndoStates[static_cast<std::size_t>(gs_.UndoIndex)];
    // The cells the step changed, as they are now, for redo.
    for (std::size_t at = 0; at + ChangeEntryLength <= changes.size(); at += ChangeEntryLength) {
        const int row = NumberAt(changes, at, 2);
        const int column = NumberAt(changes, at + 2, 2);
        if (row >= 1 && row <= BoardRows && column >= 1 && column <= BoardColumns)
            step.changesAfter += ChangeEntryOf(row, column);
    }
    step.stateAfter = StateSnapshot();
    step.changesBefore = changes;
    step.stateBefore = state;

    RestoreChangeEntries(changes);
    RestoreSnapshot(state);
    redo_.push_back(std::move(step));
    LevelState = LevelStatus::Playing;
    CheckLevelStatus(false);
}

void Game::Redo()
{
    KeepRingInRange();
    if (redo_.empty() || LevelState != LevelStatus::Playing) {
        Beep(gs_);
        return;
    }
    RedoStep step = std::move(redo_.back());
    redo_.pop_back();
    // The slot gets back what the step recorded, whatever a refused move
    // wrote into it since; the ring then stands where it stood before undo.
    gs_.UndoChanges[static_cast<std::size_t>(gs_.UndoIndex)] = step.changesBefore;
    gs_.UndoStates[static_cast<std::size_t>(gs_.UndoIndex)] = step.stateBefore;
    gs_.UndoIndex = static_cast<std::int16_t>(gs_.UndoIndex == gs_.UndoLimit ? 0 : gs_.UndoIndex + 1);
    if (gs_.RecordingOn && step.recordedKey != 0)
        gs_.KeystrokeBuffer += step.recordedKey;

    RestoreChangeEntries(step.changesAfter);
    RestoreSnapshot(step.stateAfter);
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
        SetBoardIndex(gs_, row, column, index);
        Cell& cell = window_.At(row, column);
        cell.ToolTipText.clear();
        if (index == IndexPasswordGate) {
            const int q = static_cast<unsigned char>(changes[at + 6]) - 100;
            if (q >= 0 && q <= gs_.QandACount && q < static_cast<int>(gs_.QandA.size()))
                cell.ToolTipText = gs_.QandA[static_cast<std::size_t>(q)];
        }
        if (changes[at + 5] == 'f' && (index == IndexWindowsCopy || index == IndexBoxedComputer))
            GiveFrozenLook(gs_, window_, row, column);
    }
}

void Game::RestoreSnapshot(const std::string& state)
{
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
    KeepRingInRange();
    gs_.UndoBase = gs_.UndoIndex;
    redo_.clear();
    LevelState = LevelStatus::Playing;
    SetRecording(false);
    gs_.Carrying = false;
    gs_.PlaybackActive = false;
}

} // namespace kelvory
