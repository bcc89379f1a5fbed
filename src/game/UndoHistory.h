// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of a game window: the undo ring of UndoLimit + 1 slots,
// each holding the cells one turn changed and the state before it, and
// beside it the redo list of what each undo took away, newest last.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvory {

// A ChangeEntry: row and column (two digits each), the code, "f" or "n"
// for the frozen look, and a gate's question number.
constexpr std::size_t ChangeEntryLength = 7;

// One turn in the ring: its ChangeEntry records, the most recent first, and
// the StateSnapshot taken before it.
struct UndoStep {
    std::string changes;
    std::string state;
};

class UndoHistory {
public:
    // limit: UndoLimit, read at every use (Play Game reads it again, and
    // it may have become smaller than the ring the history holds).
    explicit UndoHistory(const std::int16_t& limit) : limit_(limit) {}

    // The turn's step. ChangeCount is -1 outside a turn, and counts the
    // cells kept in the turn while one is open.
    std::int32_t ChangeCount() const { return changeCount_; }
    void OpenStep(std::string stateBefore);
    // Whether the open step keeps the cell already ("rrcc", as its entry
    // begins).
    bool Keeps(const std::string& position) const;
    void Keep(const std::string& entry);
    // Closes the turn's step: false when it changed no cell (it leaves no
    // step); otherwise the step stays, the oldest one beyond the limit is
    // dropped and nothing is left to redo.
    bool CloseStep();

    // Undo: whether a step is left, then the step taken back (its slot).
    bool CanUndo();
    const UndoStep& StepBack();
    // What the undo just taken leaves to redo: the step as it stood after
    // the turn, the key it took off the recording and the one it took off
    // the game's history (0 for none).
    void KeepForRedo(UndoStep after, char recordedKey, char playedKey);

    struct Redone {
        UndoStep after;
        char recordedKey = 0;
        char playedKey = 0;
    };
    bool CanRedo();
    // The newest undo taken back: its step is in the ring again as it was
    // recorded, whatever a refused move wrote into the slot since.
    Redone StepForward();

    // A (re)loaded level: every earlier step is forgotten.
    void Forget();

private:
    void KeepInRange();
    std::int16_t Next(std::int16_t slot) const { return static_cast<std::int16_t>(slot == limit_ ? 0 : slot + 1); }
    std::int16_t Previous(std::int16_t slot) const { return static_cast<std::int16_t>(slot == 0 ? limit_ : slot - 1); }
    UndoStep& Slot() { return ring_[static_cast<std::size_t>(index_)]; }

    const std::int16_t& limit_;
    std::array<UndoStep, 101> ring_{};
    // UndoIndex: the slot the current or next turn records into; UndoBase:
    // the slot where undo stops.
    std::int16_t index_ = 0;
    std::int16_t base_ = 0;
    std::int32_t changeCount_ = -1;

    struct RedoEntry {
        UndoStep after;
        UndoStep before;
        char recordedKey = 0;
        char playedKey = 0;
    };
    std::vector<RedoEntry> redo_;
};

} // namespace kelvory
