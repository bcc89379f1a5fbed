// kelvory-cli verify, run as the build made it, on level folders made here.
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "support/Cli.h"

namespace kelvory::test {
namespace {

const std::string Walls(20, 'b');

CliResult Verify(const LevelFolderSession& s, const std::string& folderArgument)
{
    return RunCli("verify " + Quoted(folderArgument), s.folder);
}

// Four levels with the same board, solved by "exee".
struct VerifySession : LevelFolderSession {
    VerifySession()
    {
        const auto board = Level({"....ed..............", "@?g.bb..............", Walls});
        WriteLevel(1, "Solved", board, {{14, 2, "Magic word?//Open Sesame"}});
        WriteLevel(2, "Renamed", board, {{14, 2, "Magic word?//Open Sesame"}});
        WriteLevel(3, "Unsolved", board, {{14, 2, "Magic word?//Open Sesame"}});
        WriteLevel(4, "Forgotten", board);
        // The gate asks nothing during playback; the answer is never needed.
        WriteBytes("Kvry0001.rec", "Solved\r\nexee\r\n");
        WriteBytes("Kvry0002.rec", "Old Name\nexee");
        WriteBytes("Kvry0003.rec", "Unsolved\r\nex\r\n");
        // Not level files: ignored.
        WriteBytes("Kvry01.lev", "");
        WriteBytes("notes.txt", "");
    }
};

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

TEST(Verify, PassesWhenEveryLevelIsSolved)
{
    VerifySession s;
    for (const char* name : {"Kvry0002.lev", "Kvry0003.lev", "Kvry0004.lev"})
        std::filesystem::remove(s.File(name));
    const CliResult run = Verify(s, s.LevelFolder().string() + "/");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok    level 1 (Kvry0001.lev): title matches, completed, 4 moves\n"
                       "checked 1 level(s): 1 solved by the recording, 0 failing\n");
}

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

} // namespace
} // namespace kelvory::test
