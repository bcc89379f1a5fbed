// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "board/BestResults.h"
#include "game/Boards.h"
#include "game/LevelFolderSession.h"

namespace kelvory::test {
namespace {

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(BestResults, AMissingFileHoldsNothingAndIsMadeByTheFirstResult)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "config" / "best.txt").string();
    EXPECT_TRUE(ReadBestResults(path).empty());
    EXPECT_EQ(FindBestResult(path, "RivuRavu01", 1, "T"), BestResult{});

    EXPECT_TRUE(RecordBestResult(path, "RivuRavu01", 1, "T", 40));
    EXPECT_EQ(FindBestResult(path, "RivuRavu01", 1, "T"), (BestResult{true, 40}));
    EXPECT_EQ(FindBestResult(path, "RivuRavu01", 2, "T"), BestResult{});
    EXPECT_EQ(FindBestResult(path, "Other", 1, "T"), BestResult{}) << "folders keep their own results";
}

TEST(BestResults, OnlyFewerMovesReplaceTheBest)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "best.txt").string();
    ASSERT_TRUE(RecordBestResult(path, "RivuRavu01", 7, "T", 40));
    EXPECT_FALSE(RecordBestResult(path, "RivuRavu01", 7, "T", 41));
    EXPECT_FALSE(RecordBestResult(path, "RivuRavu01", 7, "T", 40));
    EXPECT_EQ(FindBestResult(path, "RivuRavu01", 7, "T").moves, 40);
    EXPECT_TRUE(RecordBestResult(path, "RivuRavu01", 7, "T", 0));
    EXPECT_EQ(FindBestResult(path, "RivuRavu01", 7, "T"), (BestResult{true, 0}));
}

TEST(BestResults, ResultsTheFileCannotHoldAreRefusedAndNothingIsWritten)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "best.txt";
    const struct {
        std::string folder;
        int level;
        int moves;
    } refused[] = {{"", 1, 5}, {"Tab\tbed", 1, 5}, {"Two\nlines", 1, 5}, {"F", 0, 5},
                   {"F", 10000, 5}, {"F", 1, -1}, {"F", 1, 32768}};
    for (const auto& r : refused)
        EXPECT_FALSE(RecordBestResult(path.string(), r.folder, r.level, "T", r.moves)) << r.level << " " << r.moves;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(RecordBestResult("", "F", 1, "T", 5)) << "no file: nothing kept";
}

TEST(BestResults, ADamagedFileKeepsItsSoundLinesAndIsRepairedByTheNextResult)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "best.txt";
    const std::string damaged[] = {
        "RivuRavu01\t1",           // short
        "RivuRavu01\t1\t12\tT\textra", // long
        "RivuRavu01\tone\t12",      // not a number
        "RivuRavu01\t-1\t12",       // sign
        "RivuRavu01\t12345\t12",    // too many digits
        "RivuRavu01\t0\t12",        // no such level
        "RivuRavu01\t3\t99999",     // beyond the move counter
        "\t3\t12",                  // no folder
        std::string("Rivu\0Ravu\t3\t1", 14),
        "\xff\xfe\x01\x02",
    };
    std::string bytes = "Kelvory best results 1\r\nRivuRavu01\t2\t30\r\n";
    for (const std::string& line : damaged)
        bytes += line + "\n";
    bytes += "RivuRavu01\t2\t25\nOther\t9\t7"; // a level twice; no final line break
    Write(path, bytes);

    const BestResultTable table = ReadBestResults(path.string());
    EXPECT_EQ(table, (BestResultTable{{{"RivuRavu01", 2}, {25, ""}}, {{"Other", 9}, {7, ""}}}));

    ASSERT_TRUE(RecordBestResult(path.string(), "RivuRavu01", 1, "T", 12));
    EXPECT_EQ(Read(path), "Kelvory best results 2\nOther\t9\t7\nRivuRavu01\t1\t12\tT\nRivuRavu01\t2\t25\n");
}

TEST(BestResults, AResultBelongsToTheLevelOfItsTitle)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "best.txt").string();
    // A reworked campaign puts another level under number 3: the old best is
    // not its best, and its first result replaces the old one.
    ASSERT_TRUE(RecordBestResult(path, "F", 3, "Old Level", 20));
    EXPECT_EQ(FindBestResult(path, "F", 3, "Old Level"), (BestResult{true, 20}));
    EXPECT_EQ(FindBestResult(path, "F", 3, "New Level"), BestResult{});
    EXPECT_TRUE(RecordBestResult(path, "F", 3, "New Level", 30));
    EXPECT_EQ(FindBestResult(path, "F", 3, "New Level"), (BestResult{true, 30}));
    EXPECT_EQ(FindBestResult(path, "F", 3, "Old Level"), BestResult{});

    // A line from before titles were kept counts for whatever level has the
    // number, and takes the title of the next better result.
    Write(path, "Kelvory best results 1\nF\t4\t9\n");
    EXPECT_EQ(FindBestResult(path, "F", 4, "Any"), (BestResult{true, 9}));
    EXPECT_FALSE(RecordBestResult(path, "F", 4, "Any", 12));
    EXPECT_TRUE(RecordBestResult(path, "F", 4, "Any", 5));
    EXPECT_EQ(FindBestResult(path, "F", 4, "Other"), BestResult{});

    // A title cannot break its line.
    ASSERT_TRUE(RecordBestResult(path, "F", 5, "Tab\there\r\n", 7));
    EXPECT_EQ(FindBestResult(path, "F", 5, "Tab\there\r\n"), (BestResult{true, 7}));
    EXPECT_EQ(Read(path), "Kelvory best results 2\nF\t4\t5\tAny\nF\t5\t7\tTab here  \n");
}

TEST(BestResults, AnOversizedFileReadsAsEmpty)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "best.txt";
    std::string bytes = "RivuRavu01\t1\t5\n";
    bytes.resize(MaxBestResultsBytes + 1, 'x');
    Write(path, bytes);
    EXPECT_TRUE(ReadBestResults(path.string()).empty());
}

// A player with tens of thousands of results keeps every one of them.
TEST(BestResults, AFileOfManyResultsIsReadWholeAndKeptWhole)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "best.txt").string();
    BestResultTable many;
    for (int pack = 0; pack < 8; ++pack)
        for (int level = 1; level <= 7500; ++level)
            many[{"Pack" + std::to_string(pack), level}] = {level % 300, "A level of a pack of many levels"};
    Write(path, BestResultsText(many));
    ASSERT_GT(std::filesystem::file_size(path), std::uintmax_t{1} << 20);
    EXPECT_EQ(ReadBestResults(path).size(), many.size());
    ASSERT_TRUE(RecordBestResult(path, "New", 1, "T", 9));
    many[{"New", 1}] = {9, "T"};
    EXPECT_EQ(ReadBestResults(path), many);
}

// A file that is there but cannot be read whole is never replaced by the
// little that was read: the result is refused and the file left as it is.
struct UnreadableCase {
    const char* name;
    void (*make)(const std::filesystem::path& path);
};

const UnreadableCase UnreadableCases[] = {
    {"Oversized",
     [](const std::filesystem::path& path) {
         std::string bytes = "RivuRavu01\t1\t5\n";
         bytes.resize(MaxBestResultsBytes + 1, '\n');
         Write(path, bytes);
     }},
    {"AFolder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
    {"APipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"ADanglingLink",
     [](const std::filesystem::path& path) { std::filesystem::create_symlink(path.string() + ".gone", path); }},
};

class BestResultsUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(BestResultsUnreadable, IsNeverReplaced)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "best.txt";
    GetParam().make(path);
    const auto before = std::filesystem::symlink_status(path).type();
    const std::string bytes = std::filesystem::is_regular_file(path) ? Read(path) : std::string();
    EXPECT_EQ(RecordBestResultOf(path.string(), "F", 1, "T", 5), BestResultRecord::Refused);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
    if (before == std::filesystem::file_type::regular) {
        EXPECT_EQ(Read(path), bytes);
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".gone"));
}

INSTANTIATE_TEST_SUITE_P(BestResults, BestResultsUnreadable, testing::ValuesIn(UnreadableCases),
                         [](const testing::TestParamInfo<UnreadableCase>& param) { return std::string(param.param.name); });

// The lock beside the file: never reached through a link, and waited for a
// moment only, so that a copy of the game that hangs on to it never freezes
// another's window.
TEST(BestResults, TheLockIsNeverFollowedThroughALink)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "best.txt";
    const std::filesystem::path target = folder.Path() / "elsewhere";
    std::filesystem::create_symlink(target, path.string() + ".lock");
    EXPECT_EQ(RecordBestResultOf(path.string(), "F", 1, "T", 5), BestResultRecord::Refused);
    EXPECT_FALSE(std::filesystem::exists(target)) << "a file was made at the link's target";
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(BestResults, ALockHeldElsewhereIsWaitedForAMomentOnly)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "best.txt").string();
    const int held = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The other copy lets go after a long while: a recording that waited
    // for it would succeed, one that gave up in time is refused.
    std::thread other([held] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        ::close(held);
    });
    const BestResultRecord recorded = RecordBestResultOf(path, "F", 1, "T", 5);
    other.join();
    EXPECT_EQ(recorded, BestResultRecord::Refused);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(RecordBestResultOf(path, "F", 1, "T", 5), BestResultRecord::NewBest) << "free again";
}

// Earlier versions kept the file beside the settings; it moves once into
// the player's data, and no result of either file is lost on the way.
TEST(BestResults, TheOldFileMovesOnceAndLosesNoResult)
{
    TempFolder folder;
    const std::filesystem::path old = folder.Path() / "config" / "Kelvory" / "BestResults.txt";
    const std::filesystem::path moved = folder.Path() / "data" / "kelvory" / "BestResults.txt";
    std::filesystem::create_directories(old.parent_path());
    Write(old, "Kelvory best results 2\nF\t1\t30\tOne\nF\t2\t12\tTwo\n");
    Write(old.string() + ".lock", "");

    EXPECT_TRUE(MoveBestResults(old.string(), moved.string()));
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_FALSE(std::filesystem::exists(old.string() + ".lock"));
    EXPECT_EQ(Read(moved), "Kelvory best results 2\nF\t1\t30\tOne\nF\t2\t12\tTwo\n");

    // Nothing more to move: the file in place is left as it is.
    EXPECT_TRUE(MoveBestResults(old.string(), moved.string()));
    EXPECT_EQ(ReadBestResults(moved.string()).size(), 2u);

    // An older copy of the game wrote the old file again: its results join.
    Write(old, "Kelvory best results 2\nF\t1\t25\tOne\nF\t2\t20\tTwo\nG\t1\t5\n");
    EXPECT_TRUE(MoveBestResults(old.string(), moved.string()));
    const BestResultTable joined = {{{"F", 1}, {25, "One"}}, {{"F", 2}, {12, "Two"}}, {{"G", 1}, {5, ""}}};
    EXPECT_EQ(ReadBestResults(moved.string()), joined);
    EXPECT_FALSE(std::filesystem::exists(old));
}

TEST(BestResults, AFileThatCannotBeReadWholeIsNotMoved)
{
    TempFolder folder;
    const std::filesystem::path old = folder.Path() / "old.txt";
    const std::filesystem::path moved = folder.Path() / "data" / "BestResults.txt";
    std::string oversized = "F\t1\t30\n";
    oversized.resize(MaxBestResultsBytes + 1, '\n');
    Write(old, oversized);
    EXPECT_FALSE(MoveBestResults(old.string(), moved.string()));
    EXPECT_EQ(Read(old), oversized);
    EXPECT_FALSE(std::filesystem::exists(moved));

    Write(old, "F\t1\t30\n");
    std::filesystem::create_directories(moved); // a folder where the file should be
    EXPECT_FALSE(MoveBestResults(old.string(), moved.string()));
    EXPECT_EQ(Read(old), "F\t1\t30\n");
}

TEST(BestResults, CopiesOfTheGameRecordingAtOnceLoseNoResult)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "best.txt").string();
    constexpr int Copies = 6;
    constexpr int Levels = 15;
    std::vector<std::thread> copies;
    for (int copy = 0; copy < Copies; ++copy)
        copies.emplace_back([&path, copy] {
            for (int level = 1; level <= Levels; ++level)
                RecordBestResult(path, "Folder" + std::to_string(copy), level, "T", copy * 100 + level);
        });
    for (std::thread& copy : copies)
        copy.join();
    const BestResultTable table = ReadBestResults(path);
    for (int copy = 0; copy < Copies; ++copy)
        for (int level = 1; level <= Levels; ++level) {
            const auto at = table.find({"Folder" + std::to_string(copy), level});
            ASSERT_NE(at, table.end()) << copy << " " << level;
            EXPECT_EQ(at->second, (KeptResult{copy * 100 + level, "T"}));
        }
}

TEST(BestResults, TheGameKeepsTheFewestMovesOfACompletedLevelAndShowsThem)
{
    LevelFolderSession s;
    s.game.StayOnCompletedLevel = true;
    s.gs().LevelFolder = "RivuRavu01";
    s.gs().BestResultsFile = (s.folder.Path() / "best.txt").string();
    const std::string walls(20, 'b');
    // Three moves win: pick up the diskette, walk on to the frozen computer.
    s.WriteLevel(4, "Short Win", Level({"...ed...............", "@g.bb...............", walls}));
    s.Load(4);
    const auto shown = [&s] { return s.view.records.value_or(LevelRecords{}).best; };
    ASSERT_TRUE(s.view.records);
    EXPECT_EQ(shown(), BestResult{});

    // Putting the diskette down and taking it up again costs two moves.
    s.Press({X, X, X, Right, Right});
    ASSERT_EQ(s.game.Status(), LevelStatus::Completed);
    ASSERT_EQ(s.game.MoveCount(), 5);
    EXPECT_EQ(FindBestResult(s.gs().BestResultsFile, "RivuRavu01", 4, "Short Win"), (BestResult{true, 5}));
    EXPECT_EQ(shown(), (BestResult{true, 5}));

    s.Load(4);
    EXPECT_EQ(shown().moves, 5) << "shown when the level comes back";
    s.Press({X, Right, Right});
    ASSERT_EQ(s.game.Status(), LevelStatus::Completed);
    EXPECT_EQ(shown().moves, 3);

    s.Load(4);
    s.Press({X, X, X, Right, Right});
    EXPECT_EQ(FindBestResult(s.gs().BestResultsFile, "RivuRavu01", 4, "Short Win"), (BestResult{true, 3}));
    EXPECT_EQ(shown().moves, 3);
    EXPECT_TRUE(s.view.notices.empty());

    // A file it cannot read whole stays as it is, and the player hears so.
    std::string oversized = "RivuRavu01\t4\t9\tShort Win\n";
    oversized.resize(MaxBestResultsBytes + 1, '\n');
    Write(s.gs().BestResultsFile, oversized);
    s.Load(4);
    s.Press({X, Right, Right});
    ASSERT_EQ(s.game.Status(), LevelStatus::Completed);
    EXPECT_EQ(Read(s.gs().BestResultsFile), oversized);
    EXPECT_EQ(s.view.notices, std::vector<Notice>{Notice::ResultNotRecorded});
}

} // namespace
} // namespace kelvory::test
