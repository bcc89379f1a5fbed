// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places a walk reaches, breadth first, so that each is reached by the
// fewest keys: a place is the technician's cell and the way he faces. What
// counts as a step (a key that moves only him) is for the walker to judge;
// click-to-walk and the solver's walks both keep their steps here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Cell.h"

namespace kelvory {

class WalkSteps {
public:
    // A place: his cell (0-based board index) * 2, + 1 when he faces east.
    static int PlaceOf(int index, bool east) { return index * 2 + (east ? 1 : 0); }

    struct Step {
        std::uint32_t parent; // the step it was reached from
        std::uint16_t place;
        std::uint16_t keys; // from the first step
        char key;           // the key from its parent step
    };

    // A new walk from one place, its first step.
    void Begin(int place);
    // A place a key took him to from a step: a new step unless a step
    // reached it already. Whether it was new.
    bool Reach(std::size_t from, int place, char key);

    std::size_t Count() const { return steps_.size(); }
    const Step& operator[](std::size_t step) const { return steps_[step]; }
    // The step that reached a place on this walk, if any.
    std::optional<std::size_t> StepAt(int place) const;
    // The keys from the first step to this one.
    std::string KeysTo(std::size_t step) const;

private:
    std::vector<Step> steps_;
    // Which step reached a place, valid where its walk's number is walk_:
    // a new walk needs no clearing.
    std::array<std::uint32_t, BoardCells * 2> stepAt_{};
    std::array<std::uint32_t, BoardCells * 2> walkAt_{};
    std::uint32_t walk_ = 0;
};

} // namespace kelvory
