// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One search on a thread of its own over a copy of a position, for the
// editor's check: it polls it (progress, finished) and may cancel it at any
// time. What it finds is read once it has finished.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "solver/Solver.h"

namespace kelvory {

class BackgroundSolve {
public:
    BackgroundSolve(const Position& start, SolveLimits limits);
    // Cancels the search; its thread ends on its own, without the caller
    // waiting for it.
    ~BackgroundSolve();
    BackgroundSolve(const BackgroundSolve&) = delete;
    BackgroundSolve& operator=(const BackgroundSolve&) = delete;

    bool Finished() const { return search_->finished.load(std::memory_order_acquire); }
    std::uint64_t StatesSoFar() const { return search_->progress.load(std::memory_order_relaxed); }
    void Cancel() { search_->cancel.store(true, std::memory_order_relaxed); }
    // Only once Finished().
    const SolveOutcome& Outcome() const { return search_->outcome; }

private:
    // What the thread uses: shared with it, so that it may outlive this.
    struct Search {
        std::atomic<bool> cancel{false};
        std::atomic<bool> finished{false};
        std::atomic<std::uint64_t> progress{0};
        SolveOutcome outcome;
    };
    std::shared_ptr<Search> search_ = std::make_shared<Search>();
    std::thread worker_;
};

} // namespace kelvory
