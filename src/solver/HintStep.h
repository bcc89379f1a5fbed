// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Show me's first answer on a position: where the next step of a shortest
// solution that is more than walking happens. Walking, turning, stepping up
// and dropping through an opened gate only take the technician somewhere; a
// pick-up, a drop or a ride up an elevator shaft is where a stuck player
// needs to look.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/Position.h"

namespace kelvory {

struct HintStep {
    enum class Kind { PickUp, Drop, Ride };
    Kind kind = Kind::PickUp;
    // The cell it acts on: the item lifted, the cell a dropped item is put
    // into, the foot of the shaft ridden.
    int row = 0;
    int column = 0;
    // The keys of the solution before it.
    std::size_t keysBefore = 0;
    bool operator==(const HintStep&) const = default;
};

// Plays keys (e w n s x) from the position on the game's rules, under the
// passwords the player knows, up to the first step that is not walking;
// none when every key walks.
std::optional<HintStep> NextHintStep(const Position& from, const std::string& keys,
                                     const std::vector<std::string>& knownAnswers = {});

} // namespace kelvory
