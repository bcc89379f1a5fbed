// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/BackgroundSolve.h"

#include "solver/Reaper.h"

namespace kelvory {

BackgroundSolve::BackgroundSolve(const Position& start, SolveLimits limits)
{
    // The search reads cancel and progress through these pointers into the shared Search, so
    // Cancel and StatesSoFar reach it while it runs.
    limits.cancel = &search_->cancel;
    limits.progress = &search_->progress;
    // The thread holds its own shared pointer, so the Search outlives this object.
    worker_ = std::thread([search = search_, start, limits] {
        search->outcome = Solve(start, limits);
        // Release after the outcome is written: Finished's acquire load then makes it readable.
        search->finished.store(true, std::memory_order_release);
    });
}

BackgroundSolve::~BackgroundSolve()
{
    Cancel();
    HandToReaper(std::move(worker_));
}

} // namespace kelvory
