// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "game/Boards.h"
#include "solver/SearchGame.h"
#include "solver/Solver.h"
#include "support/GameSession.h"
#include "support/TwinGates.h"

namespace kelvory::test {
namespace {

const std::string Walls(20, 'b');

using Gate = GateText;

// A game on the board with the level start run, as a loaded level is.
void StartGame(GameSession& s, const std::vector<std::string>& rows, const std::vector<Gate>& gates = {})
{
    s.Paint(rows);
    for (const Gate& gate : gates)
        s.SetGateText(gate.row, gate.column, gate.text);
    s.game.ResetTurnState();
    s.game.StartLevel();
    s.game.CheckLevelStatus(true);
}

struct PlayedOut {
    LevelStatus state;
    int moves; // the Moves counter at the end
};

// Plays keys on the full path, gates answered as playback passes them.
PlayedOut PlayOut(const std::vector<std::string>& rows, const std::vector<Gate>& gates, const std::string& keys)
{
    GameSession s;
    s.game.StayOnCompletedLevel = true;
    StartGame(s, rows, gates);
    s.gs().PlaybackActive = true;
    for (char key : keys)
        s.game.RunTurn(Game::KeyCodeOfLetter(key), 0);
    return {s.game.Status(), s.game.MoveCount()};
}

using Search = SolveOutcome (*)(const Position&, const SolveLimits&);

SolveOutcome SolveBoard(const std::vector<std::string>& rows, const std::vector<Gate>& gates = {},
                        const std::vector<std::string>& answers = {}, Search search = Solve)
{
    GameSession s;
    StartGame(s, rows, gates);
    SolveLimits limits;
    limits.knownAnswers = answers;
    return search(CapturePosition(s.gs(), s.game.Window()), limits);
}

struct SolverCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Gate> gates;
    std::vector<std::string> answers;
    SolveResult result;
    std::size_t length; // keys of a shortest solution
    int moves;          // its moves, as the Moves counter counts them
    const char* needs;  // a key every solution must hold ("" when none)
};

void PrintTo(const SolverCase& c, std::ostream* out)
{
    *out << c.name;
}

// Shortest lengths worked out by hand, move by move, in the comments.
const SolverCase Cases[] = {
    // Through the gate, pick up the diskette, one step, drop it against the
    // computer: e e x e x. The wall over the gate keeps him from climbing it.
    {"QuestionGate",
     Level({"bb..................", "@?.g.ed.............", Walls}),
     {{14, 2, "Magic word?//please"}},
     {},
     SolveResult::Solved,
     5,
     5,
     ""},
    {"QuestionGateWithoutTheAnswer",
     Level({"bb..................", "@?.g.ed.............", Walls}),
     {{14, 2, "Magic word?//please"}},
     {"thank you"},
     SolveResult::Unsolvable,
     0,
     0,
     ""},
    {"MessageGatePasses",
     Level({"bb..................", "@?.g.ed.............", Walls}),
     {{14, 2, "Mind the step"}},
     {"thank you"},
     SolveResult::Solved,
     5,
     5,
     ""},
    // One question, two gates, two answers: each gate opens with its own.
    {"TwinGates", Level(TwinGateBottom), TwinGates, {}, SolveResult::Solved, 7, 7, ""},
    {"TwinGatesWithBothAnswers", Level(TwinGateBottom), TwinGates, {"Alpha", "beta"}, SolveResult::Solved, 7, 7, ""},
    {"TwinGatesWithTheFirstAnswerOnly", Level(TwinGateBottom), TwinGates, {"alpha"}, SolveResult::Unsolvable, 0, 0,
     ""},
    // The diskette lies walled in: nothing he can do reaches it.
    {"SealedDiskette",
     Level({".........b..........", "@....de.bgb.........", Walls}),
     {},
     {},
     SolveResult::Unsolvable,
     0,
     0,
     ""},
    // Lifting the mouse sends it into the two-deep pit (x); he walks on,
    // drops onto it (e e e), climbs out (n), lifts the diskette (x), one
    // step (e) and drops it against the computer (x). Without the mouse he
    // would be stuck in the pit.
    {"MouseFillsThePit",
     Level({"@m...g.ed...........", "bbb.bbbbbbbbbbbbbbbb", "bbb.bbbbbbbbbbbbbbbb"}),
     {},
     {},
     SolveResult::Solved,
     8,
     8,
     "x"},
    // The shaft lifts him onto the ledge (n); two steps (e e), lift the
    // diskette (x), four steps to the edge (e e e e), drop it to fall
    // against the computer below (x).
    {"ElevatorRide",
     Level({"....g...............", ".cbbbbbb............", ".c..................", ".@.......ed.........",
            Walls}),
     {},
     {},
     SolveResult::Solved,
     9,
     9,
     "n"},
    // Lift the diskette (x), turn round (w), drop it beside the frozen
    // computer (x): three keys, but the turn on the spot is no move.
    {"TurnAroundIsAKeyButNoMove",
     Level({"DE.@g...............", Walls}),
     {},
     {},
     SolveResult::Solved,
     3,
     2,
     "w"},
};

class SolverBoards : public testing::TestWithParam<SolverCase> {};

TEST_P(SolverBoards, FindTheShortestSolutionOrProveThereIsNone)
{
    const SolverCase& c = GetParam();
    const SolveOutcome outcome = SolveBoard(c.rows, c.gates, c.answers);
    ASSERT_EQ(outcome.result, c.result) << SolveResultName(outcome.result) << " " << outcome.keys;
    EXPECT_GT(outcome.states, 0u);
    const SolveOutcome decided = SolveBoard(c.rows, c.gates, c.answers, CanBeWon);
    EXPECT_EQ(decided.result, c.result) << "the yes/no check";
    EXPECT_EQ(decided.keys, "") << "the yes/no check gives no solution";
    const SolveOutcome walks = SolveBoard(c.rows, c.gates, c.answers, SolveByWalks);
    EXPECT_EQ(walks.result, c.result) << "walking folded in";
    EXPECT_EQ(walks.keys.size(), outcome.keys.size()) << walks.keys;
    if (c.result == SolveResult::Solved) {
        EXPECT_EQ(PlayOut(c.rows, c.gates, walks.keys).state, LevelStatus::Completed) << walks.keys;
    }
    if (c.result != SolveResult::Solved)
        return;
    EXPECT_EQ(outcome.keys.size(), c.length) << outcome.keys;
    EXPECT_EQ(outcome.moves, c.moves) << outcome.keys;
    if (*c.needs) {
        EXPECT_NE(outcome.keys.find_first_of(c.needs), std::string::npos) << outcome.keys;
    }
    const PlayedOut played = PlayOut(c.rows, c.gates, outcome.keys);
    EXPECT_EQ(played.state, LevelStatus::Completed) << outcome.keys;
    EXPECT_EQ(outcome.moves, played.moves) << "counted as the game counts " << outcome.keys;
}

INSTANTIATE_TEST_SUITE_P(Solver, SolverBoards, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<SolverCase>& param) { return param.param.name; });

TEST(Solver, StopsAtItsStateLimitAndStartsFromAnyPosition)
{
    const SolverCase& ride = Cases[8];
    ASSERT_STREQ(ride.name, "ElevatorRide");
    GameSession s;
    StartGame(s, ride.rows);
    // No room at all, not even for the start, is a search given up too.
    for (const std::uint64_t limit : {5u, 0u}) {
        SolveLimits tight;
        tight.maxStates = limit;
        const SolveOutcome gaveUp = Solve(CapturePosition(s.gs(), s.game.Window()), tight);
        EXPECT_EQ(gaveUp.result, SolveResult::GaveUp) << "limit " << limit;
        EXPECT_LE(gaveUp.states, limit);
    }

    // After the ride and two steps, six keys are left.
    s.Press({Up, Right, Right});
    const SolveOutcome rest = Solve(CapturePosition(s.gs(), s.game.Window()));
    ASSERT_EQ(rest.result, SolveResult::Solved);
    EXPECT_EQ(rest.keys.size(), 6u) << rest.keys;
    EXPECT_EQ(rest.moves, 6);

    std::atomic<bool> cancel{true};
    SolveLimits cancelled;
    cancelled.cancel = &cancel;
    EXPECT_EQ(Solve(CapturePosition(s.gs(), s.game.Window()), cancelled).result, SolveResult::Cancelled);
}

// Every shipped level: walking folded in finds a solution as short as the
// solver's, one that wins when played, in fewer positions kept; the yes/no
// check decides the start within the dead-end warning's limit.
TEST(Solver, WalksAgreeWithItOnTheShippedLevels)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(KELVORY_PROGRAM_DIR) / "RivuRavu01"))
        if (entry.path().extension() == ".lev")
            levels.push_back(entry.path());
    ASSERT_FALSE(levels.empty()) << "no shipped levels found";
    std::sort(levels.begin(), levels.end());
    for (const fs::path& level : levels) {
        const std::string name = level.filename().string();
        GameSession s;
        ASSERT_TRUE(s.StartFile(level.string())) << name;
        const Position start = CapturePosition(s.gs(), s.game.Window());
        const SolveOutcome walks = SolveByWalks(start);
        const SolveOutcome keys = Solve(start);
        ASSERT_EQ(walks.result, SolveResult::Solved) << name;
        ASSERT_EQ(keys.result, SolveResult::Solved) << name;
        EXPECT_EQ(walks.keys.size(), keys.keys.size()) << name << "\nwalks: " << walks.keys << "\nkeys: " << keys.keys;
        EXPECT_LT(walks.states, keys.states) << name;

        s.game.StayOnCompletedLevel = true;
        for (const char key : walks.keys) {
            s.gs().PlaybackActive = true; // gates pass as the solver answers them
            s.game.RunTurn(Game::KeyCodeOfLetter(key), 0);
        }
        EXPECT_EQ(s.game.Status(), LevelStatus::Completed) << name << " " << walks.keys;
        EXPECT_EQ(s.game.MoveCount(), walks.moves) << name;

        SolveLimits deadEnd;
        deadEnd.maxStates = 200'000;
        EXPECT_EQ(CanBeWon(start, deadEnd).result, SolveResult::Solved) << name;
    }
}

// A wide room whose search runs for millions of positions: each limit,
// alone, ends it, and the outcome names the one it hit. The memory a search
// holds never passes its budget, the growth of a table included.
struct LimitCase {
    const char* name;
    std::uint64_t maxStates;
    double seconds;
    std::uint64_t maxBytes;
    SolveLimit hit;
};

const LimitCase LimitCases[] = {
    {"States", 5'000, 0, 0, SolveLimit::States},
    {"Seconds", 100'000'000, 0.2, 0, SolveLimit::Seconds},
    {"Memory", 100'000'000, 0, 24u << 20, SolveLimit::Memory},
    {"MemoryBeforeStates", 100'000'000, 0, 3u << 20, SolveLimit::Memory},
};

class SolverLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(SolverLimits, EachLimitEndsTheSearchAndIsNamed)
{
    const LimitCase& limit = GetParam();
    std::vector<std::string> rows(15, "b..................b");
    rows[0] = rows[14] = Walls;
    rows[13] = "bgd.@.be.e...d.d...b";
    GameSession s;
    StartGame(s, rows);
    SolveLimits limits;
    limits.maxStates = limit.maxStates;
    limits.seconds = limit.seconds;
    limits.maxBytes = limit.maxBytes;
    const SolveOutcome outcome = Solve(CapturePosition(s.gs(), s.game.Window()), limits);
    EXPECT_EQ(outcome.result, SolveResult::GaveUp);
    EXPECT_EQ(outcome.limit, limit.hit);
    EXPECT_GT(outcome.states, 0u);
    EXPECT_LE(outcome.states, limit.maxStates);
    if (limit.maxBytes > 0) {
        EXPECT_LE(outcome.bytes, limit.maxBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, SolverLimits, testing::ValuesIn(LimitCases),
                         [](const testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

// The lean path must be the full path with its bookkeeping switched off:
// both play the same random keys, and every board, facing, carrying flag
// and level state must agree after every key.
void ComparePaths(GameSession& full, std::mt19937& random, int keys, const std::string& where)
{
    full.game.StayOnCompletedLevel = true;
    full.gs().PlaybackActive = true; // gates pass as the solver answers them
    SearchGame lean;
    lean.Load(CapturePosition(full.gs(), full.game.Window()));
    ASSERT_EQ(lean.Rules().Status(), full.game.Status()) << where;
    std::string played;
    for (int k = 0; k < keys && full.game.Status() == LevelStatus::Playing; ++k) {
        const char letter = MoveLetters[random() % MoveCount];
        played += letter;
        full.game.RunTurn(Game::KeyCodeOfLetter(letter), 0);
        full.gs().PlaybackActive = true;
        lean.Press(letter);
        ASSERT_EQ(BoardRows(lean.State(), lean.Rules().Window()), full.Board()) << where << " after " << played;
        ASSERT_EQ(lean.State().Facing, full.gs().Facing) << where << " after " << played;
        ASSERT_EQ(lean.State().Carrying, full.gs().Carrying) << where << " after " << played;
        ASSERT_EQ(lean.State().PlayerRow, full.gs().PlayerRow) << where << " after " << played;
        ASSERT_EQ(lean.Rules().Status(), full.game.Status()) << where << " after " << played;
    }
}

TEST(LeanPath, AgreesWithTheFullPathOnRandomBoards)
{
    std::mt19937 random(20261212);
    // Mostly open space, with every kind of object and floor.
    const std::string pool = "aaaaaaaaaaaaaabbbbbcddefgghimnnDE?";
    for (int board = 0; board < 150; ++board) {
        std::vector<std::string> rows(15, std::string(20, '.'));
        std::vector<Gate> gates;
        for (int row = 0; row < 15; ++row)
            for (int column = 0; column < 20; ++column) {
                const char c = pool[random() % pool.size()];
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = c == 'a' ? '.' : c;
                if (c == '?')
                    gates.push_back({row + 1, column + 1, random() % 2 ? "Note" : "Word?//yes"});
            }
        rows[random() % 15][random() % 20] = '@';
        GameSession full;
        StartGame(full, rows, gates);
        ComparePaths(full, random, 200, "random board " + std::to_string(board));
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(LeanPath, AgreesWithTheFullPathOnTheShippedLevels)
{
    namespace fs = std::filesystem;
    std::mt19937 random(42);
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KELVORY_PROGRAM_DIR) / "RivuRavu01")) {
        if (entry.path().extension() != ".lev")
            continue;
        for (int round = 0; round < 4; ++round) {
            GameSession full;
            ASSERT_TRUE(full.StartFile(entry.path().string())) << entry.path();
            ComparePaths(full, random, 300, entry.path().filename().string());
            if (testing::Test::HasFatalFailure())
                return;
        }
        ++levels;
    }
    EXPECT_GT(levels, 0) << "no shipped levels found";
}

} // namespace
} // namespace kelvory::test
