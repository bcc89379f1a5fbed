// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's undo and redo. Each edit (a paint, a rectangle fill, a shift,
// clearing the field, a change of the level's texts) is one step that keeps
// only what it changed, so the history has no limit within the editing of
// one level.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardWindow.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

// The level's texts and the editor's bookkeeping that an edit may change.
struct EditorLevelFields {
    std::string title;
    std::string author;
    std::string hint;
    std::int16_t skill = 0;
    std::int16_t number = 0;
    bool locked = false;
    std::int16_t playerRow = 0;
    std::int16_t playerCol = 0;
    bool modified = false;
};

struct EditorSnapshot {
    std::array<Cell, BoardCells> cells{};
    EditorLevelFields fields;
};

EditorSnapshot TakeEditorSnapshot(const GameState& gs, const BoardWindow& board);

class EditHistory {
public:
    // The edit that led from before to after becomes the newest step, and
    // whatever could be redone is gone. An edit that changed nothing but the
    // unsaved mark is no step.
    void Record(const EditorSnapshot& before, const EditorSnapshot& after);
    // Takes the newest step back (or does the last undone one again) on
    // board and gs; false when there is none.
    bool Undo(GameState& gs, BoardWindow& board);
    bool Redo(GameState& gs, BoardWindow& board);
    // A level loaded or saved starts a fresh history.
    void Clear();

private:
    struct CellChange {
        int position; // 1..300
        Cell before;
        Cell after;
    };
    struct Step {
        std::vector<CellChange> cells;
        EditorLevelFields before;
        EditorLevelFields after;
    };
    static void Apply(const Step& step, bool forward, GameState& gs, BoardWindow& board);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

} // namespace kelvory
