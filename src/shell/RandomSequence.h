// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's random numbers: a 24-bit linear congruential sequence that is
// never seeded, so every run (and every platform) draws the same numbers.
#pragma once

#include <cstdint>

namespace kelvory {

class RandomSequence {
public:
    // The next number, 0 <= x < 1.
    double Next()
    {
        state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
        return static_cast<double>(state_) / 16777216.0;
    }

private:
    std::uint32_t state_ = 327680;
};

} // namespace kelvory
