// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Advisor.h"

#include <set>

#include "solver/Reaper.h"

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

struct Advisor::Core {
    explicit Core(Clock clock) : clock_(std::move(clock)) {}

    // All under mutex_.
    const SolveOutcome* Settled(const MemoKey& key) const;
    Verdict DeadEndVerdictLocked() const;
    std::optional<std::pair<Job, Question>> NextSearch() const;
    void Record(Job job, const Question& question, const SolveOutcome& outcome);
    void StopRunning(Job job);
    void Work();

    Clock clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;    // the worker: work or closing
    std::condition_variable changed_; // tests: a search started or ended
    std::map<MemoKey, SolveOutcome> memo_; // settled positions only
    // Positions the dead-end check found winnable: it finds no solution to
    // give Show me, so they are kept apart from the memo.
    std::set<MemoKey> winnable_;
    std::optional<Question> deadEnd_;
    std::chrono::steady_clock::time_point changedAt_;
    bool deadEndDue_ = false;   // the keys paused: to be searched
    bool deadEndGaveUp_ = false;
    std::uint64_t deadEndCount_ = 0;
    std::optional<Question> showMe_;
    std::optional<SolveOutcome> showMeOutcome_;
    std::uint64_t showMeCount_ = 0;
    Job running_ = Job::None;
    std::uint64_t runningNumber_ = 0;
    std::uint64_t searchesStarted_ = 0;
    bool closing_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<std::uint64_t> progress_{0};
};

Advisor::Advisor(Clock clock) : core_(std::make_shared<Core>(std::move(clock)))
{
    worker_ = std::thread([core = core_] { core->Work(); });
}

Advisor::~Advisor()
{
    {
        std::lock_guard lock(core_->mutex_);
        core_->closing_ = true;
        core_->cancel_.store(true, std::memory_order_relaxed);
    }
    core_->wake_.notify_all();
    HandToReaper(std::move(worker_));
}

void Advisor::PositionChanged(const Position& position, const SolveLimits& limits)
{
    MemoKey key{position, limits.knownAnswers};
    std::lock_guard lock(core_->mutex_);
    if (core_->deadEnd_ && core_->deadEnd_->key == key)
        return;
    core_->StopRunning(Job::DeadEnd);
    core_->deadEnd_ = Question{std::move(key), limits, ++core_->deadEndCount_};
    core_->changedAt_ = core_->clock_();
    core_->deadEndDue_ = false;
    core_->deadEndGaveUp_ = false;
}

void Advisor::NoPosition()
{
    std::lock_guard lock(core_->mutex_);
    core_->StopRunning(Job::DeadEnd);
    core_->deadEnd_.reset();
}

Verdict Advisor::DeadEndVerdict() const
{
    std::lock_guard lock(core_->mutex_);
    return core_->DeadEndVerdictLocked();
}

// The one place that says what is known of the latest position: a verdict
// found for any other position never answers for it.
Verdict Advisor::Core::DeadEndVerdictLocked() const
{
    if (!deadEnd_)
        return Verdict::None;
    if (const SolveOutcome* settled = Settled(deadEnd_->key))
        return settled->result == SolveResult::Solved ? Verdict::Winnable : Verdict::Lost;
    if (winnable_.count(deadEnd_->key) != 0)
        return Verdict::Winnable;
    return deadEndGaveUp_ ? Verdict::Unknown : Verdict::Pending;
}

void Advisor::ShowMe(const Position& position, const SolveLimits& limits)
{
    {
        std::lock_guard lock(core_->mutex_);
        core_->StopRunning(Job::ShowMe);
        core_->showMe_ = Question{MemoKey{position, limits.knownAnswers}, limits, ++core_->showMeCount_};
        core_->showMeOutcome_.reset();
        if (const SolveOutcome* settled = core_->Settled(core_->showMe_->key)) {
            core_->showMeOutcome_ = *settled;
            return;
        }
        // The player is waiting: a dead-end check gives way, and runs again
        // afterwards if Show me's search did not settle its position.
        core_->StopRunning(Job::DeadEnd);
    }
    core_->wake_.notify_all();
}

void Advisor::StopShowMe()
{
    {
        std::lock_guard lock(core_->mutex_);
        core_->StopRunning(Job::ShowMe);
        core_->showMe_.reset();
        core_->showMeOutcome_.reset();
    }
    core_->wake_.notify_all();
}

bool Advisor::ShowMeRunning() const
{
    std::lock_guard lock(core_->mutex_);
    return core_->showMe_.has_value();
}

std::uint64_t Advisor::ShowMeProgress() const
{
    std::lock_guard lock(core_->mutex_);
    if (core_->showMe_ && core_->running_ == Job::ShowMe && core_->runningNumber_ == core_->showMe_->number)
        return core_->progress_.load(std::memory_order_relaxed);
    return 0;
}

std::optional<Advice> Advisor::TakeShowMeAdvice()
{
    Question question;
    SolveOutcome outcome;
    {
        std::lock_guard lock(core_->mutex_);
        if (!core_->showMe_ || !core_->showMeOutcome_)
            return std::nullopt;
        question = std::move(*core_->showMe_);
        outcome = std::move(*core_->showMeOutcome_);
        core_->showMe_.reset();
        core_->showMeOutcome_.reset();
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
        std::lock_guard lock(core_->mutex_);
        if (!core_->deadEnd_ || core_->deadEndDue_ || core_->clock_() - core_->changedAt_ < Debounce)
            return;
        core_->deadEndDue_ = true;
    }
    core_->wake_.notify_all();
}

bool Advisor::Busy() const
{
    std::lock_guard lock(core_->mutex_);
    return core_->showMe_.has_value() || core_->DeadEndVerdictLocked() == Verdict::Pending;
}

void Advisor::WaitUntilIdle()
{
    std::unique_lock lock(core_->mutex_);
    core_->changed_.wait(lock, [this] { return core_->running_ == Job::None && !core_->NextSearch(); });
}

void Advisor::WaitUntilStarted(std::uint64_t searches)
{
    std::unique_lock lock(core_->mutex_);
    core_->changed_.wait(lock, [this, searches] { return core_->searchesStarted_ >= searches; });
}

std::uint64_t Advisor::SearchesStarted() const
{
    std::lock_guard lock(core_->mutex_);
    return core_->searchesStarted_;
}

const SolveOutcome* Advisor::Core::Settled(const MemoKey& key) const
{
    const auto found = memo_.find(key);
    return found == memo_.end() ? nullptr : &found->second;
}

// Show me first, for the player is waiting; then the dead-end check of the
// latest position once the keys have paused, unless already known.
std::optional<std::pair<Advisor::Job, Advisor::Question>> Advisor::Core::NextSearch() const
{
    if (showMe_ && !showMeOutcome_)
        return std::pair{Job::ShowMe, *showMe_};
    if (deadEnd_ && deadEndDue_ && !deadEndGaveUp_ && !Settled(deadEnd_->key) && winnable_.count(deadEnd_->key) == 0)
        return std::pair{Job::DeadEnd, *deadEnd_};
    return std::nullopt;
}

// A settled outcome holds for its own position whoever asked; the rest
// answers only the question it was searched for, if still asked.
void Advisor::Core::Record(Job job, const Question& question, const SolveOutcome& outcome)
{
    if (job == Job::DeadEnd && outcome.result == SolveResult::Solved) {
        if (winnable_.size() >= MemoCapacity)
            winnable_.clear();
        winnable_.insert(question.key);
    } else if (IsSettled(outcome.result)) {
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
void Advisor::Core::StopRunning(Job job)
{
    if (running_ == job)
        cancel_.store(true, std::memory_order_relaxed);
}

void Advisor::Core::Work()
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
        // The dead-end check needs only whether a win is left, which is
        // found far sooner than the shortest one.
        const SolveOutcome outcome =
            job == Job::DeadEnd ? CanBeWon(question.key.position, limits) : Solve(question.key.position, limits);
        lock.lock();

        running_ = Job::None;
        Record(job, question, outcome);
    }
}

} // namespace kelvory
