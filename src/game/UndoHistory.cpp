// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UndoHistory.h"

namespace kelvory {

void UndoHistory::KeepInRange()
{
    // The limit may have become smaller since the ring was filled: start
    // afresh rather than reach slots beyond it.
    if (index_ > limit_ || base_ > limit_ || index_ < 0 || base_ < 0) {
        index_ = 0;
        base_ = 0;
        redo_.clear();
    }
}

void UndoHistory::OpenStep(std::string stateBefore)
{
    KeepInRange();
    changeCount_ = 0;
    Slot().changes.clear();
    Slot().state = std::move(stateBefore);
}

bool UndoHistory::Keeps(const std::string& position) const
{
    const std::string& changes = ring_[static_cast<std::size_t>(index_)].changes;
    for (std::size_t at = 0; at + ChangeEntryLength <= changes.size(); at += ChangeEntryLength)
        if (changes.compare(at, position.size(), position) == 0)
            return true;
    return false;
}

void UndoHistory::Keep(const std::string& entry)
{
    Slot().changes.insert(0, entry);
    ++changeCount_;
}

bool UndoHistory::CloseStep()
{
    const bool kept = changeCount_ >= 1;
    if (kept) {
        index_ = Next(index_);
        if (index_ == base_)
            base_ = Next(base_);
        // A new step: what was undone before it can no longer be redone.
        redo_.clear();
    }
    changeCount_ = -1;
    return kept;
}

bool UndoHistory::CanUndo()
{
    KeepInRange();
    return index_ != base_;
}

const UndoStep& UndoHistory::StepBack()
{
    index_ = Previous(index_);
    return Slot();
}

void UndoHistory::KeepForRedo(UndoStep after, char recordedKey, char playedKey)
{
    redo_.push_back({std::move(after), Slot(), recordedKey, playedKey});
}

bool UndoHistory::CanRedo()
{
    KeepInRange();
    return !redo_.empty();
}

UndoHistory::Redone UndoHistory::StepForward()
{
    RedoEntry entry = std::move(redo_.back());
    redo_.pop_back();
    Slot() = std::move(entry.before);
    index_ = Next(index_);
    return {std::move(entry.after), entry.recordedKey, entry.playedKey};
}

void UndoHistory::Forget()
{
    KeepInRange();
    base_ = index_;
    redo_.clear();
}

} // namespace kelvory
