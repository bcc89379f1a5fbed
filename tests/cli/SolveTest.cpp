// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli solve: its JSON line, its exit statuses, and solutions that
// the play command confirms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "support/Cli.h"
#include "support/TempFolder.h"
#include "support/TestLevel.h"
#include "support/TwinGates.h"

namespace kelvory::test {
namespace {

namespace fs = std::filesystem;

struct SolveFolder {
    TempFolder folder;

    fs::path Write(int number, const std::vector<std::string>& bottom, std::vector<GateText> gates = {})
    {
        return WriteTestLevel({.programFolder = folder.Path(), .levelFolder = "Levels", .number = number,
                               .rows = BottomRows(bottom), .gates = std::move(gates)});
    }
};

// Lift the diskette, one step, drop it beside the frozen computer: three
// keys, and no shorter way.
const std::vector<std::string> FourKeys = {"....................", "@g.ED...............", "bbbbbbbbbbbbbbbbbbbb"};
// The same behind a question gate he cannot climb over.
const std::vector<std::string> BehindAGate = {"b...................", "@?g.ED..............", "bbbbbbbbbbbbbbbbbbbb"};
// An open room: its search runs through millions of positions.
const std::vector<std::string> OpenRoom = {"bgd.@.be.e...d.d...b", "bbbbbbbbbbbbbbbbbbbb"};
// The diskette lies walled in.
const std::vector<std::string> Sealed = {"........b...........", "@...ED.bgb..........", "bbbbbbbbbbbbbbbbbbbb"};

std::string Field(const std::string& json, const std::string& name)
{
    const std::regex pattern("\"" + name + R"(": ("[^"]*"|[0-9.e+-]+))");
    std::smatch match;
    if (!std::regex_search(json, match, pattern))
        return "(none)";
    std::string value = match[1];
    if (!value.empty() && value.front() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

TEST(CliSolve, PrintsAShortestSolutionThatPlayConfirms)
{
    SolveFolder level;
    const fs::path file = level.Write(3, FourKeys);
    const CliResult result = RunCli("solve " + Quoted(file), level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Field(result.out, "result"), "solved") << result.out;
    const std::string keys = Field(result.out, "keys");
    EXPECT_EQ(keys.size(), 3u) << result.out;
    EXPECT_EQ(Field(result.out, "length"), "3");
    EXPECT_NE(Field(result.out, "states"), "(none)");
    EXPECT_NE(Field(result.out, "seconds"), "(none)");
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << "one JSON line";

    const CliResult played = RunCli("play " + Quoted(file) + " --keys " + keys, level.folder);
    EXPECT_NE(played.out.find(R"("levelState":2)"), std::string::npos) << played.out;
}

// Two gates ask the same question and want different answers: each opens
// with its own, and play confirms the keys with the answers typed in turn.
TEST(CliSolve, AnswersEachGateWithItsOwnAnswer)
{
    SolveFolder level;
    const fs::path file = level.Write(3, TwinGateBottom, TwinGates);
    const CliResult result = RunCli("solve " + Quoted(file), level.folder);
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(Field(result.out, "keys"), TwinGateKeys) << result.out;
    EXPECT_EQ(Field(result.out, "length"), "7");
    EXPECT_EQ(Field(result.out, "moves"), "7");

    const CliResult played =
        RunCli("play " + Quoted(file) + " --keys " + TwinGateKeys + " --answer alpha --answer beta", level.folder);
    EXPECT_NE(played.out.find(R"("levelState":2,"moves":7,)"), std::string::npos) << played.out;
}

// solve's moves are those the Moves counter shows once play has pressed its
// keys: a turn on the spot is a key but no move. Gates are jumped in play,
// as solve opens them with the level's own answers.
TEST(CliSolve, CountsMovesAsPlayShowsThemOnEveryShippedLevel)
{
    TempFolder scratch;
    std::vector<fs::path> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(KELVORY_PROGRAM_DIR) / "RivuRavu01"))
        if (entry.path().extension() == ".lev")
            levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    ASSERT_FALSE(levels.empty()) << "no shipped levels found";
    int turning = 0;
    const std::regex playedMoves(R"("levelState":2,"moves":([0-9]+),)");
    for (const fs::path& file : levels) {
        const CliResult solved = RunCli("solve " + Quoted(file), scratch);
        ASSERT_EQ(solved.status, 0) << file << solved.out << solved.err;
        const std::string keys = Field(solved.out, "keys");
        const CliResult played =
            RunCli("play " + Quoted(file) + " --keys " + keys + " --setting 'Passwords=Jump past'", scratch);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(played.out, match, playedMoves)) << file << played.out;
        EXPECT_EQ(Field(solved.out, "moves"), match[1].str()) << file << " " << keys;
        turning += std::stoi(match[1].str()) < static_cast<int>(keys.size()) ? 1 : 0;
    }
    EXPECT_GT(turning, 0) << "some shipped solution turns on the spot";
}

// The two searches agree on the shortest length, and both solutions win
// when played; walking folded in (the default) keeps fewer positions than
// the search that keeps every position a key reaches.
TEST(CliSolve, BothSearchesFindTheSameShortestLength)
{
    TempFolder scratch;
    const fs::path file = fs::path(KELVORY_PROGRAM_DIR) / "RivuRavu01" / "Kvry0002.lev";
    std::vector<std::string> lines;
    for (const char* search : {"", " --search walks", " --search keys"}) {
        const CliResult solved = RunCli("solve " + Quoted(file) + search, scratch);
        ASSERT_EQ(solved.status, 0) << search << solved.out << solved.err;
        const CliResult played = RunCli("play " + Quoted(file) + " --keys " + Field(solved.out, "keys"), scratch);
        EXPECT_NE(played.out.find(R"("levelState":2)"), std::string::npos) << search << played.out;
        lines.push_back(solved.out);
    }
    EXPECT_EQ(Field(lines[0], "keys"), Field(lines[1], "keys")) << "walks is the default";
    EXPECT_EQ(Field(lines[0], "states"), Field(lines[1], "states"));
    EXPECT_EQ(Field(lines[1], "length"), Field(lines[2], "length"));
    EXPECT_LT(std::stoull(Field(lines[1], "states")), std::stoull(Field(lines[2], "states")));
}

// --rec writes the solution as the game writes a recording: verify plays
// it back; nothing is written without a solution or where no file can be.
TEST(CliSolve, WritesTheSolutionAsARecordingThatVerifyPlaysBack)
{
    SolveFolder level;
    const fs::path file = level.Write(3, FourKeys);
    const fs::path recording = file.parent_path() / "Kvry0003.rec";
    const CliResult result = RunCli("solve " + Quoted(file) + " --rec " + Quoted(recording), level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(recording), "Test level\r\n" + Field(result.out, "keys") + "\r\n");
    const CliResult verified = RunCli("verify " + Quoted(file.parent_path()), level.folder);
    EXPECT_EQ(verified.status, 0) << verified.out;

    const fs::path sealed = level.Write(4, Sealed);
    EXPECT_EQ(RunCli("solve " + Quoted(sealed) + " --rec " + Quoted(sealed.parent_path() / "Kvry0004.rec"),
                     level.folder)
                  .status,
              3);
    EXPECT_FALSE(fs::exists(sealed.parent_path() / "Kvry0004.rec"));

    const CliResult unwritable =
        RunCli("solve " + Quoted(file) + " --rec " + Quoted(level.folder.Path() / "missing" / "x.rec"), level.folder);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("cannot be written"), std::string::npos) << unwritable.err;
}

TEST(CliSolve, StartsFromASavedGame)
{
    SolveFolder level;
    const fs::path file = level.Write(3, FourKeys);
    const fs::path saved = level.folder.Path() / "Levels" / "Kvry0003.sav";
    ASSERT_EQ(RunCli("play " + Quoted(file) + " --keys xe --save " + Quoted(saved), level.folder).status, 0);
    const CliResult result = RunCli("solve " + Quoted(saved), level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Field(result.out, "length"), "1") << result.out;
}

struct ExitCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<GateText> gates;
    std::string options;
    int status;
    std::string result; // "" when no JSON line is printed
};

void PrintTo(const ExitCase& c, std::ostream* out)
{
    *out << c.name;
}

const ExitCase ExitCases[] = {
    {"GateWithTheLevelsAnswer", BehindAGate, {{14, 2, "Word?//open up"}}, "", 0, "solved"},
    {"GateWithTheGivenAnswer", BehindAGate, {{14, 2, "Word?//open up"}}, " --answer Open-Up", 0, "solved"},
    {"GateWithAWrongAnswer", BehindAGate, {{14, 2, "Word?//open up"}}, " --answer shut", 3, "unsolvable"},
    {"NoWayToTheDiskette", Sealed, {}, "", 3, "unsolvable"},
    {"StateLimit", FourKeys, {}, " --max-states 2", 4, "gave-up"},
    {"MemoryLimit", OpenRoom, {}, " --max-memory 16", 4, "gave-up"},
    {"BadMemoryLimit", FourKeys, {}, " --max-memory 1.5", 2, ""},
    {"UnknownOption", FourKeys, {}, " --fast", 2, ""},
    {"BadStateLimit", FourKeys, {}, " --max-states lots", 2, ""},
    {"BadSeconds", FourKeys, {}, " --seconds -1", 2, ""},
    {"StateLimitOfTheKeySearch", FourKeys, {}, " --search keys --max-states 2", 4, "gave-up"},
    {"UnknownSearch", FourKeys, {}, " --search fast", 2, ""},
    {"SearchWithoutAName", FourKeys, {}, " --search", 2, ""},
};

class CliSolveExit : public testing::TestWithParam<ExitCase> {};

TEST_P(CliSolveExit, SaysWhatItFound)
{
    const ExitCase& c = GetParam();
    SolveFolder level;
    const fs::path file = level.Write(3, c.board, c.gates);
    const CliResult result = RunCli("solve " + Quoted(file) + c.options, level.folder);
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    if (c.result.empty()) {
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: kelvory-cli solve"), std::string::npos) << result.err;
        return;
    }
    EXPECT_EQ(Field(result.out, "result"), c.result) << result.out;
    EXPECT_EQ(Field(result.out, "keys") == "(none)", c.status != 0) << result.out;
    // A search that gave up names the limit it reached.
    const std::string limit = c.options.find("--max-memory") != std::string::npos   ? "memory"
                              : c.options.find("--max-states") != std::string::npos ? "states"
                                                                                    : "(none)";
    EXPECT_EQ(Field(result.out, "limit"), limit) << result.out;
}

INSTANTIATE_TEST_SUITE_P(CliSolve, CliSolveExit, testing::ValuesIn(ExitCases),
                         [](const testing::TestParamInfo<ExitCase>& param) { return param.param.name; });

// The address sanitizer reserves terabytes of address space for itself at
// start-up, so a program built with it cannot start under an address space
// limit at all.
#if defined(__SANITIZE_ADDRESS__)
#define KELVORY_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVORY_ADDRESS_SANITIZER 1
#endif
#endif

// A machine that runs out of memory before the budget does (an address
// space limit here) ends the search as given up, never the program.
TEST(CliSolve, RunningOutOfMemoryIsGivingUp)
{
#ifdef KELVORY_ADDRESS_SANITIZER
    GTEST_SKIP() << "a sanitized kelvory-cli cannot start under ulimit -v";
#endif
    SolveFolder level;
    const fs::path file = level.Write(3, OpenRoom);
    const fs::path out = level.folder.Path() / "solve.out";
    const std::string command = "ulimit -v 150000; exec \"" + std::string(KELVORY_CLI) + "\" solve " + Quoted(file) +
                                " --max-memory 100000 >" + Quoted(out) + " 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by a signal: " << ReadBytes(out);
    EXPECT_EQ(WEXITSTATUS(raw), 4) << ReadBytes(out);
    EXPECT_EQ(Field(ReadBytes(out), "result"), "gave-up") << ReadBytes(out);
    EXPECT_EQ(Field(ReadBytes(out), "limit"), "memory") << ReadBytes(out);
}

TEST(CliSolve, AnUnreadableFileIsRefused)
{
    SolveFolder level;
    fs::create_directories(level.folder.Path() / "Levels");
    const fs::path file = level.folder.Path() / "Levels" / "Kvry0009.lev";
    std::ofstream(file) << "not a level\r\n";
    const CliResult result = RunCli("solve " + Quoted(file), level.folder);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Kvry0009.lev"), std::string::npos) << result.err;
}

} // namespace
} // namespace kelvory::test
