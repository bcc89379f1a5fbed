// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "board/LevelFile.h"
#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "shell/Helpers.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// The sound event that ends each event list in which a level is lost in these tests, always after
// a single "pause 0.02".
const std::string Tada = "sound c:\\windows\\media\\tada.wav";
// A row of 20 'b' cells that closes most boards below; every board row in these tests is 20 cells
// wide.
const std::string Walls(20, 'b');

// The board has no computer at all, so Start alone ends the level as lost and raises the blue
// screen before any key is pressed.
TEST(Progression, ALevelWithoutComputersIsLostAtOnce)
{
    GameSession s;
    s.Start(Level({"@..d................", Walls}));
    EXPECT_EQ(s.Events(), (Events{"pause 0.02", Tada}));
    EXPECT_EQ(s.game.Status(), LevelStatus::Lost);
    EXPECT_TRUE(s.view.blueScreen);

    // Moves and commands do nothing while the screen is up.
    const auto board = s.Board();
    s.Press({Right});
    s.game.KeyPress('r');
    // Shift alone and Shift+Ctrl+Alt are both not the exact Ctrl+Shift pair, so neither takes the
    // screen down.
    s.game.KeyDown(KeyR, ShiftKey);
    s.game.KeyDown(KeyR, ShiftKey | CtrlKey | AltKey);
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_TRUE(s.view.blueScreen);
    EXPECT_EQ(s.Board(), board);

    // Ctrl+Shift+R takes it down; with nothing to undo it only beeps.
    s.platform().events.clear();
    // Exactly Ctrl+Shift+R lowers the screen; as no move was made there is no turn to take back,
    // so the only event is a beep and the status stays Lost.
    s.game.KeyDown(KeyR, ShiftKey | CtrlKey);
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_FALSE(s.view.blueScreen);
    EXPECT_EQ(s.game.Status(), LevelStatus::Lost);
    // Once down, it stays down: the level stays lost, its keys do nothing.
    s.Press({Right});
    s.game.KeyDown(82, 3);
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_FALSE(s.view.blueScreen);
}

TEST(Progression, LosingTheLastDisketteShowsTheBlueScreenAndCtrlShiftRTakesTheTurnBack)
{
    GameSession s;
    const auto board = Level({"..i.................", "@gb.................", "bbbbbbbbbbbbbbbd.e.b"});
    s.Start(board);
    // X is a move of its own, so the move count already holds 1 before the losing step.
    s.Press({X});
    ASSERT_EQ(s.game.Status(), LevelStatus::Playing);
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({".hi.................", ".@b.................", "bbbbbbbbbbbbbbbd.e.b"}));
    EXPECT_EQ(s.Events(), (Events{"pause 0.02", Tada}));
    EXPECT_EQ(s.game.Status(), LevelStatus::Lost);
    EXPECT_EQ(s.view.counters.diskettes, 0);

    s.platform().events.clear();
    // Ctrl+Shift+R after a loss takes back only the losing turn: the board returns to its state
    // after X, the diskette counter goes from 0 back to 1, the technician still carries, and the
    // move count stays 1 because the X move is kept.
    s.game.KeyDown(KeyR, ShiftKey | CtrlKey);
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_FALSE(s.view.blueScreen);
    EXPECT_EQ(s.game.Status(), LevelStatus::Playing);
    EXPECT_EQ(s.Board(), Level({"g.i.................", "@.b.................", "bbbbbbbbbbbbbbbd.e.b"}));
    EXPECT_EQ(s.view.counters.diskettes, 1);
    EXPECT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.game.MoveCount(), 1);
}

// Rows of a board that is won in three moves (X, Right, Right), shared by the two completion
// tests.
struct WinBoard {
    static std::vector<std::string> Rows()
    {
        return Level({"...ed...............", "@g.bb...............", Walls});
    }
};

TEST(Progression, DestroyingTheLastCopyCompletesTheLevel)
{
    GameSession s;
    // Keeps the completed board loaded so its final state can be read; without it completion goes
    // on to look for a further level, as the next test shows.
    s.game.StayOnCompletedLevel = true;
    s.Start(WinBoard::Rows());
    ASSERT_EQ(s.game.Status(), LevelStatus::Playing);
    s.Press({X, Right, Right});
    EXPECT_EQ(s.Board(), Level({"...j................", "..@bb...............", Walls}));
    // One "pause 0.04" per move, three moves, then the win is announced.
    EXPECT_EQ(s.Events(), (Events{"pause 0.04", "pause 0.04", "pause 0.04", "congratulations"}));
    EXPECT_EQ(s.game.Status(), LevelStatus::Completed);
    EXPECT_TRUE(s.view.playerShown);
    // The completed level stays: further keys move nothing.
    s.Press({Left});
    // Left would turn the technician to face "w"; Facing staying "e" shows that the key was
    // ignored on the completed level.
    EXPECT_EQ(s.gs().Facing, "e");
}

TEST(Progression, CompletingTheLastLevelShowsTheAllLevelsMessageAndUndoReturnsToPlay)
{
    // An empty temporary program folder holds no further level, so winning this one finishes all
    // levels.
    TempFolder folder;
    GameSession s;
    s.platform().programFolder = folder.Str();
    s.Start(WinBoard::Rows());
    s.Press({X, Right, Right});
    // The message text breaks its lines with a bare carriage return, and a beep comes between the
    // congratulation and the message.
    EXPECT_EQ(s.EventsWithoutSteps(),
              (Events{"congratulations", "beep",
                      "message Kelvory: You have completed all the levels. If you enjoyed the game,\r"
                      "please write a new level using the level editor and e-mail it\r"
                      "to us for inclusion in the next version of Kelvory.\r"
                      "See the online help for details."}));
    EXPECT_EQ(s.game.Status(), LevelStatus::AllLevelsDone);
    s.Press({Left});
    EXPECT_EQ(s.gs().Facing, "e") << "arrow keys do nothing";

    // Undo leaves the all-levels state and brings back play with the board as it stood before the
    // winning move.
    s.game.KeyPress('u');
    EXPECT_EQ(s.game.Status(), LevelStatus::Playing);
    EXPECT_EQ(s.Board(), Level({".g.ED...............", ".@.bb...............", Walls}));
}

// The two boards below differ in a single cell; only the first counts a frozen computer, so only
// it stays in play.
TEST(Progression, FrozenComputersCountRivalComputersDoNot)
{
    GameSession s;
    s.Start(Level({"de.j.g..............", Walls}));
    EXPECT_EQ(s.game.Status(), LevelStatus::Playing);
    EXPECT_EQ(s.game.Counts().frozen, 1);
    EXPECT_EQ(s.game.Counts().boxed, 0);
    EXPECT_EQ(s.game.Counts().rivalComputers, 1);
    // The view's counters must match the game's counts right after Start, before any key.
    EXPECT_EQ(s.view.counters, (ScriptedGameView::Counters{1, 1, 1, 0}));

    GameSession t;
    t.Start(Level({"d..j.g..............", Walls}));
    EXPECT_EQ(t.game.Status(), LevelStatus::Lost) << "a rival computer is no computer";
}

// The stack falls as the level starts, so the counts are taken from the board after the fall, not
// from the rows as written.
TEST(Progression, TheCountsFollowAStackThatFellAtTheStart)
{
    GameSession s;
    s.Start(Level({"g...................", "d...................", "....................",
                   "....................", Floor}));
    EXPECT_EQ(s.Board(), Level({"....................", "....................", "g...................",
                                "d...................", Floor}));
    EXPECT_EQ(s.view.counters, (ScriptedGameView::Counters{1, 2, 2, 0}));
}

// A chain of conversions runs at Start, and the counters must reflect where it ends, including the
// change it makes to a cell it passed earlier.
TEST(Progression, TheCountsFollowARuleChainReachingBack)
{
    GameSession s;
    // The second pirate meets the copy and converts the first, which then
    // freezes with the computer above it.
    s.Start(Level({"e...................", "ffd.................", "bbb.................", Floor}));
    EXPECT_EQ(s.Board(), Level({"E...................", "Ddd.................", "bbb.................", Floor}));
    EXPECT_EQ(s.view.counters, (ScriptedGameView::Counters{2, 4, 1, 0}));
}

TEST(Progression, PreviousOnTheFirstLevelBeepsAndSaysSo)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    // Set after Start so that the previous-level command sees level 1 and has nowhere to go.
    s.gs().LevelNumber = 1;
    s.platform().events.clear();
    s.game.KeyPress('p');
    EXPECT_EQ(s.Events(), (Events{"beep", "message Kelvory: There are no previous levels"}));
}

// The empty program folder has no next level, so 'n' must leave the current game untouched, its
// move count included.
TEST(Progression, NextWithoutAFurtherLevelKeepsPlayingTheCurrentOne)
{
    TempFolder folder;
    GameSession s;
    s.platform().programFolder = folder.Str();
    s.Start(Level({"@...................", Floor}));
    s.Press({Right});
    s.game.KeyPress('n');
    // Exactly two events besides the steps: a beep first, then a second event whose text is not
    // checked here.
    EXPECT_EQ(s.EventsWithoutSteps().size(), 2u);
    EXPECT_EQ(s.Events().front(), "beep");
    EXPECT_EQ(s.game.Status(), LevelStatus::Playing);
    EXPECT_EQ(s.game.MoveCount(), 1);
    s.Press({Right});
    EXPECT_EQ(s.game.MoveCount(), 2);
}

TEST(Progression, QuitStoresTheLevelInEitherCase)
{
    // Both the lower- and the upper-case letter quit; each pass uses a fresh session, since
    // quitting unloads the game.
    for (int key : {'q', 'Q'}) {
        GameSession s;
        s.Start(Level({"@...................", Floor}));
        s.gs().LevelNumber = 7;
        s.game.KeyPress(key);
        EXPECT_TRUE(s.view.closed);
        EXPECT_TRUE(s.game.Unloaded());
        // The level number set by hand to 7 is what quitting writes under LastCompleted.
        EXPECT_EQ(ReadSetting(s.gs(), "LastCompleted"), "7");
    }
}

TEST(Progression, MovesStopAtTheLargestValue)
{
    LevelFolderSession s;
    s.WriteLevel(2, "Long Walk", Level({"@...................", Floor}));
    s.Load(2);
    // Writes a saved game for the loaded level; restoring it with 'e' must give a move count of
    // 32766, one below the cap.
    ASSERT_TRUE(WriteLevelFile(s.gs(), s.game.Window(), ".sav", "ne32766", true));
    s.Letter('e');
    ASSERT_EQ(s.game.MoveCount(), 32766);
    // Three more moves would pass 32767, the largest signed 16-bit value; the count and the view's
    // counter both stop there.
    s.Press({Right, Right, Right});
    EXPECT_EQ(s.game.MoveCount(), 32767);
    EXPECT_EQ(s.view.counters.moves, 32767);
}

TEST(Progression, HelpOpensAndOtherCharactersAreSwallowed)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.platform().events.clear();
    // '?' opens help once, while 'z' and 'x' as typed characters cause no event at all.
    s.game.KeyPress('?');
    s.game.KeyPress('z');
    s.game.KeyPress('x');
    EXPECT_EQ(s.view.helpShown, 1);
    EXPECT_EQ(s.Events(), Events{});
}

} // namespace
} // namespace kelvory::test

namespace kelvory::test {
namespace {

// What a view would have on screen: each notification is a repaint of what
// the board holds at that moment.
struct ScreenWatcher : CellObserver {
    // Holds a reference to the watched window, so it must be removed from that window before
    // either goes out of scope.
    explicit ScreenWatcher(const BoardWindow& watched) : board(watched) {}
    const BoardWindow& board;
    bool wallTextureShown = false;
    bool wallTransparentShown = false;
    void Look(int row, int column)
    {
        // Only the cell at row 15, column 1 is watched; each repaint overwrites both flags, so
        // they keep what the last repaint of that cell showed.
        if (row == 15 && column == 1) {
            wallTextureShown = board.HasTexture(15, 1);
            wallTransparentShown = board.At(15, 1).BackStyle == BackStyleTransparent;
        }
    }
    void CellChanged(int row, int column) override { Look(row, column); }
    // A whole-board repaint also reaches the watched cell, so it is looked at again.
    void BoardChanged() override { Look(15, 1); }
};

TEST(Progression, TheLevelStartShowsItsWallTexturesOnAVisibleWindow)
{
    GameSession s;
    ScreenWatcher screen(s.game.Window());
    // Registered before Start so that the repaints made while the level starts are seen.
    s.game.Window().AddObserver(&screen);
    s.Start(Level({"@...e.d.g...........", Walls}));
    EXPECT_TRUE(screen.wallTextureShown);
    EXPECT_TRUE(screen.wallTransparentShown);
    // Removed before the watcher on the stack is destroyed, so the window keeps no pointer to it.
    s.game.Window().RemoveObserver(&screen);
}

} // namespace
} // namespace kelvory::test
