// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game window is told about the position in play: whether it can
// still be won (the quiet dead-end warning) and, when the player asks, Show
// me's next move. One worker thread searches for both, one search at a time.
// The window tells the advisor every new position and polls it from its
// timer; it never waits for a search, and replacing one only asks it to stop.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "solver/HintStep.h"
#include "solver/Solver.h"

namespace kelvory {

// What Show me tells the player from a search's outcome.
struct Advice {
    enum class Kind { Move, Lost, Won, Unknown } kind = Advice::Kind::Unknown;
    char move = 0;          // the next key of a shortest solution: e w n s x
    std::size_t length = 0; // keys left on that solution
    int moves = 0;          // its moves left, as the Moves counter counts them
    std::string keys;       // the whole of that solution, for a replay
    // Show me's: where that solution next picks up, drops or rides.
    std::optional<HintStep> next;
};
Advice AdviceFrom(const SolveOutcome& outcome);

// What is known of the latest position told.
enum class Verdict {
    None,     // no position: no level in play
    Pending,  // waiting for the keys to pause, or being searched
    Winnable,
    Lost,
    Unknown,  // the check ran out of room
};

class Advisor {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Auto-repeat sends a key every few hundredths of a second: a position
    // is checked once the keys have paused this long.
    static constexpr std::chrono::milliseconds Debounce{100};

    // The clock tells when keys paused; tests give one they move by hand.
    explicit Advisor(Clock clock = [] { return std::chrono::steady_clock::now(); });
    // Stops a search still running; the worker ends on its own, without
    // the caller waiting for it.
    ~Advisor();
    Advisor(const Advisor&) = delete;
    Advisor& operator=(const Advisor&) = delete;

    // The dead-end check: the position after a key, and how far a check of
    // it may search. The same position again changes nothing; a new one
    // stops the check of the old, whose verdict never stands for the new.
    void PositionChanged(const Position& position, const SolveLimits& limits);
    // No level in play: nothing to check.
    void NoPosition();
    Verdict DeadEndVerdict() const;

    // Show me: a search of the position at its own limits, at once and
    // ahead of the dead-end check. Asked until its advice is taken or it is
    // stopped; a stopped search's advice is never given.
    void ShowMe(const Position& position, const SolveLimits& limits);
    void StopShowMe();
    bool ShowMeRunning() const;
    // Positions Show me's search has found so far.
    std::uint64_t ShowMeProgress() const;
    // Once found: the advice, given once, with where the solution next
    // picks up, drops or rides.
    std::optional<Advice> TakeShowMeAdvice();

    // From the window's timer: a position the keys have left alone for the
    // debounce is handed to the worker.
    void Poll();
    // Something is still to come: a dead-end verdict or Show me's advice.
    bool Busy() const;

    // For tests: how many searches have started; wait until that many
    // have, or until no search runs and none is due.
    std::uint64_t SearchesStarted() const;
    void WaitUntilStarted(std::uint64_t searches);
    void WaitUntilIdle();

private:
    // Verdicts hold for a position under the passwords the player knows.
    struct MemoKey {
        Position position;
        std::vector<std::string> knownAnswers;
        auto operator<=>(const MemoKey&) const = default;
    };
    struct Question {
        MemoKey key;
        SolveLimits limits;
        std::uint64_t number = 0; // counts the questions of its kind
    };
    enum class Job { None, DeadEnd, ShowMe };

    // What the worker thread uses: shared with it, so that the advisor can
    // go while a search still runs, and the worker ends on its own.
    struct Core;
    std::shared_ptr<Core> core_;
    std::thread worker_;
};

} // namespace kelvory
