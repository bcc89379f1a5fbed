// What a turn of the rules costs, without the animation pauses (the scripted
// platform returns from them at once). Each figure is also printed as a
// ratio to the cost of copying the whole board, measured in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <map>

#include "game/Game.h"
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

// Sets up a board outside the timed part, then times one key. The key is
// pressed once first and its effect checked, so a figure always measures
// the move it names.
void TimeKey(benchmark::State& state, const Rows& board, int key, bool carrying, Check check)
{
    GameSession s;
    s.Start(board);
    s.gs().Carrying = carrying;
    s.game.KeyDown(key, 0);
    if (!check(s)) {
        state.SkipWithError("the key did not do what this benchmark measures");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.platform().events.clear();
        s.Start(board);
        s.gs().Carrying = carrying;
        state.ResumeTiming();
        s.game.KeyDown(key, 0);
    }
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
    TimeKey(state, Bottom({".@..................", Floor}), 39, false,
            [](GameSession& s) { return s.gs().PlayerCol == 3; });
}
BENCHMARK(Walk);

void Climb(benchmark::State& state)
{
    TimeKey(state, Bottom({".@h.................", Floor}), 38, false,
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
    TimeKey(state, board, 39, true, [](GameSession& s) {
        return s.gs().PlayerRow == 14 && s.game.Window().At(13, 3).Tag == 'h';
    });
}
BENCHMARK(CarryOffLedge);

// A pick-up: the diskette beside him is lifted onto his head.
void PickUp(benchmark::State& state)
{
    TimeKey(state, Bottom({".@h.................", Floor}), 88, false,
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
    TimeKey(state, board, 88, true, [](GameSession& s) {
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

// Prints the usual table, then each figure as a multiple of the board copy.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                perOperation_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto floor = perOperation_.find("CopyBoard");
        if (floor == perOperation_.end() || floor->second <= 0)
            return;
        std::cout << "\nper operation, as a multiple of copying the whole board:\n";
        for (const auto& [name, time] : perOperation_)
            std::cout << "  " << name << ": " << time / floor->second << "\n";
    }

private:
    std::map<std::string, double> perOperation_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
