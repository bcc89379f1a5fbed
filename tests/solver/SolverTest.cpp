// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <tuple>
#include <utility>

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
                        const std::vector<std::string>& answers = {}, Search search = SolveByKeys)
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
    const SolveOutcome walks = SolveBoard(c.rows, c.gates, c.answers, Solve);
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

// Keys that lose the level at once are counted, not kept: a diskette
// dropped against the boxed computer before its Windows (walled off here)
// loses; beside a frozen pair the same drop installs, and nothing loses.
TEST(Solver, CountsTheKeysThatLoseTheLevel)
{
    const SolveOutcome walledOff = SolveBoard(Level({"........bbb.........", "@g..e...bdb.........", Walls}));
    EXPECT_EQ(walledOff.result, SolveResult::Unsolvable);
    EXPECT_GT(walledOff.lost, 0u);
    EXPECT_LT(walledOff.lost, walledOff.expanded * 5) << "only some keys lose";

    const SolveOutcome frozen = SolveBoard(Level({"....................", "@g..DE..............", Walls}));
    ASSERT_EQ(frozen.result, SolveResult::Solved);
    EXPECT_EQ(frozen.lost, 0u);
}

// Each search: a limit below what the level needs (the search by walks
// needs a kept position besides the start here), or no room at all, not
// even for the start, is a search given up; from a later position it finds
// the rest; asked to stop, it stops.
struct StopCase {
    const char* name;
    Search search;
    std::uint64_t tooFew;
};

const StopCase StopCases[] = {{"ByKeys", SolveByKeys, 5}, {"ByWalks", Solve, 1}};

class SolverStops : public testing::TestWithParam<StopCase> {};

TEST_P(SolverStops, AtItsStateLimitAndStartsFromAnyPosition)
{
    const StopCase& c = GetParam();
    const SolverCase& ride = Cases[8];
    ASSERT_STREQ(ride.name, "ElevatorRide");
    GameSession s;
    StartGame(s, ride.rows);
    for (const std::uint64_t limit : {c.tooFew, std::uint64_t{0}}) {
        SolveLimits tight;
        tight.maxStates = limit;
        const SolveOutcome gaveUp = c.search(CapturePosition(s.gs(), s.game.Window()), tight);
        EXPECT_EQ(gaveUp.result, SolveResult::GaveUp) << "limit " << limit;
        EXPECT_EQ(gaveUp.limit, SolveLimit::States) << "limit " << limit;
        EXPECT_LE(gaveUp.states, limit);
    }

    // After the ride and two steps, six keys are left.
    s.Press({Up, Right, Right});
    const SolveOutcome rest = c.search(CapturePosition(s.gs(), s.game.Window()), {});
    ASSERT_EQ(rest.result, SolveResult::Solved);
    EXPECT_EQ(rest.keys.size(), 6u) << rest.keys;
    EXPECT_EQ(rest.moves, 6);

    std::atomic<bool> cancel{true};
    SolveLimits cancelled;
    cancelled.cancel = &cancel;
    EXPECT_EQ(c.search(CapturePosition(s.gs(), s.game.Window()), cancelled).result, SolveResult::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Solver, SolverStops, testing::ValuesIn(StopCases),
                         [](const testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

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
        // Within the room the command line's solve is given to decide them.
        SolveLimits room;
        room.maxStates = 200'000;
        const SolveOutcome walks = Solve(start, room);
        const SolveOutcome keys = SolveByKeys(start);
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
    Search search = SolveByKeys;
};

const LimitCase LimitCases[] = {
    {"States", 5'000, 0, 0, SolveLimit::States},
    {"Seconds", 100'000'000, 0.2, 0, SolveLimit::Seconds},
    {"Memory", 100'000'000, 0, 24u << 20, SolveLimit::Memory},
    {"MemoryBeforeStates", 100'000'000, 0, 3u << 20, SolveLimit::Memory},
    {"StatesByWalks", 5'000, 0, 0, SolveLimit::States, Solve},
    {"SecondsByWalks", 100'000'000, 0.2, 0, SolveLimit::Seconds, Solve},
    {"MemoryByWalks", 100'000'000, 0, 3u << 20, SolveLimit::Memory, Solve},
};

std::vector<std::string> WideRoom()
{
    std::vector<std::string> rows(15, "b..................b");
    rows[0] = rows[14] = Walls;
    rows[13] = "bgd.@.be.e...d.d...b";
    return rows;
}

class SolverLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(SolverLimits, EachLimitEndsTheSearchAndIsNamed)
{
    const LimitCase& limit = GetParam();
    GameSession s;
    StartGame(s, WideRoom());
    SolveLimits limits;
    limits.maxStates = limit.maxStates;
    limits.seconds = limit.seconds;
    limits.maxBytes = limit.maxBytes;
    const SolveOutcome outcome = limit.search(CapturePosition(s.gs(), s.game.Window()), limits);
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

// A large search keeps a position in at most twice its packed key: the
// store, the table and the unused end of both counted.
TEST(Solver, HoldsAPositionInAtMostTwiceItsKey)
{
    GameSession s;
    StartGame(s, WideRoom());
    SolveLimits limits;
    limits.maxStates = 1'000'000;
    const SolveOutcome outcome = SolveByKeys(CapturePosition(s.gs(), s.game.Window()), limits);
    ASSERT_EQ(outcome.limit, SolveLimit::States);
    ASSERT_GT(outcome.keyBytes, 0u);
    EXPECT_LE(outcome.bytes, 2 * outcome.states * outcome.keyBytes)
        << outcome.bytes << " bytes for " << outcome.states << " positions of " << outcome.keyBytes << " bytes";
}

// The board the lean path's rules play on, as the search reads it, row by
// row: each cell's code followed by F or N for its frozen bit.
std::vector<std::string> RulesBoard(const SearchGame& lean)
{
    std::vector<std::string> rows(kelvory::BoardRows);
    for (int index = 0; index < BoardCells; ++index) {
        std::string& row = rows[static_cast<std::size_t>(index / BoardColumns)];
        row += lean.CodeAt(index);
        row += lean.FrozenAt(index) ? 'F' : 'N';
    }
    return rows;
}

std::vector<std::string> RulesBoard(const GameState& gs, const BoardWindow& window)
{
    std::vector<std::string> rows(kelvory::BoardRows);
    for (int row = 1; row <= kelvory::BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            rows[static_cast<std::size_t>(row - 1)] += window.At(row, column).Tag;
            rows[static_cast<std::size_t>(row - 1)] += IsFrozen(gs, window.At(row, column)) ? 'F' : 'N';
        }
    return rows;
}

// Everything of a turn besides the cells, comparable.
auto Situation(const Game::TurnSnapshot& s)
{
    return std::tuple(s.levelState, s.playerRow, s.playerColumn, s.carrying, s.facingEast, s.counts.boxed,
                      s.counts.frozen, s.counts.rivalComputers, s.counts.windows, s.counts.diskettes);
}

// The search's game and the player's game must hold the same after a key:
// the rules' board cell by cell, the window painted from it, the technician
// and his situation, the counters and the level state.
void ExpectSameGame(SearchGame& lean, GameSession& full, const std::string& where)
{
    ASSERT_EQ(RulesBoard(lean), RulesBoard(full.gs(), full.game.Window())) << where;
    ASSERT_EQ(BoardRows(lean.State(), lean.Rules().Window()), full.Board()) << where;
    ASSERT_EQ(lean.State().Facing, full.gs().Facing) << where;
    ASSERT_EQ(Situation(lean.Rules().Snapshot()), Situation(full.game.Snapshot())) << where;
}

// One key on both games. The lean game plays it twice: the first time is
// taken back with Restore, which must bring back the board and the
// situation before the key exactly, as a search relies on.
void PressOnBoth(SearchGame& lean, GameSession& full, char letter, const std::string& where)
{
    full.game.RunTurn(Game::KeyCodeOfLetter(letter), 0);
    full.gs().PlaybackActive = true;
    if (lean.Rules().UsesLeanPath()) {
        const Game::TurnSnapshot before = lean.Rules().Snapshot();
        const std::vector<std::string> board = RulesBoard(lean);
        lean.Press(letter);
        lean.Rules().Restore(before);
        ASSERT_EQ(RulesBoard(lean), board) << where << ": taken back";
        ASSERT_EQ(Situation(lean.Rules().Snapshot()), Situation(before)) << where << ": taken back";
    }
    lean.Press(letter);
    ExpectSameGame(lean, full, where);
}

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
        PressOnBoth(lean, full, letter, where + " after " + played);
        if (testing::Test::HasFatalFailure())
            return;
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

// Each rule on a small board, with keys that set it going.
struct RuleCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Gate> gates;
    std::string keys;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.name;
}

const RuleCase RuleCases[] = {
    // Through the gate, lift the diskette, a step, drop it by the computer.
    {"QuestionGate", Level({"bb..................", "@?.g.ed.............", Walls}), {{14, 2, "Magic word?//please"}},
     "eexex"},
    {"MessageGate",
     Level({"bb..................", "@?.g.ed.............", Walls}),
     {{14, 2, "Mind the step"}},
     "eexex"},
    // Lifted, the mouse runs into the pit; he walks over it and climbs out.
    {"MouseRunsAway", Level({"@m...g.ed...........", "bbb.bbbbbbbbbbbbbbbb", "bbb.bbbbbbbbbbbbbbbb"}), {}, "xeeenxex"},
    {"ElevatorRide",
     Level({"....g...............", ".cbbbbbb............", ".c..................", ".@.......ed.........", Walls}),
     {},
     "neexeeeex"},
    // The diskette installs the rival system: the computer, frozen-looking
    // while it installs, destroys the copy under it and falls into its hole.
    {"InstallingComputerFalls", Level({"@g.e................", "bbbdbbbbbbbbbbbd.e.g"}), {}, "xex"},
    // A computer held in mid air only by frozen copies: once it installs it
    // destroys them and falls by itself, nothing under it having moved.
    {"FrozenComputerInstallsInMidAir",
     Level({"@g..................", "bbbb................", "....DED.............", "....................",
            Floor}),
     {},
     "xeeeex"},
    {"PirateCopiesWindows", Level({"@f.d................", Floor}), {}, "xex"},
    {"WormSpoilsTheDiskette", Level({"@i.g................", Floor}), {}, "xex"},
    {"CopyAndComputerFreeze", Level({"@d.e................", Floor}), {}, "xex"},
    // The false floor breaks when he steps off it; back, he falls through.
    {"FalseFloorBreaks", Level({"@...................", "nbbbbbbbbbbbbbbd.e.g"}), {}, "ewwe"},
};

// The case's board on the full path and, from the same position, on the lean one.
void StartBoth(GameSession& full, SearchGame& lean, const RuleCase& c)
{
    StartGame(full, c.rows, c.gates);
    full.game.StayOnCompletedLevel = true;
    full.gs().PlaybackActive = true; // gates pass as the solver answers them
    lean.Load(CapturePosition(full.gs(), full.game.Window()));
}

class LeanPathRules : public testing::TestWithParam<RuleCase> {};

TEST_P(LeanPathRules, AgreeWithTheFullPathKeyByKey)
{
    const RuleCase& c = GetParam();
    GameSession full;
    SearchGame lean;
    StartBoth(full, lean, c);
    ExpectSameGame(lean, full, "at the start");
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
        // A key that changes nothing would test nothing.
        const auto played = [&] { return std::pair(RulesBoard(full.gs(), full.game.Window()), full.gs().Facing); };
        const auto before = played();
        PressOnBoth(lean, full, c.keys[k], "after " + c.keys.substr(0, k + 1));
        if (HasFatalFailure())
            return;
        EXPECT_NE(played(), before) << "key " << k + 1 << " did nothing";
    }
}

// A game may leave the lean path and come back to it (the solver counts the
// moves of its solution on the full path): the board goes with it both ways.
TEST_P(LeanPathRules, CarryTheBoardAcrossASwitchOfPath)
{
    const RuleCase& c = GetParam();
    GameSession full;
    SearchGame lean;
    StartBoth(full, lean, c);
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
        // The middle third of the keys on the full path.
        lean.Rules().UseLeanPath(k < c.keys.size() / 3 || k >= 2 * c.keys.size() / 3);
        PressOnBoth(lean, full, c.keys[k], "after " + c.keys.substr(0, k + 1));
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(LeanPath, LeanPathRules, testing::ValuesIn(RuleCases),
                         [](const testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

} // namespace
} // namespace kelvory::test
