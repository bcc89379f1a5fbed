// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <sys/stat.h>

#include "board/BoardWindow.h"
#include "board/ItemCatalogue.h"
#include "board/LevelFile.h"
#include "support/Cli.h"
#include "support/Pipes.h"
#include "support/TestBoard.h"

namespace kelvory {
namespace {

using test::TempFolder;
using test::TestSession;
using test::CliResult;
using test::Quoted;
using test::ReadBytes;
using test::RunCli;
namespace fs = std::filesystem;

// Every kind of cell: walls, a shaft, frozen and loose Windows and
// computers, every loose item, "k" and "l", two gates, the technician.
const char* const RichBoard[15] = {
    "bbbbbbbbbbbbbbbbbbbb",
    "b@.?..............?b",
    "b..c...............b",
    "b..c..DE...........b",
    "b..c..bb...........b",
    "bfghijklmn.........b",
    "bbbbbbbbbbb........b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b.g....d.e.........b",
    "bbbbbbbbbbbbbbbbbbbb",
};

// A board that is clearly different from RichBoard.
const char* const OtherBoard[15] = {
    "bbbbbbbbbbbbbbbbbbbb",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b..................b",
    "b.@...d.e...g......b",
    "bbbbbbbbbbbbbbbbbbbb",
};

void UseFolder(TestSession& session, const TempFolder& folder)
{
    session.platform.programFolder = folder.Str();
    session.gs.LevelFolder = "Levels";
    fs::create_directories(folder.Path() / "Levels");
}

// A session whose level folder is a fresh temporary folder.
struct LevelFolder {
    explicit LevelFolder(std::int16_t runMode = RunModeEditor)
        : session(runMode, runMode == RunModeEditor ? BoardKind::Editor : BoardKind::Game)
    {
        UseFolder(session, folder);
    }
    fs::path File(const std::string& name) const { return folder.Path() / "Levels" / name; }

    TempFolder folder;
    TestSession session;
};

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at the end";
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// The board in the notation of the headless tool.
std::vector<std::string> Picture(TestSession& session)
{
    std::vector<std::string> rows;
    for (int row = 1; row <= BoardRows; ++row) {
        std::string text;
        for (int column = 1; column <= BoardColumns; ++column) {
            const Cell& cell = session.window.At(row, column);
            char c = cell.Tag;
            if (c == CodeOpenSpace)
                c = '.';
            else if (c == CodeTechnician)
                c = '@';
            else if (c == CodePasswordGate)
                c = '?';
            else if ((c == 'd' || c == 'e') && IsFrozen(session.gs, cell))
                c = static_cast<char>(c - 'a' + 'A');
            text += c;
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> Rows(const char* const board[15])
{
    return std::vector<std::string>(board, board + 15);
}

std::vector<PlatformEvent> Messages(const TestSession& session)
{
    std::vector<PlatformEvent> messages;
    for (const PlatformEvent& event : session.platform.events)
        if (event.kind == PlatformEvent::Kind::Message)
            messages.push_back(event);
    return messages;
}

// RichBoard with its gate texts and level fields, as the editor has them.
void PaintRichLevel(TestSession& session)
{
    session.PaintBoard(RichBoard);
    session.window.At(2, 4).ToolTipText = "Who made you?//Ivo";
    session.window.At(2, 19).ToolTipText = "Mind the gap";
    session.gs.LevelTitle = "Rich \xE9t\xE9 level";
    session.gs.LevelAuthor = "Kelvory Team";
    session.gs.LevelHint = "Freeze first, install second.";
    session.gs.SkillLevel = 2;
    session.gs.LevelNumber = 3;
}

LevelRead ReadLevel(TestSession& session, const std::string& name)
{
    session.gs.LevelFileName = name;
    return ReadLevelFile(session.gs, session.window);
}

// ---------------------------------------------------------------- scrambling

TEST(ScrambleLine, ShiftsByPosition)
{
    EXPECT_EQ(ScrambleLine("abc", true), "\x51\x52\x53");
    // k = position / 4: positions 1..3 shift by -16, 4..7 by -15, 8 by -14.
    const std::string encoded = ScrambleLine("aaaaaaaa", true);
    EXPECT_EQ(encoded[2], 'a' - 16);
    EXPECT_EQ(encoded[3], 'a' - 15);
    EXPECT_EQ(encoded[6], 'a' - 15);
    EXPECT_EQ(encoded[7], 'a' - 14);
    EXPECT_EQ(ScrambleLine("", true), "");
    EXPECT_EQ(ScrambleLine("QRS", false), "abc");

    std::string printable;
    for (int i = 0; i < 580; ++i)
        printable += static_cast<char>(32 + i % 95);
    EXPECT_EQ(ScrambleLine(ScrambleLine(printable, true), false), printable);
}

TEST(LevelFileVersion, TellsTheMagic)
{
    const struct {
        const char* header;
        int version;
    } cases[] = {
        {"QMXLV:0Title", 1}, {"KVRLV:3", 2}, {"QMXLV:", 1}, {"QMXLV", 0}, {"qmxlv:0", 0}, {"", 0}, {"XQMXLV:0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelFileVersion(c.header), c.version) << c.header;
}

TEST(LevelFileNames, NumberAndName)
{
    EXPECT_EQ(LevelFileNameFor(7, ".lev"), "Kvry0007.lev");
    EXPECT_EQ(LevelFileNameFor(26, ".sav"), "Kvry0026.sav");
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"Kvry1234.lev", 1234}, {"Kvry0007.sav", 7}, {"Kvry0001", 1},     {"Kvry12345.lev", 0},
        {"Kvr01234.lev", 0},    {"Kvry12a4.lev", 0}, {"Kvry123.lev", 0},  {"level.lev", 0},
        {"", 0},                {"kvry0001.lev", 0}, {"Kvry0009.rec", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelNumberOfFileName(c.name), c.number) << c.name;
}

// ------------------------------------------------------------------- writing

TEST(WriteLevelFile, BoardWithoutGatesWritesNAndZero)
{
    LevelFolder level;
    level.session.PaintBoard(OtherBoard);
    level.session.gs.LevelNumber = 7;
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));

    const auto lines = SplitCrLf(ReadBytes(level.File("Kvry0007.lev")));
    ASSERT_EQ(lines.size(), 8u); // header, gates, flags, codes, state, author, hint, count
    EXPECT_EQ(ScrambleLine(lines[0], false), "QMXLV:0");
    EXPECT_EQ(lines[1], "n");
    EXPECT_EQ(lines[2], std::string(300, 'n'));
    EXPECT_EQ(lines[3].size(), 300u);
    EXPECT_EQ(lines[3][(14 - 1) * 20 + 3 - 1], CodeTechnician);
    EXPECT_EQ(lines[4], "ne");
    EXPECT_EQ(lines[7], "0");
    EXPECT_EQ(level.session.gs.QandACount, 0);
}

TEST(WriteLevelFile, EditorMakesOneEntryPerGateInBoardOrder)
{
    LevelFolder level;
    level.session.PaintBoard(OtherBoard);
    const std::pair<int, const char*> gates[] = {{3, "A"}, {5, "B"}, {9, "A"}};
    for (const auto& [row, text] : gates) {
        level.session.Paint(row, 10, '?');
        level.session.window.At(row, 10).ToolTipText = text;
    }
    level.session.gs.QandA[4] = "left from before";
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));

    const auto lines = SplitCrLf(ReadBytes(level.File("Kvry0000.lev")));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "efg");
    EXPECT_EQ(lines[7], "3");
    EXPECT_EQ(ScrambleLine(lines[8], false), "A");
    EXPECT_EQ(ScrambleLine(lines[9], false), "B");
    EXPECT_EQ(ScrambleLine(lines[10], false), "A");
    EXPECT_EQ(level.session.gs.QandACount, 3);
    EXPECT_EQ(level.session.gs.QandA[3], "A");
    EXPECT_EQ(level.session.gs.QandA[4], "left from before");
}

TEST(WriteLevelFile, FlagsFollowTheLooks)
{
    LevelFolder level;
    PaintRichLevel(level.session);
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
    const auto lines = SplitCrLf(ReadBytes(level.File("Kvry0003.lev")));
    ASSERT_GE(lines.size(), 4u);
    const std::string& flags = lines[2];
    const std::string& codes = lines[3];
    ASSERT_EQ(flags.size(), 300u);
    const auto at = [](int row, int column) { return static_cast<std::size_t>((row - 1) * 20 + column - 1); };
    const struct {
        int row, column;
        char code, flag;
    } cells[] = {
        {4, 7, 'd', 'f'}, {4, 8, 'e', 'f'}, {6, 7, 'k', 'f'}, {6, 8, 'l', 'f'}, {2, 4, CodePasswordGate, 'f'},
        {14, 8, 'd', 'n'}, {14, 10, 'e', 'n'}, {6, 2, 'f', 'n'}, {1, 1, 'b', 'n'}, {2, 2, CodeTechnician, 'n'},
        {3, 4, 'c', 'n'}, {6, 10, 'n', 'n'}, {8, 8, 'a', 'n'},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(codes[at(c.row, c.column)], c.code) << c.row << "," << c.column;
        EXPECT_EQ(flags[at(c.row, c.column)], c.flag) << c.row << "," << c.column;
    }
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 'f'), 6);
}

TEST(WriteLevelFile, LockedLevelCarriesTheWarningAndReversedCodes)
{
    LevelFolder level;
    PaintRichLevel(level.session);
    level.session.gs.LevelLocked = true;
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));

    const auto lines = SplitCrLf(ReadBytes(level.File("Kvry0003.lev")));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(ScrambleLine(lines[0], false).substr(0, 7), "KVRLV:2");
    EXPECT_EQ(lines[1], "DO NOT EDIT THIS FILE!");
    EXPECT_EQ(lines[4][0], 'b');
    EXPECT_EQ(lines[4][300 - 1 - (20 + 1)], CodeTechnician); // row 2, column 2 counted from the end

    TestSession reader(RunModeGame, BoardKind::Game);
    UseFolder(reader, level.folder);
    reader.gs.LevelLocked = false;
    ReadLevel(reader, "Kvry0003.lev");
    EXPECT_EQ(reader.gs.LevelStateLine, "ne");
    EXPECT_EQ(Picture(reader), Rows(RichBoard));
    EXPECT_FALSE(reader.gs.LevelLocked) << "a read leaves LevelLocked alone";
}

TEST(WriteLevelFile, WhatIsWrittenReadsBack)
{
    for (const bool locked : {false, true}) {
        LevelFolder level;
        PaintRichLevel(level.session);
        level.session.gs.LevelLocked = locked;
        ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));

        TestSession reader(RunModeGame, BoardKind::Game);
        UseFolder(reader, level.folder);
        reader.PaintBoard(OtherBoard);
        reader.gs.CurrentItem = 7;
        reader.gs.LevelNumber = 42;
        ReadLevel(reader, "Kvry0003.lev");
        const GameState& gs = reader.gs;
        EXPECT_EQ(gs.LevelStateLine, "ne");
        EXPECT_EQ(gs.LevelTitle, "Rich \xE9t\xE9 level");
        EXPECT_EQ(gs.LevelAuthor, "Kelvory Team");
        EXPECT_EQ(gs.LevelHint, "Freeze first, install second.");
        EXPECT_EQ(gs.SkillLevel, 2);
        EXPECT_EQ(gs.QandACount, 2);
        EXPECT_EQ(gs.LoadedFileName, "Kvry0003.lev");
        EXPECT_EQ(gs.LevelNumber, 42);
        EXPECT_EQ(gs.CurrentItem, 7);
        EXPECT_FALSE(gs.LevelModified);
        EXPECT_EQ(gs.PlayerRow, 2);
        EXPECT_EQ(gs.PlayerCol, 2);
        EXPECT_EQ(Picture(reader), Rows(RichBoard));
        EXPECT_EQ(reader.window.At(2, 4).ToolTipText, "Who made you?//Ivo");
        EXPECT_EQ(reader.window.At(2, 19).ToolTipText, "Mind the gap");
        EXPECT_EQ(reader.window.At(2, 5).ToolTipText, "");
        EXPECT_EQ(reader.window.At(4, 8).BorderStyle, 0) << "a frozen computer has no border";
        EXPECT_EQ(reader.window.At(14, 10).BorderStyle, 1);
        EXPECT_TRUE(Messages(reader).empty());
    }
}

TEST(WriteLevelFile, MoreThan25GatesSavesTheRestAsOpenSpace)
{
    LevelFolder level;
    level.session.PaintBoard(OtherBoard);
    int painted = 0;
    for (int row = 2; row <= 4; ++row)
        for (int column = 2; column <= 10 && painted < 26; ++column, ++painted) {
            level.session.Paint(row, column, '?');
            level.session.window.At(row, column).ToolTipText = "gate " + std::to_string(painted + 1);
        }
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));

    const auto messages = Messages(level.session);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Maximum of 25 Q&A allowed. All others will be ignored");
    EXPECT_EQ(messages[0].caption, "Kelvory");
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);

    const auto lines = SplitCrLf(ReadBytes(level.File("Kvry0000.lev")));
    ASSERT_EQ(lines.size(), 8u + 25u);
    EXPECT_EQ(lines[1].size(), 25u);
    EXPECT_EQ(lines[1].back(), '}');
    EXPECT_EQ(lines[3][(4 - 1) * 20 + 9 - 1], CodeOpenSpace) << "the 26th gate";
    EXPECT_EQ(lines[7], "25");

    TestSession reader(RunModeGame, BoardKind::Game);
    UseFolder(reader, level.folder);
    ReadLevel(reader, "Kvry0000.lev");
    ASSERT_EQ(reader.gs.LevelStateLine, "ne");
    EXPECT_EQ(reader.CodeAt(4, 9), CodeOpenSpace);
    EXPECT_EQ(reader.window.At(4, 8).ToolTipText, "gate 25");
}

TEST(WriteLevelFile, SavedGameKeepsTheListAndPlaysTheSound)
{
    LevelFolder level(RunModeGame);
    TestSession& session = level.session;
    session.PaintBoard(OtherBoard);
    session.gs.QandACount = 2;
    session.gs.QandA[1] = "first";
    session.gs.QandA[2] = "second";
    const std::pair<int, const char*> gates[] = {{3, "second"}, {4, "first"}, {5, "second"}, {6, "unknown"}};
    for (const auto& [row, text] : gates) {
        session.Paint(row, 10, '?');
        session.window.At(row, 10).ToolTipText = text;
    }
    session.gs.LevelNumber = 12;
    WriteBytes(level.File("Kvry0012.sav"), "an older saved game");
    ASSERT_TRUE(WriteLevelFile(session.gs, session.window, ".sav", "yw17", true));

    EXPECT_TRUE(Messages(session).empty()) << "a saved game is replaced without asking";
    ASSERT_EQ(session.platform.Count(PlatformEvent::Kind::Sound), 1);
    EXPECT_EQ(session.platform.events.back().text, "Save.wav");
    const auto lines = SplitCrLf(ReadBytes(level.File("Kvry0012.sav")));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "fefd");
    EXPECT_EQ(lines[4], "yw17");
    EXPECT_EQ(lines[7], "2");
    EXPECT_EQ(session.gs.QandACount, 2);
}

// A gate takes the entry its gate character names, whatever its order
// among the gates: two gates may share one entry, and a character naming no
// entry of the list gives no text (not a stale entry of an earlier level).
TEST(BuildBoard, GateTextComesFromTheNamedEntry)
{
    LevelFolder level(RunModeGame);
    TestSession& session = level.session;
    session.PaintBoard(OtherBoard);
    session.gs.QandACount = 1;
    session.gs.QandA[1] = "shared";
    for (int column : {5, 10, 15}) {
        session.Paint(3, column, '?');
        session.window.At(3, column).ToolTipText = column == 15 ? "not in the list" : "shared";
    }
    ASSERT_TRUE(WriteLevelFile(session.gs, session.window, ".sav", "ne0", true));
    EXPECT_EQ(SplitCrLf(ReadBytes(level.File("Kvry0000.sav")))[1], "eed");

    TestSession reader(RunModeGame, BoardKind::Game);
    UseFolder(reader, level.folder);
    reader.gs.QandA[0] = "entry zero";
    ReadLevel(reader, "Kvry0000.sav");
    ASSERT_EQ(reader.gs.LevelStateLine, "ne0");
    EXPECT_EQ(reader.window.At(3, 5).ToolTipText, "shared");
    EXPECT_EQ(reader.window.At(3, 10).ToolTipText, "shared") << "second gate, entry 1";
    EXPECT_EQ(reader.window.At(3, 15).ToolTipText, "") << "gate character d names no entry";

    // A list of 2 entries. Gate 1 names entry 5, which still holds a text
    // from before that the gate must not get; gate 3 names entry 1, whose
    // text it gets although there are fewer entries than gates.
    auto lines = SplitCrLf(ReadBytes(level.File("Kvry0000.sav")));
    lines[1] = "ife";
    lines[7] = "2";
    lines.insert(lines.begin() + 9, ScrambleLine("two", true));
    WriteBytes(level.File("Kvry0000.sav"), JoinCrLf(lines));
    reader.gs.QandA[5] = "stale";
    ReadLevel(reader, "Kvry0000.sav");
    ASSERT_EQ(reader.gs.LevelStateLine, "ne0");
    EXPECT_EQ(reader.window.At(3, 5).ToolTipText, "");
    EXPECT_EQ(reader.window.At(3, 10).ToolTipText, "two");
    EXPECT_EQ(reader.window.At(3, 15).ToolTipText, "shared");
    EXPECT_EQ(reader.gs.QandA[5], "stale") << "entries above the count keep what they held";
}

// ------------------------------------------------------- overwrite and safety

TEST(WriteLevelFile, OverwriteQuestion)
{
    for (const bool yes : {false, true}) {
        LevelFolder level;
        PaintRichLevel(level.session);
        level.session.gs.QandACount = 1;
        level.session.gs.QandA[1] = "kept";
        WriteBytes(level.File("Kvry0003.lev"), "the old level");
        level.session.platform.answerYes = yes;

        EXPECT_EQ(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false), yes);
        const auto messages = Messages(level.session);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, (level.folder.Path() / "Levels" / "Kvry0003.lev").string() +
                                        " already exists. Do you wish to overwrite it?");
        EXPECT_EQ(messages[0].caption, "Kelvory Editor");
        EXPECT_EQ(messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(std::distance(fs::directory_iterator(level.File("")), fs::directory_iterator()), 1)
            << "no temporary file is left";
        if (yes) {
            EXPECT_EQ(SplitCrLf(ReadBytes(level.File("Kvry0003.lev")))[1], "ef");
            EXPECT_EQ(level.session.gs.QandACount, 2);
        } else {
            EXPECT_EQ(ReadBytes(level.File("Kvry0003.lev")), "the old level");
            EXPECT_EQ(level.session.gs.QandACount, 1);
            EXPECT_EQ(level.session.gs.QandA[1], "kept");
        }
    }
}

TEST(WriteLevelFile, ControlCharactersAreStoredAsBlanks)
{
    LevelFolder level;
    PaintRichLevel(level.session);
    level.session.gs.LevelTitle = "Two\r\nlines";
    level.session.gs.LevelAuthor = "Tab\there";
    level.session.gs.LevelHint = "Bell\x07 and\x1F unit";
    level.session.window.At(2, 4).ToolTipText = "Q\n//A";
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
    EXPECT_EQ(level.session.gs.LevelTitle, "Two\r\nlines") << "the writer leaves the level's fields alone";
    EXPECT_EQ(SplitCrLf(ReadBytes(level.File("Kvry0003.lev"))).size(), 10u);

    TestSession reader(RunModeGame, BoardKind::Game);
    UseFolder(reader, level.folder);
    ReadLevel(reader, "Kvry0003.lev");
    ASSERT_EQ(reader.gs.LevelStateLine, "ne");
    EXPECT_EQ(reader.gs.LevelTitle, "Two  lines");
    EXPECT_EQ(reader.gs.LevelAuthor, "Tab here");
    EXPECT_EQ(reader.gs.LevelHint, "Bell  and  unit");
    EXPECT_EQ(reader.window.At(2, 4).ToolTipText, "Q //A");
}

// A text of high characters overflows the scrambled code 255 after 67
// characters; it is refused and the file that was there stays.
TEST(WriteLevelFile, TooLongTextIsRefusedAndTheOldFileStays)
{
    const std::string fits(67, '\xFF');
    const std::string tooLong(68, '\xFF');
    const struct {
        const char* name;
        std::function<void(TestSession&, const std::string&)> set;
        const char* message;
    } cases[] = {
        {"title", [](TestSession& s, const std::string& t) { s.gs.LevelTitle = t.substr(7); },
         "The title is too long to be stored in a level file."},
        {"author", [](TestSession& s, const std::string& t) { s.gs.LevelAuthor = t; },
         "The author is too long to be stored in a level file."},
        {"hint", [](TestSession& s, const std::string& t) { s.gs.LevelHint = t; },
         "The hint is too long to be stored in a level file."},
        {"gate text", [](TestSession& s, const std::string& t) { s.window.At(2, 19).ToolTipText = t; },
         "Question and answer 2 is too long to be stored in a level file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFolder level;
        PaintRichLevel(level.session);
        c.set(level.session, fits);
        ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
        const std::string before = ReadBytes(level.File("Kvry0003.lev"));
        level.session.platform.events.clear();
        level.session.gs.QandACount = 0;

        c.set(level.session, tooLong);
        EXPECT_FALSE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
        const auto messages = Messages(level.session);
        ASSERT_EQ(messages.size(), 2u); // the overwrite question, then the refusal
        EXPECT_EQ(messages[1].text, c.message);
        EXPECT_EQ(ReadBytes(level.File("Kvry0003.lev")), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(level.File("")), fs::directory_iterator()), 1)
            << "no temporary file is left";
        EXPECT_EQ(level.session.gs.QandACount, 0) << "a refused write does not rebuild the list";
    }
}

TEST(WriteLevelFile, FailedWriteIsReportedAndTheOldFileStays)
{
    // What stands where the saved game goes.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "in the way"); }},
        {"a read-only file",
         [](const fs::path& file) {
             WriteBytes(file, "old game");
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFolder level(RunModeGame);
        level.session.PaintBoard(OtherBoard);
        const fs::path file = level.File("Kvry0000.sav");
        c.plant(file);
        EXPECT_FALSE(WriteLevelFile(level.session.gs, level.session.window, ".sav", "ne0", true));
        const auto messages = Messages(level.session);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "The file Kvry0000.sav could not be written.");
        EXPECT_EQ(level.session.platform.Count(PlatformEvent::Kind::Sound), 0);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(ReadBytes(file), "old game");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(level.File("")), fs::directory_iterator()), 1)
            << "no temporary file is left";
    }
}

// ------------------------------------------------------------------- reading

class ReadLevelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaintRichLevel(level.session);
        ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
        good = SplitCrLf(ReadBytes(level.File("Kvry0003.lev")));
        ASSERT_EQ(good.size(), 10u);
        UseFolder(reader, level.folder);
        reader.PaintBoard(OtherBoard);
        reader.gs.LevelTitle = "Before";
        reader.gs.LevelStateLine = "ne";
        reader.gs.QandACount = 1;
        reader.gs.QandA[1] = "before";
    }

    // Reads the bytes as Kvry0003.lev into the reader.
    LevelRead Read(const std::string& bytes)
    {
        WriteBytes(level.File("Kvry0003.lev"), bytes);
        reader.platform.events.clear();
        return ReadLevel(reader, "Kvry0003.lev");
    }

    // The read gives the fault, and as its problem the one message shown,
    // or none when nothing was said.
    void ExpectRefusedAs(const LevelRead& read, LevelReadFault fault)
    {
        EXPECT_FALSE(read.Loaded());
        EXPECT_EQ(read.fault, fault);
        const auto messages = Messages(reader);
        if (read.problem.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(read.problem, messages[0].text);
        }
    }

    void ExpectUntouched()
    {
        EXPECT_EQ(reader.gs.LevelStateLine, "");
        EXPECT_EQ(Picture(reader), Rows(OtherBoard));
        EXPECT_EQ(reader.gs.LevelTitle, "Before");
        EXPECT_EQ(reader.gs.SkillLevel, 0);
        EXPECT_EQ(reader.gs.QandACount, 1);
        EXPECT_EQ(reader.gs.QandA[1], "before");
    }

    LevelFolder level;
    TestSession reader{RunModeGame, BoardKind::Game};
    std::vector<std::string> good;
};

TEST_F(ReadLevelFileTest, LineFeedsAloneAreAccepted)
{
    std::string bytes;
    for (const std::string& line : good)
        bytes += line + "\n";
    bytes.pop_back(); // and the last line needs no ending
    const LevelRead read = Read(bytes);
    EXPECT_TRUE(read.Loaded());
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(reader.gs.LevelStateLine, "ne");
    EXPECT_EQ(Picture(reader), Rows(RichBoard));
    EXPECT_EQ(reader.window.At(2, 19).ToolTipText, "Mind the gap");
}

TEST_F(ReadLevelFileTest, WrongMagicIsRefusedByName)
{
    auto lines = good;
    lines[0] = ScrambleLine("QMXLW:0Title", true);
    ExpectRefusedAs(Read(JoinCrLf(lines)), LevelReadFault::WrongVersion);
    const auto messages = Messages(reader);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The file Kvry0003.lev is not readable by this version of the game level loader.");
    EXPECT_EQ(messages[0].caption, "Kelvory");
    ExpectUntouched();
}

TEST_F(ReadLevelFileTest, MissingFileAndEmptyCodeLineAreRefusedSilently)
{
    const LevelRead missing = ReadLevel(reader, "Kvry0099.lev");
    ExpectRefusedAs(missing, LevelReadFault::Missing);
    EXPECT_EQ(missing.problem, "");
    EXPECT_EQ(reader.gs.LoadedFileName, "Kvry0099.lev");
    ExpectUntouched();

    auto lines = good;
    lines[3].clear();
    const LevelRead noBoard = Read(JoinCrLf(lines));
    ExpectRefusedAs(noBoard, LevelReadFault::NoBoard);
    EXPECT_EQ(noBoard.problem, "");
    ExpectUntouched();
}

TEST_F(ReadLevelFileTest, CodeLineOfWrongLengthNamesTheCount)
{
    auto lines = good;
    lines[3].resize(120);
    ExpectRefusedAs(Read(JoinCrLf(lines)), LevelReadFault::Damaged);
    const auto messages = Messages(reader);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The file Kvry0003.lev is damaged: its code line holds 120 cells instead of 300.");
    ExpectUntouched();
}

// Each case damages the good file one way; each is refused as a whole with
// one message naming the file and the fault.
TEST_F(ReadLevelFileTest, DamagedFilesAreRefused)
{
    using Lines = std::vector<std::string>;
    const auto header = [](const std::string& plain) { return ScrambleLine(plain, true); };
    const struct {
        const char* what;
        std::function<void(Lines&)> damage;
        const char* fault;
    } cases[] = {
        {"empty file", [](Lines& l) { l.clear(); }, "it is empty"},
        {"header only", [](Lines& l) { l.resize(1); }, "it ends before its gate line"},
        {"no code line", [](Lines& l) { l.resize(3); }, "it ends before its code line"},
        {"no state line", [](Lines& l) { l.resize(4); }, "it ends before its state line"},
        {"no hint", [](Lines& l) { l.resize(6); }, "it ends before its hint line"},
        {"no count", [](Lines& l) { l.resize(7); }, "it ends before its count of questions and answers"},
        {"a missing entry", [](Lines& l) { l.resize(9); }, "it ends before question and answer 2 of 2"},
        {"locked without warning line",
         [&](Lines& l) {
             l.resize(1);
             l[0] = header("KVRLV:1x");
         },
         "it ends before its warning line"},
        {"no skill digit", [&](Lines& l) { l[0] = header("QMXLV:"); }, "its skill level is not a digit from 0 to 3"},
        {"skill 7", [&](Lines& l) { l[0] = header("QMXLV:7Title"); }, "its skill level is not a digit from 0 to 3"},
        {"long code line", [](Lines& l) { l[3] += 'b'; }, "its code line holds 301 cells instead of 300"},
        {"unknown code", [](Lines& l) { l[3][(5 - 1) * 20 + 9 - 1] = 'o'; },
         "its code line holds an unknown item code at row 5, column 9"},
        {"short flag line", [](Lines& l) { l[2].pop_back(); }, "its flag line holds 299 cells instead of 300"},
        {"gate line too short", [](Lines& l) { l[1] = "e"; }, "its gate line is shorter than the number of gates (2)"},
        {"gate character above }", [](Lines& l) { l[1] = "e~"; },
         "the gate line's character for gate 2 is not one of d to }"},
        {"gate character below d", [](Lines& l) { l[1] = "ce"; },
         "the gate line's character for gate 1 is not one of d to }"},
        {"count 26", [](Lines& l) { l[7] = "26"; }, "its count of questions and answers is 26, above 25"},
        {"count 5000", [](Lines& l) { l[7] = "5000"; }, "its count of questions and answers is 5000, above 25"},
        {"count not a number", [](Lines& l) { l[7] = "two"; }, "its count of questions and answers is not a number"},
        {"empty count", [](Lines& l) { l[7] = ""; }, "its count of questions and answers is not a number"},
        {"negative count", [](Lines& l) { l[7] = "-1"; }, "its count of questions and answers is not a number"},
        {"state y/n", [](Lines& l) { l[4] = "xe"; }, "its state line is not y or n, e or w, then a move count"},
        {"state facing", [](Lines& l) { l[4] = "ns"; }, "its state line is not y or n, e or w, then a move count"},
        {"state moves", [](Lines& l) { l[4] = "ne1a"; }, "its state line is not y or n, e or w, then a move count"},
        {"state short", [](Lines& l) { l[4] = "n"; }, "its state line is not y or n, e or w, then a move count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = good;
        c.damage(lines);
        ExpectRefusedAs(Read(JoinCrLf(lines)), LevelReadFault::Damaged);
        const auto messages = Messages(reader);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, std::string("The file Kvry0003.lev is damaged: ") + c.fault + ".");
        ExpectUntouched();
    }
}

TEST_F(ReadLevelFileTest, OversizedFilesAndPipesAreRefusedWithTheReason)
{
    // A level file followed by a megabyte of anything is no level file.
    ExpectRefusedAs(Read(JoinCrLf(good) + std::string(1u << 20, 'x')), LevelReadFault::TooLarge);
    auto messages = Messages(reader);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The file Kvry0003.lev could not be read: it is larger than 1 MiB, too large for a level file.");
    ExpectUntouched();

    const fs::path pipe = level.File("Kvry0003.lev");
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    reader.platform.events.clear();
    LevelRead read;
    EXPECT_TRUE(test::ReturnsWithoutWaiting(pipe, [&] { read = ReadLevel(reader, "Kvry0003.lev"); }));
    ExpectRefusedAs(read, LevelReadFault::NotAFile);
    messages = Messages(reader);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The file Kvry0003.lev could not be read: it is not a regular file.");
    ExpectUntouched();
}

TEST_F(ReadLevelFileTest, FlagsCountOnlyOnWindowsAndComputers)
{
    auto lines = good;
    lines[2] = std::string(300, 'f'); // every cell flagged
    Read(JoinCrLf(lines));
    ASSERT_EQ(reader.gs.LevelStateLine, "ne");
    EXPECT_TRUE(IsFrozen(reader.gs, reader.window.At(14, 8))) << "d";
    EXPECT_TRUE(IsFrozen(reader.gs, reader.window.At(14, 10))) << "e";
    EXPECT_EQ(reader.window.At(1, 1).ForeColor, ItemPrototype(2, BoardKind::Game, reader.gs).ForeColor) << "b";
    EXPECT_EQ(reader.window.At(6, 2).ForeColor, ItemPrototype(6, BoardKind::Game, reader.gs).ForeColor) << "f";
    EXPECT_EQ(reader.window.At(6, 3).ForeColor, ItemPrototype(7, BoardKind::Game, reader.gs).ForeColor) << "g";
}

// ------------------------------------------------------------- kelvory-cli

TEST(KelvoryCli, DumpThenPackGivesBackTheSameBytes)
{
    const struct {
        const char* name;
        std::int16_t runMode;
        const char* extension;
        const char* stateLine;
        bool locked;
        bool gates;
    } cases[] = {
        {"version 1, no gates", RunModeEditor, ".lev", "ne", false, false},
        {"version 1, gates", RunModeEditor, ".lev", "ne", false, true},
        {"version 2, gates", RunModeEditor, ".lev", "ne", true, true},
        {"version 2, no gates", RunModeEditor, ".lev", "ne", true, false},
        {"saved game", RunModeGame, ".sav", "yw1234", false, true},
        {"locked saved game", RunModeGame, ".sav", "nw0", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFolder level(c.runMode);
        TestSession& session = level.session;
        if (c.gates) {
            PaintRichLevel(session);
            // Texts a dump must escape: backslash, a trailing blank,
            // characters beyond ASCII and one Windows-1252 leaves undefined.
            session.window.At(2, 19).ToolTipText = "C:\\path \x80 \x81 end ";
            session.gs.LevelHint = " leading and trailing  ";
        } else {
            session.PaintBoard(OtherBoard);
            session.gs.LevelTitle = "No gates";
            session.gs.LevelNumber = 3;
        }
        session.gs.LevelLocked = c.locked;
        session.gs.QandACount = 2; // a saved game keeps the list
        session.gs.QandA[1] = "Who made you?//Ivo";
        session.gs.QandA[2] = "C:\\path \x80 \x81 end ";
        ASSERT_TRUE(WriteLevelFile(session.gs, session.window, c.extension, c.stateLine, c.runMode == RunModeGame));

        const fs::path file = level.File(LevelFileNameFor(3, c.extension));
        const fs::path text = level.folder.Path() / "level.txt";
        const fs::path packed = level.folder.Path() / "packed.lev";
        const CliResult dump = RunCli("dump " + Quoted(file), level.folder);
        ASSERT_EQ(dump.status, 0) << dump.err;
        EXPECT_EQ(dump.err, "");
        WriteBytes(text, dump.out);
        const CliResult pack = RunCli("pack " + Quoted(text) + " " + Quoted(packed), level.folder);
        ASSERT_EQ(pack.status, 0) << pack.err;
        EXPECT_EQ(ReadBytes(packed), ReadBytes(file));
        EXPECT_NE(dump.out.find("version: " + std::string(c.locked ? "2" : "1") + "\n"), std::string::npos);
        EXPECT_NE(dump.out.find(std::string("state: ") + c.stateLine + "\n"), std::string::npos);
        if (c.gates) {
            EXPECT_NE(dump.out.find("b..c..DE...........b\n"), std::string::npos) << dump.out;
            EXPECT_NE(dump.out.find("b@.?..............?b\n"), std::string::npos);
            EXPECT_NE(dump.out.find("gate: 2 4 e Who made you?//Ivo\n"), std::string::npos);
            EXPECT_NE(dump.out.find("C:\\\\path \xE2\x82\xAC \\x81 end\\x20"), std::string::npos) << dump.out;
            EXPECT_NE(dump.out.find("title: Rich \xC3\xA9t\xC3\xA9 level\n"), std::string::npos);
        }
        EXPECT_EQ(dump.out.find("flags:"), std::string::npos) << "the picture tells the flags";
    }
}

TEST(KelvoryCli, FlagLineTheBoardDoesNotTellIsShownAndKept)
{
    LevelFolder level;
    level.session.PaintBoard(OtherBoard);
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
    auto lines = SplitCrLf(ReadBytes(level.File("Kvry0000.lev")));
    lines[2][0] = 'f'; // a flagged wall: read as a plain wall, kept by dump and pack
    WriteBytes(level.File("Kvry0000.lev"), JoinCrLf(lines));

    const CliResult dump = RunCli("dump " + Quoted(level.File("Kvry0000.lev")), level.folder);
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("flags: f" + std::string(299, 'n') + "\n"), std::string::npos);
    const fs::path text = level.folder.Path() / "level.txt";
    WriteBytes(text, dump.out);
    const CliResult pack = RunCli("pack " + Quoted(text) + " " + Quoted(level.folder.Path() / "out.lev"), level.folder);
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(ReadBytes(level.folder.Path() / "out.lev"), JoinCrLf(lines));
}

TEST(KelvoryCli, DumpAndPackSayWhyAFileCannotBeRead)
{
    LevelFolder level;
    const fs::path big = level.folder.Path() / "big.txt";
    WriteBytes(big, std::string((1 << 20) + 1, 'b'));
    const fs::path folder = level.folder.Path() / "a folder";
    fs::create_directories(folder);
    const fs::path missing = level.folder.Path() / "missing.txt";
    const fs::path out = level.folder.Path() / "out.lev";
    const struct {
        std::string command;
        std::string message;
    } cases[] = {
        {"dump " + Quoted(big), big.string() + " is larger than 1 MiB, too large to be a level file\n"},
        {"pack " + Quoted(big) + " " + Quoted(out), big.string() + " is larger than 1 MiB, too large to be a level's text\n"},
        {"dump " + Quoted(folder), folder.string() + ": cannot be read: not a regular file\n"},
        {"pack " + Quoted(folder) + " " + Quoted(out), folder.string() + ": cannot be read: not a regular file\n"},
        {"dump " + Quoted(missing), missing.string() + ": cannot be read\n"},
        {"pack " + Quoted(missing) + " " + Quoted(out), missing.string() + ": cannot be read\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.command, level.folder);
        EXPECT_EQ(result.status, 1) << c.command;
        EXPECT_EQ(result.err, "kelvory-cli: " + c.message) << c.command;
        EXPECT_FALSE(fs::exists(out)) << c.command;
    }
}

TEST(KelvoryCli, ErrorsNameTheFile)
{
    LevelFolder level;
    PaintRichLevel(level.session);
    ASSERT_TRUE(WriteLevelFile(level.session.gs, level.session.window, ".lev", "ne", false));
    const fs::path file = level.File("Kvry0003.lev");
    const CliResult good = RunCli("dump " + Quoted(file), level.folder);
    ASSERT_EQ(good.status, 0);

    auto lines = SplitCrLf(ReadBytes(file));
    lines[3].resize(120);
    const fs::path damaged = level.File("Kvry0004.lev");
    WriteBytes(damaged, JoinCrLf(lines));
    const CliResult dumpDamaged = RunCli("dump " + Quoted(damaged), level.folder);
    EXPECT_EQ(dumpDamaged.status, 1);
    EXPECT_EQ(dumpDamaged.out, "");
    EXPECT_NE(dumpDamaged.err.find(damaged.string() + " is damaged: its code line holds 120 cells instead of 300"),
              std::string::npos)
        << dumpDamaged.err;

    const CliResult missing = RunCli("dump " + Quoted(level.File("Kvry0099.lev")), level.folder);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Kvry0099.lev"), std::string::npos);

    // Text edits pack must refuse: each names the text file and the line.
    const fs::path text = level.folder.Path() / "edited.txt";
    const fs::path out = level.folder.Path() / "out.lev";
    const struct {
        const char* what;
        std::string from;
        std::string to;
        const char* fault;
    } edits[] = {
        {"bad board character", "b@.?", "b@.X", ": line 13: \"X\" is not a board character"},
        {"gate list out of step", "gate: 2 4 e Who made you?//Ivo", "gate: 2 4 e Who made me?//Ivo",
         ": line 28: the gate does not match"},
        {"bad escape", "hint: Freeze", "hint: \\qFreeze", ": line 9: a backslash"},
        {"skill name", "skill: 2 (Advanced)", "skill: 2 (Expert)", ": line 6: skill 2 is \"Advanced\""},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        std::string edited = good.out;
        const std::size_t at = edited.find(e.from);
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, e.from.size(), e.to);
        WriteBytes(text, edited);
        const CliResult pack = RunCli("pack " + Quoted(text) + " " + Quoted(out), level.folder);
        EXPECT_EQ(pack.status, 1);
        EXPECT_NE(pack.err.find(text.string() + e.fault), std::string::npos) << pack.err;
        EXPECT_FALSE(fs::exists(out));
    }

    EXPECT_EQ(RunCli("dump", level.folder).status, 2);
    EXPECT_EQ(RunCli("pack " + Quoted(text), level.folder).status, 2);
    EXPECT_EQ(RunCli("unpack", level.folder).status, 2);
}

TEST(KelvoryCli, ReadsOnlyRegularFilesOfLimitedSizeAndSaysWhy)
{
    TempFolder folder;
    const fs::path huge = folder.Path() / "huge.txt";
    // Past the limit by one byte: a text the size of an endless input.
    WriteBytes(huge, std::string((1u << 20) + 1, 'x'));
    const fs::path pipe = folder.Path() / "Kvry0001.lev";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path out = folder.Path() / "out.lev";
    const struct {
        const char* what;
        std::string arguments;
        std::string message;
    } cases[] = {
        {"pack of a huge text", "pack " + Quoted(huge) + " " + Quoted(out),
         huge.string() + " is larger than 1 MiB, too large to be a level's text"},
        {"pack of a huge input", "pack - " + Quoted(out) + " < " + Quoted(huge),
         "- is larger than 1 MiB, too large to be a level's text"},
        {"dump of a huge file", "dump " + Quoted(huge), huge.string() + " is larger than 1 MiB, too large to be a level file"},
        {"pack of a pipe", "pack " + Quoted(pipe) + " " + Quoted(out), pipe.string() + ": cannot be read: not a regular file"},
        {"dump of a pipe", "dump " + Quoted(pipe), pipe.string() + ": cannot be read: not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CliResult run;
        EXPECT_TRUE(test::ReturnsWithoutWaiting(pipe, [&] { run = RunCli(c.arguments, folder); }));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

// ------------------------------------------------------------ shipped levels

TEST(ShippedLevels, ReadAsPlayableLevels)
{
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        TestSession session(RunModeGame, BoardKind::Game);
        session.platform.programFolder = KELVORY_PROGRAM_DIR;
        session.gs.LevelFolder = "RivuRavu01";
        ReadLevel(session, LevelFileNameFor(number, ".lev"));
        ASSERT_EQ(session.gs.LevelStateLine, "ne");
        EXPECT_TRUE(Messages(session).empty());
        EXPECT_EQ(session.gs.LevelAuthor, "Kelvory Team");
        EXPECT_FALSE(session.gs.LevelHint.empty());
        if (number == 1) {
            EXPECT_EQ(session.gs.LevelTitle.substr(0, 11), "Ivo's Guide");
        }
        const std::vector<std::string> picture = Picture(session);
        std::string all;
        for (const std::string& row : picture)
            all += row;
        EXPECT_EQ(std::count(all.begin(), all.end(), '@'), 1);
        // Windows and a computer may start frozen together (D, E).
        for (std::string needed : {"dD", "eE", "g"})
            EXPECT_NE(all.find_first_of(needed), std::string::npos) << needed;
        EXPECT_EQ(picture.front(), std::string(20, 'b'));
        EXPECT_EQ(picture.back(), std::string(20, 'b'));
        for (const std::string& row : picture)
            EXPECT_TRUE(row.front() == 'b' && row.back() == 'b') << row;
        // Loose objects rest on something at the start.
        for (int row = 1; row < BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column)
                if (IsMovable(session.CodeAt(row, column)) || session.CodeAt(row, column) == CodeTechnician) {
                    EXPECT_NE(session.CodeAt(row + 1, column), CodeOpenSpace) << row << "," << column;
                }
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column)
                if (session.CodeAt(row, column) == CodePasswordGate) {
                    EXPECT_FALSE(session.window.At(row, column).ToolTipText.empty());
                }
    }
}

} // namespace
} // namespace kelvory
