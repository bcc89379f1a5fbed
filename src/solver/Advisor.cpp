// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Advisor.h"

namespace kelvory {

namespace {

// A session visits a few thousand positions at most; past this the memo
// starts again rather than grow without end.
constexpr std::size_t MemoCapacity = 4096;

bool IsSettled(SolveResult result)
{
    return result == SolveResult::Solved || result == SolveResult::Unsolvable;
}

} // namespace

Advice AdviceFrom(const SolveOutcome& outcome)
{
    Advice advice;
    switch (outcome.result) {
    case SolveResult::Solved:
        advice.kind = outcome.keys.empty() ? Advice::Kind::Won : Advice::Kind::Move;
        advice.move = outcome.keys.empty() ? 0 : outcome.keys.front();
        advice.length = outcome.keys.size();
        advice.moves = outcome.moves;
        advice.keys = outcome.keys;
        break;
    case SolveResult::Unsolvable: advice.kind = Advice::Kind::Lost; break;
    case SolveResult::GaveUp:
    case SolveResult::Cancelled: advice.kind = Advice::Kind::Unknown; break;
    }
    return advice;
}

Advisor::Advisor(Clock clock) : clock_(std::move(clock))
{
    worker_ = std::thread([this] { Work(); });
}

Advisor::~Advisor()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        cancel_.store(true, std::memory_order_relaxed);
    }
    wake_.notify_all();
    worker_.join();
}

void Advisor::PositionChanged(const Position& position, const SolveLimits& limits)
{
    MemoKey key{position, limits.knownAnswers};
    std::lock_guard lock(mutex_);
    if (deadEnd_ && deadEnd_->key == key)
        return;
    StopRunning(Job::DeadEnd);
    deadEnd_ = Question{std::move(key), limits, ++deadEndCount_};
    changedAt_ = clock_();
    deadEndDue_ = false;
    deadEndGaveUp_ = false;
}

void Advisor::NoPosition()
{
    std::lock_guard lock(mutex_);
    StopRunning(Job::DeadEnd);
    deadEnd_.reset();
}

Verdict Advisor::DeadEndVerdict() const
{
    std::lock_guard lock(mutex_);
    return DeadEndVerdictLocked();
}

// The one place that says what is known of the latest position: a verdict
// found for any other position never answers for it.
Verdict Advisor::DeadEndVerdictLocked() const
{
    if (!deadEnd_)
        return Verdict::None;
    if (const SolveOutcome* settled = Settled(deadEnd_->key))
        return settled->result == SolveResult::Solved ? Verdict::Winnable : Verdict::Lost;
    return deadEndGaveUp_ ? Verdict::Unknown : Verdict::Pending;
}

void Advisor::ShowMe(const Position& position, const SolveLimits& limits)
{
    {
        std::lock_guard lock(mutex_);
        StopRunning(Job::ShowMe);
        showMe_ = Question{MemoKey{position, limits.knownAnswers}, limits, ++showMeCount_};
        showMeOutcome_.reset();
        if (const SolveOutcome* settled = Settled(showMe_->key)) {
            showMeOutcome_ = *settled;
            return;
        }
        // The player is waiting: a dead-end check gives way, and runs again
        // afterwards if Show me's search did not settle its position.
        StopRunning(Job::DeadEnd);
    }
    wake_.notify_all();
}

void Advisor::StopShowMe()
{
    {
        std::lock_guard lock(mutex_);
        StopRunning(Job::ShowMe);
        showMe_.reset();
        showMeOutcome_.reset();
    }
    wake_.notify_all();
}

bool Advisor::ShowMeRunning() const
{
    std::lock_guard lock(mutex_);
    return showMe_.has_value();
}

std::uint64_t Advisor::ShowMeProgress() const
{
    std::lock_guard lock(mutex_);
    if (showMe_ && running_ == Job::ShowMe && runningNumber_ == showMe_->number)
        return progress_.load(std::memory_order_relaxed);
    return 0;
}

std::optional<Advice> Advisor::TakeShowMeAdvice()
{
    Question question;
    SolveOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        if (!showMe_ || !showMeOutcome_)
            return std::nullopt;
        question = std::move(*showMe_);
        outcome = std::move(*showMeOutcome_);
        showMe_.reset();
        showMeOutcome_.reset();
    }
    // Replaying the solution takes a moment: not while the worker waits.
    Advice advice = AdviceFrom(outcome);
    if (advice.kind == Advice::Kind::Move)
        advice.next = NextHintStep(question.key.position, outcome.keys, question.key.knownAnswers);
    return advice;
}

void Advisor::Poll()
{
    {
        std::lock_guard lock(mutex_);
        if (!deadEnd_ || deadEndDue_ || clock_() - changedAt_ < Debounce)
            return;
        deadEndDue_ = true;
    }
    wake_.notify_all();
}

bool Advisor::Busy() const
{
    std::lock_guard lock(mutex_);
    return showMe_.has_value() || DeadEndVerdictLocked() == Verdict::Pending;
}

void Advisor::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return running_ == Job::None && !NextSearch(); });
}

void Advisor::WaitUntilStarted(std::uint64_t searches)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, searches] { return searchesStarted_ >= searches; });
}

std::uint64_t Advisor::SearchesStarted() const
{
    std::lock_guard lock(mutex_);
    return searchesStarted_;
}

const SolveOutcome* Advisor::Settled(const MemoKey& key) const
{
    const auto found = memo_.find(key);
    return found == memo_.end() ? nullptr : &found->second;
}

// Show me first, for the player is waiting; then the dead-end check of the
// latest position once the keys have paused, unless already known.
std::optional<std::pair<Advisor::Job, Advisor::Question>> Advisor::NextSearch() const
{
    if (showMe_ && !showMeOutcome_)
        return std::pair{Job::ShowMe, *showMe_};
    if (deadEnd_ && deadEndDue_ && !deadEndGaveUp_ && !Settled(deadEnd_->key))
        return std::pair{Job::DeadEnd, *deadEnd_};
    return std::nullopt;
}

// A settled outcome holds for its own position whoever asked; the rest
// answers only the question it was searched for, if still asked.
void Advisor::Record(Job job, const Question& question, const SolveOutcome& outcome)
{
    if (IsSettled(outcome.result)) {
        if (memo_.size() >= MemoCapacity)
            memo_.clear();
        memo_.insert_or_assign(question.key, SolveOutcome{.result = outcome.result, .keys = outcome.keys, .moves = outcome.moves});
    }
    if (showMe_ && !showMeOutcome_) {
        if (job == Job::ShowMe && question.number == showMe_->number && outcome.result != SolveResult::Cancelled)
            showMeOutcome_ = outcome;
        else if (const SolveOutcome* settled = Settled(showMe_->key))
            showMeOutcome_ = *settled;
    }
    if (job == Job::DeadEnd && deadEnd_ && question.number == deadEnd_->number &&
        outcome.result == SolveResult::GaveUp)
        deadEndGaveUp_ = true;
}

// Asks the running search to stop, if it is of that kind; the worker
// notices within a moment and moves on.
void Advisor::StopRunning(Job job)
{
    if (running_ == job)
        cancel_.store(true, std::memory_order_relaxed);
}

void Advisor::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (closing_)
            return;
        const std::optional<std::pair<Job, Question>> next = NextSearch();
        if (!next) {
            changed_.notify_all();
            wake_.wait(lock);
            continue;
        }
        const auto& [job, question] = *next;
        running_ = job;
        runningNumber_ = question.number;
        ++searchesStarted_;
        cancel_.store(false, std::memory_order_relaxed);
        progress_.store(0, std::memory_order_relaxed);
        changed_.notify_all();

        lock.unlock();
        SolveLimits limits = question.limits;
        limits.cancel = &cancel_;
        limits.progress = &progress_;
        const SolveOutcome outcome = Solve(question.key.position, limits);
        lock.lock();

        running_ = Job::None;
        Record(job, question, outcome);
    }
}

} // namespace kelvory
