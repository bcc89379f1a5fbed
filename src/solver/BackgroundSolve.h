// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One search on a thread of its own over a copy of a position, for the
// editor's check: it polls it (progress, finished) and may cancel it at any
// time. What it finds is read once it has finished.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "solver/Solver.h"

namespace kelvory {

class BackgroundSolve {
public:
    BackgroundSolve(const Position& start, SolveLimits limits);
    // Cancels and waits for the worker.
    ~BackgroundSolve();
    BackgroundSolve(const BackgroundSolve&) = delete;
    BackgroundSolve& operator=(const BackgroundSolve&) = delete;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    std::uint64_t StatesSoFar() const { return progress_.load(std::memory_order_relaxed); }
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    // Only once Finished().
    const SolveOutcome& Outcome() const { return outcome_; }

private:
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<std::uint64_t> progress_{0};
    SolveOutcome outcome_;
    std::thread worker_;
};

} // namespace kelvory
