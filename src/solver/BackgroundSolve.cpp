// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/BackgroundSolve.h"

namespace kelvory {

BackgroundSolve::BackgroundSolve(const Position& start, SolveLimits limits)
{
    limits.cancel = &cancel_;
    limits.progress = &progress_;
    worker_ = std::thread([this, start, limits] {
        outcome_ = Solve(start, limits);
        finished_.store(true, std::memory_order_release);
    });
}

BackgroundSolve::~BackgroundSolve()
{
    Cancel();
    if (worker_.joinable())
        worker_.join();
}

} // namespace kelvory
