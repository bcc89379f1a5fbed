// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/WalkSteps.h"

#include <algorithm>

namespace kelvory {

void WalkSteps::Begin(int place)
{
    steps_.clear();
    // Walk numbers mark which places this walk reached, so a new walk needs no clearing; walkAt_
    // starts at zero and walk_ 0 means no walk yet. Only when the counter wraps to 0 is the table
    // cleared and numbering restarted at 1, so that old marks cannot pass for this walk's.
    if (++walk_ == 0) {
        walkAt_.fill(0);
        walk_ = 1;
    }
    // The first step is its own parent (0) with no keys and no key letter, so KeysTo stops there
    // and adds nothing.
    steps_.push_back({0, static_cast<std::uint16_t>(place), 0, 0});
    stepAt_[static_cast<std::size_t>(place)] = 0;
    walkAt_[static_cast<std::size_t>(place)] = walk_;
}

bool WalkSteps::Reach(std::size_t from, int place, char key)
{
    const std::size_t at = static_cast<std::size_t>(place);
    // Steps are reached breadth first, so a place keeps the first step that reached it, the one
    // with the fewest keys.
    if (walkAt_[at] == walk_)
        return false;
    walkAt_[at] = walk_;
    stepAt_[at] = static_cast<std::uint32_t>(steps_.size());
    steps_.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint16_t>(place),
                      static_cast<std::uint16_t>(steps_[from].keys + 1), key});
    return true;
}

std::optional<std::size_t> WalkSteps::StepAt(int place) const
{
    const std::size_t at = static_cast<std::size_t>(place);
    if (walk_ == 0 || walkAt_[at] != walk_)
        return std::nullopt; // not reached, or no walk yet
    return stepAt_[at];
}

std::string WalkSteps::KeysTo(std::size_t step) const
{
    std::string keys;
    // Parent links run back to step 0, so the keys come last-first. For example, a step reached by
    // e and then n collects "ne", which is reversed to "en".
    for (std::size_t s = step; s != 0; s = steps_[s].parent)
        keys += steps_[s].key;
    std::reverse(keys.begin(), keys.end());
    return keys;
}

} // namespace kelvory
