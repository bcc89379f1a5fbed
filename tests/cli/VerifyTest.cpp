// kelvory-cli verify, run as the build made it, on level folders made here.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/inotify.h>
#include <unistd.h>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "support/Cli.h"

namespace kelvory::test {
namespace {

namespace fs = std::filesystem;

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

TEST(Verify, ReadsEachRecordingOnce)
{
    VerifySession s;
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Opens and closes alternate, so that no two events merge into one.
    ASSERT_GE(inotify_add_watch(watch, s.File("Kvry0001.rec").c_str(), IN_OPEN | IN_CLOSE), 0);
    Verify(s, s.LevelFolder().string());
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_EQ(opens, 1);
}

} // namespace
} // namespace kelvory::test
