// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a turn of the rules costs, without the animation pauses (the scripted
// platform returns from them at once), and how fast the solver searches the
// shipped levels. Each figure is also printed as a ratio to the cost of
// copying the whole board, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "game/Game.h"
#include "solver/Advisor.h"
#include "solver/Solver.h"
#include "solver/WalkPath.h"
#include "support/GameSession.h"

namespace {

using kelvory::test::GameSession;
using Rows = std::vector<std::string>;

Rows Bottom(std::vector<std::string> bottom)
{
    Rows rows(15 - bottom.size(), std::string(20, '.'));
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

const std::string Floor = "bbbbbbbbbbbbbbbd.e.g";

using Check = bool (*)(GameSession&);

// Keys are timed in batches: a batch of games is set up outside the timed
// part, then each presses the key once. One pause of the timer per batch
// instead of one per key keeps the timer's own cost out of a figure of a
// microsecond. The first game's result is checked, so a figure always
// measures the move it names. "per_key" is the time of one key.
constexpr int Batch = 64;

void TimeKey(benchmark::State& state, const Rows& board, int key, bool carrying, Check check)
{
    std::vector<std::unique_ptr<GameSession>> games;
    const auto setUp = [&] {
        for (auto& s : games) {
            s->platform().events.clear();
            s->Start(board);
            s->gs().Carrying = carrying;
        }
    };
    for (int i = 0; i < Batch; ++i)
        games.push_back(std::make_unique<GameSession>());
    setUp();
    games.front()->game.KeyDown(key, 0);
    if (!check(*games.front())) {
        state.SkipWithError("the key did not do what this benchmark measures");
        return;
    }
    setUp();
    for (auto _ : state) {
        for (auto& s : games)
            s->game.KeyDown(key, 0);
        state.PauseTiming();
        setUp();
        state.ResumeTiming();
    }
    state.counters["per_key"] =
        benchmark::Counter(Batch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CopyBoard(benchmark::State& state)
{
    GameSession s;
    s.Start(Bottom({".@..................", Floor}));
    std::array<kelvory::Cell, kelvory::BoardCells> copy{};
    for (auto _ : state) {
        for (int row = 1; row <= kelvory::BoardRows; ++row)
            for (int column = 1; column <= kelvory::BoardColumns; ++column)
                copy[static_cast<std::size_t>((row - 1) * kelvory::BoardColumns + column - 1)] =
                    s.game.Window().At(row, column);
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyBoard);

void Walk(benchmark::State& state)
{
    TimeKey(state, Bottom({".@..................", Floor}), kelvory::KeyRightArrow, false,
            [](GameSession& s) { return s.gs().PlayerCol == 3; });
}
BENCHMARK(Walk);

void Climb(benchmark::State& state)
{
    TimeKey(state, Bottom({".@h.................", Floor}), kelvory::KeyUpArrow, false,
            [](GameSession& s) { return s.gs().PlayerRow == 13 && s.gs().PlayerCol == 3; });
}
BENCHMARK(Climb);

// A stack falls: the technician carries a diskette off a ledge ten rows up
// and both drop to the floor together, cell by cell.
void CarryOffLedge(benchmark::State& state)
{
    Rows board = Bottom({Floor});
    board[2] = ".h..................";
    board[3] = ".@..................";
    board[4] = "bb..................";
    TimeKey(state, board, kelvory::KeyRightArrow, true, [](GameSession& s) {
        return s.gs().PlayerRow == 14 && s.game.Window().At(13, 3).Tag == 'h';
    });
}
BENCHMARK(CarryOffLedge);

// A pick-up: the diskette beside him is lifted onto his head.
void PickUp(benchmark::State& state)
{
    TimeKey(state, Bottom({".@h.................", Floor}), kelvory::KeyX, false,
            [](GameSession& s) { return s.gs().Carrying && s.game.Window().At(13, 2).Tag == 'h'; });
}
BENCHMARK(PickUp);

// The chain: a dropped rival diskette falls onto a frozen computer held by
// three frozen copies of Windows, installs, destroys them and the computer
// falls to the floor.
void FreezeAndInstall(benchmark::State& state)
{
    Rows board = Bottom({Floor});
    board[3] = ".g..................";
    board[4] = ".@..................";
    board[5] = "bb..................";
    board[8] = ".DED................";
    board[9] = "..D.................";
    TimeKey(state, board, kelvory::KeyX, true, [](GameSession& s) {
        return s.game.Window().At(14, 3).Tag == 'j' && s.game.Window().At(9, 2).Tag == 'a';
    });
}
BENCHMARK(FreezeAndInstall);

// A level start: every cell's rules, a few objects falling into place.
void LevelStart(benchmark::State& state)
{
    Rows board = Bottom({"bbbbbbbbbbbbbbbbbbbb"});
    board[0] = "bbbbbbbbbbbbbbbbbbbb";
    board[1] = "b@..d...e....g...h.b";
    board[5] = "b....bbbb....bbbbb.b";
    board[9] = "b..f.d.e...i..m....b";
    for (int row = 1; row < 14; ++row) {
        board[static_cast<std::size_t>(row)][0] = 'b';
        board[static_cast<std::size_t>(row)][19] = 'b';
    }
    // A level start costs many board copies: one pause of the timer per
    // start is small beside it.
    GameSession s;
    for (auto _ : state) {
        state.PauseTiming();
        s.platform().events.clear();
        s.Paint(board);
        state.ResumeTiming();
        s.game.StartLevel();
        s.game.CheckLevelStatus(true);
    }
}
BENCHMARK(LevelStart);

// The position a shipped level (numbered by the benchmark's argument) starts
// at; none, with the benchmark skipped, when it cannot be read.
std::optional<kelvory::Position> ShippedLevelStart(benchmark::State& state)
{
    char name[32];
    std::snprintf(name, sizeof name, "Kvry%04d.lev", static_cast<int>(state.range(0)));
    GameSession s;
    if (!s.StartFile((std::filesystem::path(KELVORY_PROGRAM_DIR) / "RivuRavu01" / name).string())) {
        state.SkipWithError("the shipped level cannot be read");
        return std::nullopt;
    }
    return kelvory::CapturePosition(s.gs(), s.game.Window());
}

// A search on a shipped level, from its start to a proven shortest
// solution. "states" counts the positions the search stored (every distinct
// position for the key-by-key search, the positions where objects changed
// with walking folded in); "bytes_per_state": the memory held per position;
// "bytes_per_key": that over its packed key.
void SolveShippedLevel(benchmark::State& state,
                       kelvory::SolveOutcome (*solve)(const kelvory::Position&, const kelvory::SolveLimits&))
{
    const std::optional<kelvory::Position> start = ShippedLevelStart(state);
    if (!start)
        return;
    kelvory::SolveOutcome outcome;
    for (auto _ : state) {
        outcome = solve(*start, {});
        benchmark::DoNotOptimize(outcome.keys.data());
    }
    if (outcome.result != kelvory::SolveResult::Solved) {
        state.SkipWithError("the level was not solved");
        return;
    }
    state.counters["states"] = static_cast<double>(outcome.states);
    state.counters["length"] = static_cast<double>(outcome.keys.size());
    state.counters["MiB"] = static_cast<double>(outcome.bytes) / (1024.0 * 1024.0);
    state.counters["bytes_per_state"] = static_cast<double>(outcome.bytes) / static_cast<double>(outcome.states);
    state.counters["bytes_per_key"] =
        static_cast<double>(outcome.bytes) / static_cast<double>(outcome.states * outcome.keyBytes);
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(outcome.states), benchmark::Counter::kIsIterationInvariantRate);
}

void SolveLevel(benchmark::State& state)
{
    SolveShippedLevel(state, kelvory::Solve);
}

void SolveLevelByKeys(benchmark::State& state)
{
    SolveShippedLevel(state, kelvory::SolveByKeys);
}
// Registered in main for every level of the shipped folder.

// The dead-end check from a shipped level's start, at the limits the game
// window gives it; an error when it does not decide.
void DecideLevel(benchmark::State& state)
{
    const std::optional<kelvory::Position> start = ShippedLevelStart(state);
    if (!start)
        return;
    kelvory::SolveLimits limits;
    limits.maxStates = 200'000;
    kelvory::SolveOutcome outcome;
    for (auto _ : state) {
        outcome = kelvory::CanBeWon(*start, limits);
        benchmark::DoNotOptimize(outcome.states);
    }
    if (outcome.result != kelvory::SolveResult::Solved) {
        state.SkipWithError("the dead-end check did not decide");
        return;
    }
    state.counters["states"] = static_cast<double>(outcome.states);
}
// Registered in main for every level of the shipped folder.

// Show me's first answer on a shipped level's start, as the window gets it
// from the advisor: the search, then the replay that finds where the way
// next picks up, drops or rides.
void FirstHint(benchmark::State& state)
{
    const std::optional<kelvory::Position> start = ShippedLevelStart(state);
    if (!start)
        return;
    std::optional<kelvory::Advice> advice;
    for (auto _ : state) {
        kelvory::Advisor advisor;
        advisor.ShowMe(*start, {});
        advisor.WaitUntilIdle();
        advice = advisor.TakeShowMeAdvice();
    }
    if (!advice || advice->kind != kelvory::Advice::Kind::Move) {
        state.SkipWithError("Show me found no move");
        return;
    }
    state.counters["keys"] = static_cast<double>(advice->length);
    state.counters["marked"] = advice->next ? 1 : 0;
}
// Registered in main for every level of the shipped folder.

// How soon a search of a wide room stops once asked, after running for the
// benchmark's argument in milliseconds (its tables growing meanwhile), and
// what it held by then. "stop_ms": from the request to Solve's return, its
// memory freed; "bytes_per_state": what it held over the positions found.
void StopWideSearch(benchmark::State& state)
{
    Rows rows(15, "b..................b");
    rows[0] = rows[14] = std::string(20, 'b');
    rows[13] = "bgd.@.be.e...d.d...b";
    GameSession s;
    s.Start(rows);
    const kelvory::Position start = kelvory::CapturePosition(s.gs(), s.game.Window());
    double worstStop = 0;
    kelvory::SolveOutcome outcome;
    for (auto _ : state) {
        std::atomic<bool> cancel{false};
        kelvory::SolveLimits limits;
        limits.maxStates = 100'000'000;
        limits.maxBytes = std::uint64_t{4} << 30;
        limits.cancel = &cancel;
        std::chrono::steady_clock::time_point stopped;
        std::thread search([&] {
            outcome = kelvory::Solve(start, limits);
            stopped = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        const auto asked = std::chrono::steady_clock::now();
        cancel.store(true);
        search.join();
        worstStop = std::max(worstStop, std::chrono::duration<double, std::milli>(stopped - asked).count());
    }
    state.counters["stop_ms"] = worstStop;
    state.counters["states"] = static_cast<double>(outcome.states);
    state.counters["bytes_per_state"] =
        outcome.states ? static_cast<double>(outcome.bytes) / static_cast<double>(outcome.states) : 0;
}
BENCHMARK(StopWideSearch)->Arg(250)->Arg(1000)->Arg(2500)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
// What the mouse's first hover on a position waits for: every cell Ivo can
// walk to from a shipped level's start, found on the game's rules.
void WalkMapOfLevel(benchmark::State& state)
{
    const std::optional<kelvory::Position> start = ShippedLevelStart(state);
    if (!start)
        return;
    for (auto _ : state) {
        const kelvory::WalkMap map(*start);
        benchmark::DoNotOptimize(&map);
    }
}
// Registered in main for every level of the shipped folder.

// Prints the usual table, then each figure as a multiple of the board copy.
// The figures come from what the table reports: the median of the
// repetitions when there are repetitions, the single run otherwise. A key
// counts by its "per_key" time, anything else by its time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single))
                continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            // The first hint is searched on the advisor's thread: its time
            // is the time the player waits.
            // Stopping a search is a latency of its own, in its counters.
            if (name.rfind("StopWideSearch/", 0) == 0)
                continue;
            if (name.rfind("FirstHint/", 0) == 0) {
                hintSeconds_.push_back(run.GetAdjustedRealTime() / UnitsPerSecond(run.time_unit));
                continue;
            }
            const auto perKey = run.counters.find("per_key");
            perOperation_[name] = perKey != run.counters.end() ? perKey->second.value
                                                               : run.GetAdjustedCPUTime() / UnitsPerSecond(run.time_unit);
            const auto rate = run.counters.find("states_per_second");
            if (rate != run.counters.end())
                statesPerSecond_[name] = rate->second.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (!hintSeconds_.empty()) {
            std::sort(hintSeconds_.begin(), hintSeconds_.end());
            std::cout << "\nShow me's first hint from a level's start, over " << hintSeconds_.size()
                      << " level(s): median " << Median(hintSeconds_) * 1e3 << " ms, worst "
                      << hintSeconds_.back() * 1e3 << " ms\n";
        }
        const auto floor = perOperation_.find("CopyBoard");
        if (floor == perOperation_.end() || floor->second <= 0)
            return;
        std::cout << "\nper operation, as a multiple of copying the whole board (" << floor->second * 1e9
                  << " ns):\n";
        for (const auto& [name, seconds] : perOperation_)
            if (statesPerSecond_.count(name) == 0)
                std::cout << "  " << name << ": " << seconds / floor->second << "\n";
        if (statesPerSecond_.empty())
            return;
        std::vector<double> rates;
        for (const auto& [name, rate] : statesPerSecond_)
            rates.push_back(rate);
        std::sort(rates.begin(), rates.end());
        const std::size_t n = rates.size();
        const double median = Median(rates);
        std::cout << "solver, median over " << n << " level(s): " << median / 1e6
                  << " million states per second; one state costs " << 1.0 / median / floor->second
                  << " board copies\n";
    }

private:
    // Of sorted figures.
    static double Median(const std::vector<double>& sorted)
    {
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    static double UnitsPerSecond(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e9;
        case benchmark::kMicrosecond: return 1e6;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1;
        }
        return 1e9;
    }
    std::map<std::string, double> perOperation_;
    std::map<std::string, double> statesPerSecond_;
    std::vector<double> hintSeconds_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (int number = 1; number <= 9999; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Kvry%04d.lev", number);
        if (!std::filesystem::exists(std::filesystem::path(KELVORY_PROGRAM_DIR) / "RivuRavu01" / name))
            break;
        benchmark::RegisterBenchmark("SolveLevel", SolveLevel)->Arg(number)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SolveLevelByKeys", SolveLevelByKeys)->Arg(number)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("DecideLevel", DecideLevel)->Arg(number)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("WalkMapOfLevel", WalkMapOfLevel)->Arg(number)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("FirstHint", FirstHint)
            ->Arg(number)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
