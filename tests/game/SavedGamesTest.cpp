// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "support/Flushes.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;
using Notices = std::vector<Notice>;

// Every board is 20 cells wide, and this is a full row of wall cells under the play area.
const std::string Walls(20, 'b');
// The gate's text. The first test checks it again on window cell (14, 7) after a restore, to show
// that restoring keeps the gate's text.
const std::string Question = "Magic word?//Open Sesame";

// A frozen pair on the wall, a gate, and a diskette to carry.
std::vector<std::string> SaveLevel() { return Level({"....ed..............", "@g..bb?.............", Walls}); }

// Each session writes levels 6 and 5 and loads 5. Every test therefore starts on level 5, and
// level 6 can be loaded to show that saves are kept per level. The gate text goes to row 14,
// column 7, which is the '?' in the second level row, because window rows and columns count from
// 1.
struct SaveSession : LevelFolderSession {
    SaveSession()
    {
        WriteLevel(6, "Next Door", Level({"@...................", Floor}));
        WriteLevel(5, "Keep It", SaveLevel(), {{14, 7, Question}});
        Load(5);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
};

// Level() lays a short level at the bottom of the board, so its rows end up as Board()[12..14]. X
// lifts the diskette onto the technician's head. Right takes him to column 2 and counts a move,
// together with X. Left only turns him west.
TEST(SavedGames, RestoringBringsBackTheSavedPositionWithAnEmptyRing)
{
    SaveSession s;
    s.Press({X, Right, Left});
    ASSERT_TRUE(s.gs().Carrying);
    const auto saved = s.Board();
    ASSERT_EQ(saved[13], ".@..bb?.............");
    ASSERT_EQ(saved[12], ".g..ED..............");

    // The save file is named by the level number padded to four digits: level 5 gives
    // Kvry0005.sav.
    s.Letter('s');
    EXPECT_EQ(s.Events(), Events{"sound Save.wav"});
    EXPECT_EQ(s.view.notices, Notices{Notice::Saved});
    ASSERT_TRUE(s.Exists("Kvry0005.sav"));

    // These keys change the board, so that a restore can be seen taking the position back.
    s.Press({Right, Right, X});
    ASSERT_NE(s.Board(), saved);
    // The 'c' comes before the restore, and the checks below expect the restore to leave
    // RecordingOn false and no recording mark shown.
    s.Letter('c');
    // The log is cleared so that only the restore's own events are checked. Those are expected to
    // be none at all, apart from steps.
    s.platform().events.clear();
    s.Letter('e');
    EXPECT_EQ(s.EventsWithoutSteps(), Events{});
    EXPECT_EQ(s.view.notices, (Notices{Notice::Saved, Notice::Restored}));
    EXPECT_EQ(s.Board(), saved);
    EXPECT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.gs().Facing, "w");
    EXPECT_FALSE(s.view.facingEast);
    EXPECT_EQ(s.game.MoveCount(), 2);
    // The counters are expected to be {1, 1, 1, 2} again after the restore, the same values the
    // restoring-without-a-save test sees at this position.
    EXPECT_EQ(s.view.counters, (ScriptedGameView::Counters{1, 1, 1, 2})) << "the counters are recounted";
    EXPECT_EQ(s.game.Window().At(14, 7).ToolTipText, Question);
    EXPECT_EQ(s.gs().LevelNumber, 5);
    EXPECT_EQ(s.view.caption, "Level #5 by Tess:  Keep It");
    EXPECT_TRUE(s.gs().LevelTouched) << "recording or playback now restarts from the level file";
    EXPECT_FALSE(s.gs().RecordingOn);
    EXPECT_FALSE(s.view.recordingMark);

    s.platform().events.clear();
    // A restore starts a new undo ring. The first undo after it has nothing to take back, so it
    // beeps and leaves the board alone.
    s.Letter('u');
    EXPECT_EQ(s.Events(), Events{"beep"}) << "restoring starts with an empty ring";
    EXPECT_EQ(s.Board(), saved);
}

// The second save to Kvry0005.sav gives only the save sound: there is no message and no question
// before the file is replaced.
TEST(SavedGames, ALaterSaveReplacesTheEarlierOneAndEachLevelHasItsOwn)
{
    SaveSession s;
    s.Letter('s');
    s.Press({X});
    s.Letter('s');
    EXPECT_EQ(s.Events(), Events{"sound Save.wav"}) << "replaced without asking";
    // The bytes of level 5's save are kept, so the test can show that saving on level 6 writes its
    // own file and does not touch this one.
    const std::string level5 = s.ReadBytes("Kvry0005.sav");

    s.Load(6);
    s.Letter('s');
    EXPECT_TRUE(s.Exists("Kvry0006.sav"));
    EXPECT_EQ(s.ReadBytes("Kvry0005.sav"), level5);

    s.Load(5);
    // Restoring level 5 gives the later of its two saves: the one made after X, so the technician
    // is carrying and the move count is 1.
    s.Letter('e');
    EXPECT_TRUE(s.gs().Carrying) << "the later save of level 5";
    EXPECT_EQ(s.game.MoveCount(), 1);
}

TEST(SavedGames, NothingIsSavedUnlessTheLevelIsInPlay)
{
    SaveSession s;
    // The completed level stays loaded, so the save command meets a level that is no longer in
    // play instead of the next level.
    s.game.StayOnCompletedLevel = true;
    s.WriteLevel(7, "Quick Win", Level({"...ed...............", "@g.bb...............", Walls}));
    s.Load(7);
    // X lifts the diskette, and the two steps right bring it onto the frozen computer. That wins
    // the level before the save key comes.
    s.Press({X, Right, Right});
    ASSERT_EQ(s.game.Status(), LevelStatus::Completed);
    s.platform().events.clear();
    s.Letter('s');
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.view.notices, Notices{}) << "a refused command says nothing of saving";
    EXPECT_FALSE(s.Exists("Kvry0007.sav"));
}

// How a save went is told by its notice; a save whose folder alone could not
// be flushed is in place, and the message says so rather than that nothing
// was written.
TEST(SavedGames, EachSaveIsToldAsItWent)
{
    // folderInTheWay puts a directory where the save file would go, so the file cannot be written.
    // folderFlushError is the error returned for the folder flush, and 0 means that flush
    // succeeds.
    const struct {
        const char* what;
        bool folderInTheWay;
        int folderFlushError;
        Events events;
        Notice notice;
    } cases[] = {
        {"saved", false, 0, {"sound Save.wav"}, Notice::Saved},
        {"saved, the folder not flushed", false, EIO,
         {"message Kelvory: The file Kvry0005.sav was saved, but its folder could not be flushed to the disk: a "
          "power cut may still lose it.",
          "sound Save.wav"},
         Notice::Saved},
        {"a folder in the way", true, 0, {"message Kelvory: The file Kvry0005.sav could not be written."},
         Notice::NotSaved},
    };
    // Each case gets a fresh session, so no file left by one case can change the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSession s;
        // A directory with a child in it stands at the save file's path, so no file can be put
        // there.
        if (c.folderInTheWay)
            std::filesystem::create_directories(s.File("Kvry0005.sav") / "inside");
        {
            // The watch lasts only for the one save command. Its fault callback fails only the
            // folder flush, and returns 0 for every file flush.
            FlushWatch watch;
            watch.fault = [&c](bool folder) { return folder ? c.folderFlushError : 0; };
            s.Letter('s');
        }
        EXPECT_EQ(s.Events(), c.events);
        EXPECT_EQ(s.view.notices, Notices{c.notice});
        // A regular save file is on disk exactly when the notice says Saved. The failed flush in
        // the second case still leaves the file in place.
        EXPECT_EQ(std::filesystem::is_regular_file(s.File("Kvry0005.sav")), c.notice == Notice::Saved);
    }
}

TEST(SavedGames, RestoringWithoutASavedGameBeepsAndKeepsEverything)
{
    SaveSession s;
    // The 'c' is pressed before any move, so the check below shows that a failed restore still
    // leaves RecordingOn false.
    s.Letter('c');
    s.Press({X, Right});
    const auto board = s.Board();
    s.platform().events.clear();
    s.Letter('e');
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.view.notices, Notices{Notice::NothingToRestore});
    EXPECT_EQ(s.Board(), board);
    EXPECT_EQ(s.game.MoveCount(), 2);
    EXPECT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.view.counters, (ScriptedGameView::Counters{1, 1, 1, 2}));
    EXPECT_FALSE(s.gs().RecordingOn) << "recording is off all the same";
    // Even with no saved game found, the level file name is expected to be the save file's name.
    EXPECT_EQ(s.gs().LevelFileName, "Kvry0005.sav");
    EXPECT_EQ(s.gs().LevelNumber, 5);
    // The undo ring is kept, so undo takes back the step right and returns the technician to
    // column 1.
    s.Letter('u');
    EXPECT_EQ(s.gs().PlayerCol, 1) << "the undo steps stay";
}

TEST(SavedGames, ADamagedSavedGameIsReportedAndBeeps)
{
    SaveSession s;
    s.Press({X});
    const auto board = s.Board();
    // The save file exists but holds text that is not a level. The expected message names the
    // file, and a beep follows.
    s.WriteBytes("Kvry0005.sav", "not a level file\r\n");
    s.Letter('e');
    const Events events = s.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].find("Kvry0005.sav"), std::string::npos) << events[0];
    EXPECT_EQ(events[1], "beep");
    EXPECT_EQ(s.view.notices, Notices{Notice::NothingToRestore});
    EXPECT_EQ(s.Board(), board);
}

TEST(SavedGames, AMoveCountBeyondTheCounterStopsAtItsLargestValue)
{
    SaveSession s;
    // The file is written with the text "nw99999". Restoring it must face west and stop the move
    // count at 32767, the largest value a signed 16-bit counter holds.
    ASSERT_TRUE(WriteLevelFile(s.gs(), s.game.Window(), ".sav", "nw99999", true));
    s.Letter('e');
    EXPECT_EQ(s.game.MoveCount(), 32767);
    EXPECT_EQ(s.gs().Facing, "w");
    // Right turns the technician east and X lifts the diskette, so only the last Right steps to
    // column 2. Even that move leaves the count at 32767 instead of going past it.
    s.Press({Right, X, Right});
    ASSERT_EQ(s.gs().PlayerCol, 2);
    EXPECT_EQ(s.game.MoveCount(), 32767);
}

} // namespace
} // namespace kelvory::test
