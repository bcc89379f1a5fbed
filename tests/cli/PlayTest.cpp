// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli play against its contract: the JSON lines, their order, the
// keys, the answers, the exit status and the saved position.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "support/Cli.h"
#include "support/TempFolder.h"
#include "support/TestLevel.h"

namespace kelvory::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A level folder "Levels" below a temporary program folder.
struct PlayFolder {
    TempFolder folder;

    fs::path Write(int number, const std::vector<std::string>& rows, std::vector<GateText> gates = {})
    {
        return WriteTestLevel({.programFolder = folder.Path(), .levelFolder = "Levels", .number = number, .rows = rows,
                               .author = "Tester", .gates = std::move(gates)});
    }
};

std::vector<std::string> Board(std::vector<std::string> bottom)
{
    return BottomRows(std::move(bottom));
}

// Pick up the diskette, carry it over, drop it on the frozen computer: the
// last copy of Windows is destroyed on the fourth key.
const std::vector<std::string> WinInFourKeys = Board({
    "....................",
    "@g.ED...............",
    "bbbbbbbbbbbbbbbbbbbb",
});

TEST(CliPlay, TraceGivesEachKeyItsEventsAndStateAndStopsAtTheWin)
{
    PlayFolder level;
    const fs::path file = level.Write(5, WinInFourKeys);
    const CliResult result = RunCli("play " + Quoted(file) + " --keys xeexe --trace", level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);

    std::vector<std::string> kinds;
    for (const std::string& line : lines) {
        const auto start = line.find("\"event\":\"") + 9;
        kinds.push_back(line.substr(start, line.find('"', start) - start));
    }
    // The load, then four keys; the fifth is never pressed. The drop shows
    // the diskette going into the computer, the install the copies going,
    // the pass the new rival computer: three pauses, then the level is won.
    const std::vector<std::string> expected = {"state", "key",   "state", "key",   "state", "key",
                                               "state", "key",   "pause", "pause", "pause", "congratulations",
                                               "state"};
    EXPECT_EQ(kinds, expected) << result.out;
    EXPECT_EQ(lines[1], R"({"event":"key","key":"x"})");
    EXPECT_EQ(lines[8], R"({"event":"pause","seconds":0.04})");
    EXPECT_NE(lines.back().find(R"("levelState":2,"moves":4,"carrying":false,"facing":"e","player":[14,3])"),
              std::string::npos)
        << lines.back();
    EXPECT_NE(lines.back().find(R"("counts":{"boxed":0,"frozen":0,"rivalComputers":1,"diskettes":0,"windows":0})"),
              std::string::npos)
        << lines.back();
    EXPECT_NE(lines.back().find(R"("board":[)"), std::string::npos);
    EXPECT_NE(lines.back().find(R"("..@j................","bbbbbbbbbbbbbbbbbbbb"],"gates":[]})"), std::string::npos)
        << lines.back();

    // Without --trace: one state line, the end.
    const CliResult quiet = RunCli("play " + Quoted(file) + " --keys xeexe", level.folder);
    ASSERT_EQ(quiet.status, 0);
    ASSERT_EQ(Lines(quiet.out).size(), 1u);
    EXPECT_EQ(Lines(quiet.out)[0], lines.back());
}

TEST(CliPlay, ALossPlaysTheFanfareAndOnlyCtrlShiftRActs)
{
    PlayFolder level;
    // A worm beside the only rival diskette spoils it at the level start.
    const fs::path file = level.Write(3, Board({"@gi.e.d.............", "bbbbbbbbbbbbbbbbbbbb"}));
    const CliResult result = RunCli("play " + Quoted(file) + " --keys eR --trace", level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_GE(lines.size(), 8u) << result.out;
    EXPECT_EQ(lines[0], R"({"event":"pause","seconds":0.02})");
    EXPECT_EQ(lines[1], R"({"event":"sound","file":"c:\\windows\\media\\tada.wav"})");
    EXPECT_NE(lines[2].find(R"("levelState":1)"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("@hi.e.d.............")"), std::string::npos) << lines[2];
    // The arrow does nothing on the blue screen; Ctrl+Shift+R takes it down
    // and has nothing to undo.
    EXPECT_EQ(lines[3], R"({"event":"key","key":"e"})");
    EXPECT_EQ(lines[4].substr(0, 17), R"({"event":"state",)");
    EXPECT_EQ(lines[5], R"({"event":"key","key":"R"})");
    EXPECT_EQ(lines[6], R"({"event":"beep"})");
    EXPECT_NE(lines[7].find(R"("levelState":1)"), std::string::npos);
}

TEST(CliPlay, AnswersGoToInputBoxesInOrderThenBoxesAreCancelled)
{
    PlayFolder level;
    const fs::path file = level.Write(8, Board({"@?.?e.d.g...........", "bbbbbbbbbbbbbbbbbbbb"}),
                                      {{14, 2, "Which key picks up?//the X-key"}, {14, 4, "And undoes?//U"}});
    const CliResult result =
        RunCli("play " + Quoted(file) + " --keys eee --answer \"THE X KEY\" --trace", level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 11u) << result.out;
    EXPECT_NE(lines[0].find(R"("gates":[[14,2,"Which key picks up?//the X-key"],[14,4,"And undoes?//U"]])"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[2],
              R"({"event":"input","caption":"Password Required","prompt":"Which key picks up?","answer":"THE X KEY"})");
    EXPECT_NE(lines[3].find(R"("player":[14,2])"), std::string::npos);
    // The answers are used up: the next box is cancelled; the wrong answer
    // beeps and so does the refused step.
    EXPECT_EQ(lines[7], R"({"event":"input","caption":"Password Required","prompt":"And undoes?","answer":""})");
    EXPECT_EQ(lines[8], R"({"event":"beep"})");
    EXPECT_EQ(lines[9], R"({"event":"beep"})");
    EXPECT_NE(lines[10].find(R"("moves":2,"carrying":false,"facing":"e","player":[14,3])"), std::string::npos)
        << lines[10];
}

TEST(CliPlay, SaveWritesThePositionThatPlayLoadsAgain)
{
    PlayFolder level;
    const fs::path file = level.Write(5, WinInFourKeys);
    const fs::path saved = level.folder.Path() / "Levels" / "Kvry0005.sav";
    const CliResult first = RunCli("play " + Quoted(file) + " --keys xe --save " + Quoted(saved), level.folder);
    ASSERT_EQ(first.status, 0) << first.err;
    const CliResult again = RunCli("play " + Quoted(saved), level.folder);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find(R"("levelState":0,"moves":2,"carrying":true,"facing":"e","player":[14,2])"),
              std::string::npos)
        << again.out;
    // The saved game goes on where it stopped: drop the diskette and win.
    const CliResult finish = RunCli("play " + Quoted(saved) + " --keys ex", level.folder);
    EXPECT_NE(finish.out.find(R"("levelState":2,"moves":4)"), std::string::npos) << finish.out;
}

TEST(CliPlay, UsageErrorsAndUnreadableFiles)
{
    PlayFolder level;
    const fs::path file = level.Write(5, WinInFourKeys);
    // A file the reader refuses: the reason is the reader's own message.
    const fs::path damaged = level.folder.Path() / "Levels" / "Kvry0006.sav";
    std::ofstream(damaged, std::ios::binary) << "not a level file\r\n";
    const struct {
        std::string arguments;
        int status;
        std::string inError;
    } cases[] = {
        {"play " + Quoted(file) + " --keys eq", 2, "unknown key"},
        {"play", 2, "no FILE"},
        {"play " + Quoted(file) + " --bogus", 2, "unknown option"},
        {"play " + Quoted(file) + " --setting novalue", 2, "KEY=VALUE"},
        {"play " + Quoted(level.folder.Path() / "Levels" / "Kvry0099.lev"), 1, "cannot load Kvry0099.lev\n"},
        {"play " + Quoted(damaged), 1,
         "kelvory-cli play: The file Kvry0006.sav is not readable by this version of the game level loader.\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments, level.folder);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_NE(result.err.find(c.inError), std::string::npos) << c.arguments << ": " << result.err;
        EXPECT_EQ(result.out, "") << c.arguments;
    }
}

TEST(CliPlay, PlaysTheFileInItsOwnFolderOrRefusesAFolderTheGameCannotName)
{
    PlayFolder level;
    const fs::path original = level.Write(5, WinInFourKeys);
    // The same number in the default level folder, with Ivo elsewhere: what
    // a wrong folder would play instead.
    WriteTestLevel({.programFolder = level.folder.Path(), .number = 5,
                    .rows = Board({".........@..........", "bbbbbbbbbbbbbbbbbbbb"})});
    const struct {
        const char* folderName;
        bool playable;
    } cases[] = {
        {"Levels/.", true},
        {"odd:name", false},
        {"back\\slash", false},
        {" blank", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folderName);
        const fs::path file = level.folder.Path() / c.folderName / "Kvry0005.lev";
        fs::create_directories(file.parent_path());
        if (!fs::exists(file))
            fs::copy_file(original, file);
        const CliResult run = RunCli("play " + Quoted(file), level.folder);
        if (c.playable) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find(R"("player":[14,1])"), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.status, 1) << run.out;
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("cannot be used as a level folder"), std::string::npos) << run.err;
        }
    }
}

TEST(CliPlay, SettingsAndNoAnswersReachTheGame)
{
    PlayFolder level;
    const fs::path file = level.Write(5, WinInFourKeys);
    // Z picks up as well as X when it is the configured key; the tool still
    // presses X for "x", so the setting must not break it.
    const CliResult result =
        RunCli("play " + Quoted(file) + " --keys x --setting PickUpOrDropKey=z --no", level.folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(R"("carrying":true)"), std::string::npos) << result.out;
}

} // namespace
} // namespace kelvory::test
