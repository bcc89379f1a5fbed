// kelvory-cli verify, run as the build made it, on level folders made here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"

namespace kelvory::test {
namespace {

// A full row of twenty 'b' cells, given to Level as the last row of the board.
const std::string Walls(20, 'b');

// The status stays -1 when the program did not exit normally.
struct VerifyRun {
    int status = -1;
    std::string out, err;
};

// The command quotes the program path and both file arguments in single quotes and sends standard
// output and error to files in the session folder, which are read back once std::system returns.
VerifyRun Verify(const LevelFolderSession& s, const std::string& folderArgument)
{
    const auto out = s.folder.Path() / "verify.out";
    const auto err = s.folder.Path() / "verify.err";
    // KELVORY_CLI gives the path of the command-line program as the build made it.
    const std::string command = std::string("'") + KELVORY_CLI + "' verify '" + folderArgument + "' >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    VerifyRun run;
    // WEXITSTATUS gives the program's own exit code only when WIFEXITED shows a normal exit, hence
    // the -1 otherwise.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream o(out), e(err);
    std::ostringstream ob, eb;
    ob << o.rdbuf();
    eb << e.rdbuf();
    run.out = ob.str();
    run.err = eb.str();
    return run;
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
        // Bare LF line ends and no final newline: the report shows this recording still plays to
        // completion in 4 moves, but its first line does not match the level's title.
        WriteBytes("Kvry0002.rec", "Old Name\nexee");
        // Only the first two of the four keys, so the report says the level is not completed after
        // 2 moves.
        WriteBytes("Kvry0003.rec", "Unsolved\r\nex\r\n");
        // Not level files: ignored.
        WriteBytes("Kvry01.lev", "");
        WriteBytes("notes.txt", "");
    }
};

TEST(Verify, ReportsEveryLevelAndFailsWhenOneIsNotSolved)
{
    VerifySession s;
    const VerifyRun run = Verify(s, s.LevelFolder().string());
    // A single level that is not solved is enough to make the exit status 1, and the standard
    // error text is printed when it differs.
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
    // The folder is given with a trailing slash here, and it is still found.
    const VerifyRun run = Verify(s, s.LevelFolder().string() + "/");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok    level 1 (Kvry0001.lev): title matches, completed, 4 moves\n"
                       "checked 1 level(s): 1 solved by the recording, 0 failing\n");
}

// A folder without level files exits with 1, and a folder that does not exist exits with 2; each
// says why on standard error.
TEST(Verify, AFolderWithoutLevelsOrNoFolderIsAnError)
{
    LevelFolderSession s;
    VerifyRun run = Verify(s, s.LevelFolder().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no level files"), std::string::npos) << run.err;
    run = Verify(s, (s.folder.Path() / "missing").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is not a folder"), std::string::npos) << run.err;
}

} // namespace
} // namespace kelvory::test
