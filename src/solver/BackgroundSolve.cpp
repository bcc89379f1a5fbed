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

Advice AdviceFrom(const SolveOutcome& outcome)
{
    Advice advice;
    switch (outcome.result) {
    case SolveResult::Solved:
        advice.kind = outcome.keys.empty() ? Advice::Kind::Won : Advice::Kind::Move;
        advice.move = outcome.keys.empty() ? 0 : outcome.keys.front();
        advice.length = outcome.keys.size();
        break;
    case SolveResult::Unsolvable: advice.kind = Advice::Kind::Lost; break;
    case SolveResult::GaveUp:
    case SolveResult::Cancelled: advice.kind = Advice::Kind::Unknown; break;
    }
    return advice;
}

} // namespace kelvory
