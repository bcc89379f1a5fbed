// A search on a worker thread over a copy of a position, for the windows:
// they poll it (progress, finished) and may cancel it at any time. What it
// finds is read once it has finished.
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

// What Show me tells the player from a search's outcome.
struct Advice {
    enum class Kind { Move, Lost, Won, Unknown } kind = Advice::Kind::Unknown;
    char move = 0;          // the next key of a shortest solution: e w n s x
    std::size_t length = 0; // keys left on that solution
};
Advice AdviceFrom(const SolveOutcome& outcome);

} // namespace kelvory
