// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a click on the board takes the technician. The keys that walk,
// climb, fall and ride him to the cell on the game's own rules, without
// changing anything else on the board: no pick-up or drop, no false floor
// broken, no mouse scared, no gate opened, nothing set falling. A click on a
// cell beside him where the pick-up key would lift or put down an item does
// that instead.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "game/Game.h"
#include "solver/Position.h"
#include "solver/WalkSteps.h"

namespace kelvory {

// Why a cell cannot be walked to, when it cannot.
enum class WalkBlock {
    None,        // it can: the plan's keys take him there
    NoTechnician,
    NotOpen,     // something stands in the cell
    NoWay,       // no walk, climb, fall or ride reaches it
    FalseFloor,  // the way there breaks a false floor
    Mouse,       // the way there frightens the mouse
    Gate,        // the way there opens a password gate
    Disturbs,    // the way there moves something else on the board
};

struct WalkPlan {
    WalkBlock block = WalkBlock::NoWay;
    // Move letters (e w n s x) as a recording holds them; empty when he
    // stands there already or cannot go.
    std::string keys;
    // The cells he passes through, the target last, his own cell left out;
    // for a pick-up or drop, the cell acted on.
    std::vector<CellPosition> cells;
    bool Possible() const { return block == WalkBlock::None; }
};

// Every cell the technician can walk to from a position, found once by a
// breadth-first search over his cell and the way he faces, so that the
// keys to each are as few as can be.
class WalkMap {
public:
    explicit WalkMap(const Position& from);

    const Position& From() const { return from_; }
    // The plan for a click on the cell (1-based row and column).
    WalkPlan To(int row, int column) const;

private:
    // A state: the technician's cell (0-based board index) and whether he
    // faces east.
    static int StateOf(int index, bool east) { return WalkSteps::PlaceOf(index, east); }
    WalkPlan PickUpOrDrop(int row, int column) const;
    void Search();
    // Whether a safe way reaches the cell, facing either way.
    bool Reached(int index) const;

    Position from_;
    int start_ = -1; // the technician's cell, -1 without one
    // The states safe ways reach, breadth first; none before a walk.
    WalkSteps steps_;
    // For a cell no safe way reaches: why the nearest way that ends there
    // is not safe.
    std::array<WalkBlock, BoardCells> unsafe_{};
};

} // namespace kelvory
