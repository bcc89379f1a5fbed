// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli verify, run as the build made it, on level folders made here.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <sys/inotify.h>
#include <unistd.h>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "support/Cli.h"

namespace kelvory::test {
namespace {

namespace fs = std::filesystem;

// Twenty wall cells, matching the 'b' the editor paints for a wall: the bottom row of each board
// these tests build.
const std::string Walls(20, 'b');

// Runs verify on the quoted folder, so a path with blanks or a colon stays one argument. The
// session's temporary folder is the program folder. Options are appended as given, so each must
// begin with a blank.
CliResult Verify(const LevelFolderSession& s, const std::string& folderArgument, const std::string& options = "")
{
    return RunCli("verify " + Quoted(folderArgument) + options, s.folder);
}

// Four levels with the same board, solved by "exee".
struct VerifySession : LevelFolderSession {
    // Levels 1 to 3 carry the same gate text; level 4 has none and gets no recording.
    VerifySession()
    {
        const auto board = Level({"....ed..............", "@?g.bb..............", Walls});
        WriteLevel(1, "Solved", board, {{14, 2, "Magic word?//Open Sesame"}});
        WriteLevel(2, "Renamed", board, {{14, 2, "Magic word?//Open Sesame"}});
        WriteLevel(3, "Unsolved", board, {{14, 2, "Magic word?//Open Sesame"}});
        WriteLevel(4, "Forgotten", board);
        // The gate asks nothing during playback; the answer is never needed.
        WriteBytes("Kvry0001.rec", "Solved\r\nexee\r\n");
        // Line ends without a carriage return and no final break: the reports still read the keys
        // "exee" and the title "Old Name" from it.
        WriteBytes("Kvry0002.rec", "Old Name\nexee");
        // Only two of the four keys, so playback stops before the level is completed.
        WriteBytes("Kvry0003.rec", "Unsolved\r\nex\r\n");
        // Not level files: ignored.
        WriteBytes("Kvry01.lev", "");
        // Neither name has the four-digit level form, so the report counts exactly four levels.
        WriteBytes("notes.txt", "");
    }
};

// The lines come in level-number order. A single FAIL among them is enough to make the exit status
// 1.
TEST(Verify, ReportsEveryLevelAndFailsWhenOneIsNotSolved)
{
    VerifySession s;
    const CliResult run = Verify(s, s.LevelFolder().string());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "ok    level 1 (Kvry0001.lev): title matches, completed, 4 moves\n"
                       "FAIL  level 2 (Kvry0002.lev): title differs (recording: \"Old Name\"), completed, 4 moves\n"
                       "FAIL  level 3 (Kvry0003.lev): title matches, not completed, 2 moves\n"
                       "FAIL  level 4 (Kvry0004.lev): no recording Kvry0004.rec\n"
                       "checked 4 level(s): 1 solved by the recording, 3 failing\n");
}

// A recording may hold a title as long as the recording itself: the report
// quotes its start and says how long it is.
TEST(Verify, ALongRecordingTitleIsCutInTheReport)
{
    VerifySession s;
    // The title is 7 + 200000 = 200007 characters, the figure the report must give.
    const std::string title = "Renamed" + std::string(200'000, 'x');
    s.WriteBytes("Kvry0002.rec", title + "\r\nexee\r\n");
    // The quoted start is 80 characters: "Renamed" (7) and 73 x's, followed by "..." and the full
    // length.
    const std::string cut = "title differs (recording: \"Renamed" + std::string(73, 'x') + "\"... (200007 characters))";
    const CliResult run = Verify(s, s.LevelFolder().string());
    EXPECT_LT(run.out.size(), 1000u);
    EXPECT_NE(run.out.find(cut), std::string::npos) << run.out.substr(0, 400);
    // The JSON line keeps the title whole in its field; its problem is a
    // message like the text line's.
    const CliResult json = Verify(s, s.LevelFolder().string(), " --json");
    // Each quote in the expected text becomes \" so it matches the problem string as JSON escapes
    // it.
    EXPECT_NE(json.out.find(R"("problem": ")" + std::regex_replace(cut, std::regex("\""), "\\\"")), std::string::npos)
        << json.out.substr(json.out.size() - 400);
}

TEST(Verify, PassesWhenEveryLevelIsSolved)
{
    VerifySession s;
    for (const char* name : {"Kvry0002.lev", "Kvry0003.lev", "Kvry0004.lev"})
        std::filesystem::remove(s.File(name));
    // The trailing slash shows that a folder argument ending in a separator is accepted.
    const CliResult run = Verify(s, s.LevelFolder().string() + "/");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok    level 1 (Kvry0001.lev): title matches, completed, 4 moves\n"
                       "checked 1 level(s): 1 solved by the recording, 0 failing\n");
}

// No level files gives status 1, but a folder that does not exist gives status 2, the same status
// as a usage error.
TEST(Verify, AFolderWithoutLevelsOrNoFolderIsAnError)
{
    LevelFolderSession s;
    CliResult run = Verify(s, s.LevelFolder().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no level files"), std::string::npos) << run.err;
    run = Verify(s, (s.folder.Path() / "missing").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is not a folder"), std::string::npos) << run.err;
}

// If verify fell back to the default folder, level 1 would pass there. The copied level 3 and its
// two-key recording make a pass impossible in the odd folder, so only the load error can appear.
TEST(Verify, RefusesAFolderTheGameCannotNameRatherThanCheckAnother)
{
    // The default folder holds a level 1 that its recording solves; the
    // folder asked for holds one that its recording does not.
    VerifySession s;
    const fs::path odd = s.folder.Path() / "odd:name";
    fs::create_directories(odd);
    fs::copy_file(s.File("Kvry0003.lev"), odd / "Kvry0001.lev");
    fs::copy_file(s.File("Kvry0003.rec"), odd / "Kvry0001.rec");
    const CliResult run = Verify(s, odd.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("FAIL  level 1 (Kvry0001.lev): it cannot be loaded: the folder " + odd.string() +
                           " cannot be used as a level folder"),
              std::string::npos)
        << run.out;
}

// The output with the figures that differ from run to run (time, memory)
// or belong to the search (positions, losing keys) written as #.
std::string Steady(const std::string& out)
{
    // $1 keeps the quoted key and ": ", and only the number after it becomes #. For example,
    // "states": 5123 turns into "states": #.
    static const std::regex json(R"re(("(states|lost|seconds|bytes)": )[0-9.e+-]+)re");
    // The text line's whole "N states, X s, N MB" group collapses into a single #.
    static const std::regex text(R"([0-9]+ states, [0-9.]+ s, [0-9]+ MB)");
    return std::regex_replace(std::regex_replace(out, json, "$1#"), text, "#");
}

// Levels 1 to 4 share the header the session writes by default. Level 5 sets its own fields, so
// its JSON must show skill 3 and the hint's quotes escaped.
TEST(VerifyJson, OneLinePerLevelWithTheRecordingTheShortestSolutionAndWhyItFails)
{
    VerifySession s;
    // Ivo's diskette lies walled in: no key sequence wins.
    WriteTestLevel({.programFolder = s.folder.Path(),
                    .number = 5,
                    .rows = Level({"........b...........", "@...ED.bgb..........", Walls}),
                    .title = "Sealed",
                    .author = "Kelvory Team",
                    .hint = "Don't \"try\"",
                    .skill = 3});
    // "ee" does not complete the sealed level, so both the recording and the search fail. Their
    // two problems are joined with "; ".
    s.WriteBytes("Kvry0005.rec", "Sealed\r\nee\r\n");
    // --optimal adds the "solve" object to every line. Level 5's search is unsolvable, so it has
    // no keys, length or moves.
    const CliResult run = Verify(s, s.LevelFolder().string(), " --optimal --json");
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string header = R"("skill": 0, "author": "Tess", "hint": "")";
    const std::string solved =
        R"("solve": {"result": "solved", "keys": "exee", "length": 4, "moves": 4, "states": #, "lost": #, "seconds": #, )"
        R"("bytes": #})";
    EXPECT_EQ(Steady(run.out),
              R"({"level": 1, "file": "Kvry0001.lev", "title": "Solved", )" + header +
                  R"(, "recording": {"title": "Solved", "titleMatches": true, "keys": "exee", "length": 4, )"
                  R"("completed": true, "moves": 4}, )" +
                  solved + R"(, "ok": true})" "\n"
              R"({"level": 2, "file": "Kvry0002.lev", "title": "Renamed", )" + header +
                  R"(, "recording": {"title": "Old Name", "titleMatches": false, "keys": "exee", "length": 4, )"
                  R"("completed": true, "moves": 4}, )" +
                  solved + R"j(, "ok": false, "problem": "title differs (recording: \"Old Name\")"})j" "\n"
              R"({"level": 3, "file": "Kvry0003.lev", "title": "Unsolved", )" + header +
                  R"(, "recording": {"title": "Unsolved", "titleMatches": true, "keys": "ex", "length": 2, )"
                  R"("completed": false, "moves": 2}, )" +
                  solved + R"(, "ok": false, "problem": "the recording does not complete the level"})" "\n"
              // Without a recording the level is still solved.
              R"({"level": 4, "file": "Kvry0004.lev", "title": "Forgotten", )" + header + ", " + solved +
                  R"(, "ok": false, "problem": "no recording Kvry0004.rec"})" "\n"
              R"({"level": 5, "file": "Kvry0005.lev", "title": "Sealed", "skill": 3, "author": "Kelvory Team", )"
                  R"("hint": "Don't \"try\"", )"
                  R"("recording": {"title": "Sealed", "titleMatches": true, "keys": "ee", "length": 2, )"
                  R"("completed": false, "moves": 2}, )"
                  R"("solve": {"result": "unsolvable", "states": #, "lost": #, "seconds": #, "bytes": #}, )"
                  R"("ok": false, "problem": "the recording does not complete the level; no solution"})" "\n");
}

TEST(VerifyJson, ALevelThatCannotBeLoadedHasItsProblemOnly)
{
    VerifySession s;
    // Level 2 becomes unreadable, and only levels 1 and 2 are left, so the second output line
    // belongs to level 2.
    s.WriteBytes("Kvry0002.lev", "not a level\r\n");
    std::filesystem::remove(s.File("Kvry0003.lev"));
    std::filesystem::remove(s.File("Kvry0004.lev"));
    const CliResult run = Verify(s, s.LevelFolder().string(), " --json");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out.find(R"("solve")"), std::string::npos) << "no search without --optimal: " << run.out;
    // The start of the second line is just past the first newline, and the line runs up to the
    // next one.
    const std::size_t second = run.out.find('\n') + 1;
    const std::string line = run.out.substr(second, run.out.find('\n', second) - second);
    // rfind at position 0 is a prefix test: the load problem must follow "ok" directly, with no
    // title or recording fields.
    EXPECT_EQ(line.rfind(R"({"level": 2, "file": "Kvry0002.lev", "ok": false, "problem": "it cannot be loaded: )", 0),
              0u)
        << line;
}

// A search cut short at --max-states fails the level, in either form.
TEST(Verify, ASearchThatGivesUpFailsTheLevel)
{
    VerifySession s;
    for (const char* name : {"Kvry0002.lev", "Kvry0003.lev", "Kvry0004.lev"})
        std::filesystem::remove(s.File(name));
    const std::string folder = s.LevelFolder().string();
    // A limit of one position stops the search before any solution is found. The level then fails
    // even though its recording completes it, so "0 solved" is reported.
    CliResult run = Verify(s, folder, " --optimal --max-states 1");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Steady(run.out), "FAIL  level 1 (Kvry0001.lev): title matches, completed, 4 moves; "
                               "recording 4 keys, shortest not found (gave up), #\n"
                               "checked 1 level(s): 0 solved by the recording, 1 failing\n");
    run = Verify(s, folder, " --max-states 1 --json --optimal");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(Steady(run.out).find(R"("solve": {"result": "gave-up", "limit": "states", "states": #, "lost": #, "seconds": #, "bytes": #}, )"
                                   R"j("ok": false, "problem": "no shortest solution found (gave up)"})j"),
              std::string::npos)
        << run.out;
    // Without the limit the same level passes, with its figures.
    run = Verify(s, folder, " --optimal");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Steady(run.out), "ok    level 1 (Kvry0001.lev): title matches, completed, 4 moves; "
                               "recording 4 keys, shortest 4, #\n"
                               "checked 1 level(s): 1 solved by the recording, 0 failing\n");
}

// --search picks the search behind --optimal: its figures are those solve
// prints with the same search.
TEST(VerifyJson, SolvesWithTheSearchItIsGiven)
{
    VerifySession s;
    for (const char* name : {"Kvry0002.lev", "Kvry0003.lev", "Kvry0004.lev"})
        std::filesystem::remove(s.File(name));
    std::vector<std::string> figures;
    // Only level 1 is left, so the first "states" in verify's JSON is that level's figure.
    for (const std::string search : {"walks", "keys"}) {
        const CliResult verified = Verify(s, s.LevelFolder().string(), " --optimal --json --search " + search);
        EXPECT_EQ(verified.status, 0) << search << verified.out << verified.err;
        // solve on the same file with the same search must explore the same number of positions as
        // verify did.
        const CliResult solved = RunCli("solve " + Quoted(s.File("Kvry0001.lev")) + " --search " + search, s.folder);
        ASSERT_EQ(solved.status, 0) << search << solved.err;
        const std::regex states(R"("states": ([0-9]+))");
        std::smatch fromVerify, fromSolve;
        ASSERT_TRUE(std::regex_search(verified.out, fromVerify, states)) << verified.out;
        ASSERT_TRUE(std::regex_search(solved.out, fromSolve, states)) << solved.out;
        EXPECT_EQ(fromVerify[1].str(), fromSolve[1].str()) << search;
        figures.push_back(fromVerify[1].str());
    }
    // Different counts show that --search really reaches verify's search, rather than the default
    // running both times.
    EXPECT_NE(figures[0], figures[1]) << "the searches keep different positions here";
}

TEST(Verify, UsageErrors)
{
    VerifySession s;
    const std::string folder = Quoted(s.LevelFolder());
    // The arguments cover a missing folder, a non-numeric limit, a limit with no value, an unknown
    // option, --search with no name, an unknown search and a second folder.
    for (const std::string& arguments : {std::string("verify"), "verify " + folder + " --max-states lots",
                                        "verify " + folder + " --max-states", "verify " + folder + " --fast",
                                        "verify " + folder + " --optimal --search", "verify " + folder + " --search fast",
                                        "verify " + folder + " " + folder}) {
        const CliResult run = RunCli(arguments, s.folder);
        // Every misuse gives status 2, empty standard output and the usage text on standard error.
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find("usage: kelvory-cli verify"), std::string::npos) << arguments << ": " << run.err;
    }
}

TEST(Verify, ReadsEachRecordingOnce)
{
    VerifySession s;
    // Non-blocking, so the read loop ends with -1 once the queue is empty rather than waiting.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Opens and closes alternate, so that no two events merge into one.
    ASSERT_GE(inotify_add_watch(watch, s.File("Kvry0001.rec").c_str(), IN_OPEN | IN_CLOSE), 0);
    // Verify has exited by the time RunCli returns, so every open and close is already queued.
    Verify(s, s.LevelFolder().string());
    int opens = 0;
    // The alignment lets the bytes be read as inotify_event headers.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            // Each record is a header plus len bytes of name padding, so the walk steps over both.
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    // Only opens are counted, one per time the recording file was opened. Close events are
    // skipped.
    EXPECT_EQ(opens, 1);
}

} // namespace
} // namespace kelvory::test
