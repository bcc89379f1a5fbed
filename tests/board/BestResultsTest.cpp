// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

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
    bytes.resize(3 << 20, 'x');
    Write(path, bytes);
    EXPECT_TRUE(ReadBestResults(path.string()).empty());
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
}

} // namespace
} // namespace kelvory::test
