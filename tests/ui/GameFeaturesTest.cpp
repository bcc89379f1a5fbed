// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's commands beyond moving, driven by keys and clicks
// offscreen: undo, saved games, a gate's input box, recording and playback,
// and the support hotline behind the telephone.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "board/BoardPicture.h"
#include "board/LevelFile.h"
#include "ui/BoardView.h"
#include "ui/DialogDriver.h"
#include "ui/frmGame.h"
#include "ui/frmLevelLoad.h"
#include "ui/OpenGame.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/EventLine.h"
#include "support/PitBoard.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"

namespace kelvory {
namespace {

using Events = std::vector<std::string>;
using test::PitBoard;

const std::string Title = "Gate Keeper";
const std::string Hint = "Carry the diskette to the frozen computer.";

std::vector<std::string> GateBoard()
{
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows.push_back("....ed..............");
    rows.push_back("@?g.bb..............");
    rows.push_back(std::string(20, 'b'));
    return rows;
}

class GameFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // StartTestProgram connects the game state to the scripted platform, the in-memory
        // settings and the temporary folder, so each test starts from an empty program folder.
        test::StartTestProgram(gs, platform, settings, folder.Str());
        // FileBytes reads saved games and recordings from this subfolder, so it must exist before
        // any save or recording is written.
        QDir(QString::fromStdString(folder.Str())).mkpath("RivuRavu01");
        // Level 1 gets a gate whose text is "Magic word?//Open Sesame". The input box shows the
        // part before the slashes as its question. The tests show that "open-sesame", "open
        // sesame" and "Open Sesame" all open it, while "please" does not.
        WriteLevel(1, GateBoard(), Title, "Magic word?//Open Sesame");
        // Level 2 uses the same board with empty gate text. It is the level that follows a win on
        // level 1.
        WriteLevel(2, GateBoard(), "Second Gate", "");
    }

    // The window is created only by Open. Tests that never call it leave the pointer null, and
    // deleting null does nothing.
    void TearDown() override { delete window; }

    // Every gate goes on row 14, column 2, which is the cell drawn as '?' in GateBoard.
    void WriteLevel(int n, const std::vector<std::string>& rows, const std::string& title, const std::string& gate)
    {
        test::WriteTestLevel({.programFolder = folder.Path(), .number = n, .rows = rows, .title = title, .hint = Hint,
                              .gates = {{14, 2, gate}}});
    }

    // The events from opening the window are cleared, so TakeEvents sees only what the test's own
    // keys and clicks cause.
    void Open()
    {
        window = test::OpenGameWindow(gs);
        ASSERT_EQ(gs.LevelNumber, 1);
        platform.events.clear();
    }

    // Keys go to txtInput, the field through which the window takes its game keys.
    void Press(Qt::Key key) { QTest::keyClick(window->txtInput, key); }
    void Type(char letter) { QTest::keyClick(window->txtInput, letter); }

    // The congratulations window is modal: the next time it comes up, close it.
    void CloseCongratulations()
    {
        // A click that wins opens a modal box and blocks until that box closes. This timer is
        // armed before the winning key and still fires inside the box's event loop. It closes the
        // first visible kelvory::frmMessage, counts it and then removes itself, so each call
        // handles exactly one box.
        auto* poll = new QTimer(window);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("kelvory::frmMessage") && w->isVisible()) {
                    ++congratulations;
                    w->close();
                    poll->deleteLater();
                    poll->stop();
                    return;
                }
        });
        poll->start();
    }

    // BoardPicture gives the whole board as one string of 20 characters per row. Rows are numbered
    // from 1, so row 14 starts at offset (14 - 1) * 20 = 260.
    std::string Row(int row)
    {
        return BoardPicture(gs, window->Rules().Window()).substr(static_cast<std::size_t>((row - 1) * 20), 20);
    }

    // Pause events are dropped unless asked for. The list is cleared, so each call returns only
    // what happened since the last call.
    Events TakeEvents(bool withPauses = false)
    {
        Events lines;
        for (const PlatformEvent& e : platform.events)
            if (withPauses || e.kind != PlatformEvent::Kind::Pause)
                lines.push_back(test::EventLine(e, true));
        platform.events.clear();
        return lines;
    }

    // "(missing)" stands in for a file that cannot be opened, so tests can compare against it like
    // any other content.
    std::string FileBytes(const char* name)
    {
        QFile file(QString::fromStdString(folder.Str()) + "/RivuRavu01/" + name);
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    test::TempFolder folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmGame* window = nullptr;
    // This counts the boxes closed by CloseCongratulations, which shows how many wins brought one
    // up.
    int congratulations = 0;
};

TEST_F(GameFeaturesTest, UndoTheGateAndASavedGame)
{
    Open();
    // Left only turns the technician to face west, and 'u' takes the turn back, so he faces east
    // again.
    Press(Qt::Key_Left);
    EXPECT_EQ(gs.Facing, "w");
    Type('u');
    EXPECT_EQ(gs.Facing, "e");
    // An uppercase 'U' also undoes. With nothing left to take back, it only beeps.
    Type('U');
    EXPECT_EQ(TakeEvents(), Events{"beep"}) << "nothing more to take back";

    // The platform gives this answer to the gate's input box. A wrong word beeps twice and the
    // technician stays where he was.
    platform.inputAnswers = {"please"};
    Press(Qt::Key_Right);
    EXPECT_EQ(TakeEvents(), (Events{"input Password Required: Magic word? -> please", "beep", "beep"}));
    EXPECT_EQ(Row(14), "@?g.bb..............");
    platform.inputAnswers = {"open-sesame"};
    // With the right word he steps onto the gate's cell, and that step counts as the first move.
    Press(Qt::Key_Right);
    EXPECT_EQ(TakeEvents(), (Events{"input Password Required: Magic word? -> open-sesame"}));
    EXPECT_EQ(Row(14), ".@g.bb..............");
    EXPECT_EQ(window->lblmoves->text(), "1");

    // 's' writes Kvry0001.sav and plays Save.wav. The extra X afterwards raises the move count to
    // 2, so the later restore can be seen dropping it back to 1.
    Type('s');
    EXPECT_EQ(TakeEvents(), Events{"sound Save.wav"});
    EXPECT_NE(FileBytes("Kvry0001.sav"), "(missing)");
    Press(Qt::Key_X);
    EXPECT_EQ(window->lblmoves->text(), "2");
    // 'e' restores the saved game: the position, the move count and the carrying state all go back
    // to the moment of saving.
    Type('e');
    EXPECT_EQ(Row(14), ".@g.bb..............");
    EXPECT_EQ(window->lblmoves->text(), "1");
    EXPECT_FALSE(gs.Carrying);
    Type('u');
    EXPECT_EQ(TakeEvents(), Events{"beep"}) << "restoring starts with an empty ring";
    Type('u');
    EXPECT_EQ(Row(14), ".@g.bb..............");

    // The gate comes back with its question when its turn is undone.
    Type('r');
    platform.inputAnswers = {"Open Sesame"};
    Press(Qt::Key_Right);
    Type('u');
    EXPECT_EQ(Row(14), "@?g.bb..............");
    EXPECT_EQ(window->Rules().Window().At(14, 2).ToolTipText, "Magic word?//Open Sesame");
}

TEST_F(GameFeaturesTest, RecordingThenPlaybackWithTheSpaceBar)
{
    Open();
    // 'c' starts recording, which lblRecKeys shows while playback's label stays hidden.
    Type('c');
    EXPECT_TRUE(window->lblRecKeys->isVisible());
    EXPECT_EQ(window->lblRecKeys->toolTip(), "Recording Keystrokes");
    EXPECT_FALSE(window->lblPB->isVisible());
    platform.inputAnswers = {"open sesame"};
    // The scripted answer opens the gate. Right, X, Right and Right are recorded as e, x, e and e,
    // and the last Right wins, so the box closer is armed just before it.
    Press(Qt::Key_Right);
    Press(Qt::Key_X);
    Press(Qt::Key_Right);
    CloseCongratulations();
    Press(Qt::Key_Right);
    EXPECT_EQ(congratulations, 1);
    EXPECT_EQ(gs.LevelNumber, 2);
    // The win ends recording and writes the level title, CRLF, the key letters and CRLF. The
    // gate's answer is not part of the file.
    EXPECT_FALSE(window->lblRecKeys->isVisible());
    EXPECT_EQ(FileBytes("Kvry0001.rec"), Title + "\r\nexee\r\n");

    // 'p' returns to level 1, and the events from loading it are thrown away.
    Type('p');
    ASSERT_EQ(gs.LevelNumber, 1);
    TakeEvents();
    // 'k' starts playing back the level's recording after one explanatory box, answered ok by the
    // platform.
    Type('k');
    EXPECT_EQ(TakeEvents(), (Events{"message Kelvory: You are now in playback mode. Just keep hitting\r"
                                    "the space bar to play the next recorded keystroke.\r"
                                    "Hit any other key to exit playback mode. -> ok"}));
    EXPECT_TRUE(window->lblPB->isVisible());
    EXPECT_EQ(window->lblPB->toolTip(), "Playback of Keystrokes");

    // Each Space plays one recorded key. The first one, e, passes the gate without an input box.
    Press(Qt::Key_Space);
    EXPECT_EQ(Row(14), ".@g.bb..............");
    EXPECT_EQ(TakeEvents(), Events{}) << "the gate asks nothing during playback";

    // Another key asks first; No drops it.
    platform.messageAnswers = {MessageAnswer::No};
    // During playback any key other than Space asks before leaving. With No, the key is dropped,
    // so the technician still faces east, and playback goes on.
    Press(Qt::Key_Left);
    EXPECT_EQ(TakeEvents(), Events{"message Kelvory: Do you want to exit playback mode? -> no"});
    EXPECT_EQ(gs.Facing, "e");
    EXPECT_TRUE(window->lblPB->isVisible());

    // The remaining keys x, e and e are played. The last one wins a second time, and playback ends
    // with PlaybackPos back at 0.
    Press(Qt::Key_Space);
    Press(Qt::Key_Space);
    CloseCongratulations();
    Press(Qt::Key_Space);
    EXPECT_EQ(congratulations, 2);
    EXPECT_EQ(gs.LevelNumber, 2);
    EXPECT_FALSE(window->lblPB->isVisible());
    EXPECT_EQ(gs.PlaybackPos, 0);
}

// One call to the hotline. hotLine is the value of the HotLine setting, and the scripted platform
// returns now as the local time. draws are the random numbers the call takes, in order, and
// answers are replies to its message boxes. events are the boxes expected.
struct PhoneCase {
    const char* name;
    std::string hotLine;
    LocalTime now;
    std::vector<double> draws;
    std::vector<MessageAnswer> answers;
    Events events;
    bool suggestsShowMe; // a call that gave no hint
};

// This fixture gives each PhoneCase a freshly started program.
class PhoneTest : public GameFeaturesTest, public ::testing::WithParamInterface<PhoneCase> {};

const std::string Caption = "Technical Support Hotline: ";
// This is the operators-busy box without its reply. The expected events append the answer the
// platform gave each time.
const std::string Operators = "message " + Caption +
                              "Thank-you for calling, all our operators are currently busy. \r"
                              "Your call is valuable to us. Please wait! -> ";

TEST_P(PhoneTest, AClickOnThePhoneCallsTheHotline)
{
    const PhoneCase& c = GetParam();
    // The setting is written before Open. The "offshift" value takes the call straight to the hint
    // and uses no random draw.
    WriteSetting(gs, "Tarvenix", "HotLine", c.hotLine);
    Open();
    platform.localTime = c.now;
    // The draws are taken in order, and a check below requires all of them to be used, so each
    // case lists exactly the draws its path takes.
    platform.randomNumbers.assign(c.draws.begin(), c.draws.end());
    platform.messageAnswers.assign(c.answers.begin(), c.answers.end());
    // A click on the phone picture runs the whole call. Afterwards focus is back in txtInput and
    // the move counter is untouched.
    QTest::mouseClick(window->lblPhone, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), c.events);
    EXPECT_TRUE(platform.randomNumbers.empty());
    EXPECT_TRUE(window->txtInput->hasFocus()) << "the keys go on reaching the game";
    EXPECT_EQ(window->lblmoves->text(), "0");
    // The tip shows only after a call that ended without the hint. Its text is set in every case,
    // shown or not.
    EXPECT_EQ(window->lblHotlineTip->isVisible(), c.suggestsShowMe);
    EXPECT_EQ(window->lblHotlineTip->text().toStdString(),
              "No luck? Press H: Show me helps at any hour.");

    // Taken up, the suggestion goes.
    Type('h');
    EXPECT_FALSE(window->lblHotlineTip->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
}

// Busy and Closed take one draw each, and Answered and OperatorsBusy take two. In OperatorsBusy,
// Retry shows the box again and Cancel ends the call with no hint.
INSTANTIATE_TEST_SUITE_P(
    GameFeatures, PhoneTest,
    testing::Values(
        PhoneCase{"Bypass", "offshift", {7, 3}, {}, {}, {"message " + Caption + Hint + " -> ok"}, false},
        PhoneCase{"Busy", "", {2, 10}, {0.9}, {}, {"message " + Caption + "The line is busy. Try again later. -> ok"},
                  true},
        PhoneCase{"Closed", "", {7, 10}, {0.3}, {},
                  {"input " + Caption +
                   "Thank-you for calling, our hours of operation are Monday to Friday, 9:00am to 5:00pm. Please "
                   "call back during those hours or leave a message below. -> "},
                  true},
        PhoneCase{"Answered", "", {6, 16}, {0.3, 0.5}, {}, {"message " + Caption + Hint + " -> ok"}, false},
        PhoneCase{"OperatorsBusy", "", {4, 12}, {0.3, 0.0}, {MessageAnswer::Retry, MessageAnswer::Cancel},
                  {Operators + "retry", Operators + "cancel"}, true}),
    [](const testing::TestParamInfo<PhoneCase>& p) { return p.param.name; });

// Show me is graded: the first press on a position marks where the way to
// the win next picks up, drops or rides, and says how far the win is; a
// second press on the same position plays the next move.
TEST_F(GameFeaturesTest, ShowMePlaysTheNextMoveOfAShortestWayAsAMoveLikeAnyOther)
{
    // The pit board replaces level 1's gate board for the Show me tests.
    WriteLevel(1, PitBoard(), "Pit", "");
    Open();
    // This picture is kept to check later that undo takes Show me's move back exactly.
    const std::string before = BoardPicture(gs, window->Rules().Window());
    // The board view's marked cell, as a (row, column) pair.
    const auto mark = [this] { return std::pair(window->Board().MarkRow(), window->Board().MarkColumn()); };
    Type('h');
    // Show me searches in the background. The test waits up to ten seconds for it to finish before
    // reading its answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
    EXPECT_EQ(window->Rules().MoveCount(), 0) << "the first press plays nothing";
    EXPECT_EQ(mark(), std::pair(13, 5)) << "x w x first lifts the diskette beside him";
    EXPECT_EQ(window->lblShowMe->text().toStdString(),
              "Show me: next, pick up the marked item; 2 more moves to win from here. H again plays a move.");

    // The mark goes with its position; H after the technician has turned
    // away and back marks again.
    Press(Qt::Key_Left);
    EXPECT_FALSE(window->Board().HasMark());
    Press(Qt::Key_Right);
    Type('h');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
    EXPECT_EQ(window->Rules().MoveCount(), 0);
    EXPECT_EQ(mark(), std::pair(13, 5));

    // The second press on an unchanged position plays the move, which makes a new position without
    // a mark.
    Type('h');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
    EXPECT_FALSE(window->Board().HasMark()) << "a new position";
    EXPECT_EQ(window->Rules().MoveCount(), 1);
    EXPECT_TRUE(gs.Carrying) << "the first move of x w x lifts the diskette";
    // Counted as the Moves counter counts: the turn (w) is no move.
    EXPECT_EQ(window->lblShowMe->text().toStdString(), "Show me: 1 more move to win from here.");
    EXPECT_TRUE(window->lblShowMe->isVisible());
    EXPECT_EQ(TakeEvents(), Events{}) << "no box, no beep";

    // Undo counts as the next key, so it also hides Show me's answer.
    Type('u');
    EXPECT_EQ(BoardPicture(gs, window->Rules().Window()), before) << "undo takes Show me's move back";
    EXPECT_FALSE(window->lblShowMe->isVisible()) << "the answer goes with the next key";

    // Step by step to the win, two presses a move.
    CloseCongratulations();
    // Three moves at two presses each need at most six presses. The loop stops early once the win
    // moves the game to level 2.
    for (int step = 0; step < 6 && gs.LevelNumber == 1; ++step) {
        Type('h');
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
    }
    // The win's congratulations box came up exactly once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return congratulations == 1; }));
}

TEST_F(GameFeaturesTest, ADeadEndIsSaidQuietlyAndShowMeSaysSoPlainly)
{
    WriteLevel(1, PitBoard(), "Pit", "");
    Open();
    // Picking up the diskette and walking on still leaves a way to win, so the check runs after
    // the step and sets no warning.
    Type('x');
    Press(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->DeadEndCheckRunning(); }));
    EXPECT_FALSE(window->lblDeadEnd->isVisible()) << "still winnable";

    Type('x'); // the diskette drops into the pit
    // The dead-end warning appears in lblDeadEnd by itself, with no box and no beep.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->lblDeadEnd->isVisible(); }));
    EXPECT_EQ(TakeEvents(), Events{}) << "no box for the warning";

    // Show me from a dead end says there is no way to win. It plays nothing, so the move count
    // stays at 3.
    Type('h');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
    EXPECT_NE(window->lblShowMe->text().indexOf("there is no way to win from here"), -1)
        << window->lblShowMe->text().toStdString();
    EXPECT_EQ(window->Rules().MoveCount(), 3) << "Show me plays nothing from a dead end";

    // Undo goes back to a winnable position, and the warning goes with it.
    Type('u');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->lblDeadEnd->isVisible(); }));
}

// The warning belongs to the position it was found for. Each case reaches a
// dead end (x e x) on its level, then a key brings a new position whose
// check runs out of room: no verdict stands for it, and only Show me, when
// asked, says that it cannot tell.
struct NewPositionCase {
    // level is where the dead end is reached, and key brings the new position. levelAfter and
    // movesAfter are the level and Moves text expected after that key.
    const char* name;
    int level;
    char key;
    int levelAfter;
    const char* movesAfter;
};

// Gtest prints the parameter by its case name.
void PrintTo(const NewPositionCase& c, std::ostream* out)
{
    *out << c.name;
}

class WarningAndNewPosition : public GameFeaturesTest, public ::testing::WithParamInterface<NewPositionCase> {};

TEST_P(WarningAndNewPosition, TheWarningGoesWithTheNewPositionEvenWhenItsCheckRunsOutOfRoom)
{
    const NewPositionCase& c = GetParam();
    WriteLevel(1, PitBoard(), "Pit", "");
    WriteLevel(2, PitBoard(), "Second Pit", "");
    Open();
    // The Previous case needs to start on level 2, which 'n' reaches.
    if (c.level == 2)
        Type('n');
    ASSERT_EQ(gs.LevelNumber, c.level);
    // x, Right and x drop the diskette into the pit, which is the dead end the case starts from.
    Type('x');
    Press(Qt::Key_Right);
    Type('x');
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->lblDeadEnd->isVisible(); }));

    // The limits are cut only after the first warning is shown. That way the check for the new
    // position, and Show me on it, run out of room there.
    window->DeadEndLimits.maxStates = 3;
    // Room for the position alone: walking folded in wins here in three.
    window->ShowMeLimits.maxStates = 1;
    // 'l' opens the modal load dialog. WhenModal picks the list row for levelAfter and clicks
    // Load.
    if (c.key == 'l')
        test::WhenModal<frmLevelLoad>([&c](frmLevelLoad& dialog) {
            dialog.lbxFiles->setCurrentRow(c.levelAfter - 1);
            QTest::mouseClick(dialog.cmdLoad, Qt::LeftButton);
        });
    Type(c.key);
    EXPECT_EQ(gs.LevelNumber, c.levelAfter);
    // Undo takes back only the third move and leaves 2, while every other key starts its level
    // with 0 moves.
    EXPECT_EQ(window->lblmoves->text().toStdString(), c.movesAfter);
    EXPECT_FALSE(window->lblDeadEnd->isVisible()) << "a new position";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->DeadEndCheckRunning(); }));
    EXPECT_FALSE(window->lblDeadEnd->isVisible()) << "its check ran out of room: nothing is said";

    // Show me, with room for one position, cannot settle the question either. It plays nothing, so
    // the Moves text is unchanged.
    Type('h');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
    EXPECT_EQ(window->lblShowMe->text().toStdString(),
              "Show me: unable to determine whether this can still be won; the search ran out of room.");
    EXPECT_FALSE(window->lblDeadEnd->isVisible());
    EXPECT_EQ(window->lblmoves->text().toStdString(), c.movesAfter);
}

// Five keys that each bring a new position: load, restart, undo, next level and previous level.
INSTANTIATE_TEST_SUITE_P(GameFeatures, WarningAndNewPosition,
                         testing::Values(NewPositionCase{"Load", 1, 'l', 2, "0"},
                                         NewPositionCase{"Restart", 1, 'r', 1, "0"},
                                         NewPositionCase{"Undo", 1, 'u', 1, "2"},
                                         NewPositionCase{"Next", 1, 'n', 2, "0"},
                                         NewPositionCase{"Previous", 2, 'p', 1, "0"}),
                         [](const testing::TestParamInfo<NewPositionCase>& p) { return p.param.name; });

// A key that stops Show me leaves the dead-end check running: its warning
// still comes.
TEST_F(GameFeaturesTest, AWarningComesWhenAKeyHasStoppedShowMe)
{
    WriteLevel(1, PitBoard(), "Pit", "");
    Open();
    // Show me's search is too small to settle the dead end: only the check
    // can, once the window's timer has seen the keys pause.
    window->ShowMeLimits.maxStates = 3;
    // x, Right and x reach the dead end, and H follows at once, before the window's timer could
    // start the check.
    Type('x');
    Press(Qt::Key_Right);
    Type('x');
    Type('h');
    // Show me is still searching when the next key arrives.
    ASSERT_TRUE(window->ShowMeRunning()) << "no answer is taken before the window's timer runs";
    // Left only stops Show me. The dead-end check still runs afterwards, and no move is added.
    Press(Qt::Key_Left);
    EXPECT_EQ(window->lblShowMe->text().toStdString(), "Show me stopped.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->lblDeadEnd->isVisible(); }));
    EXPECT_EQ(window->Rules().MoveCount(), 3);
}

TEST_F(GameFeaturesTest, AnyKeyStopsShowMeWhileItThinks)
{
    // A wide room with a few objects: far too many positions for the small
    // limit given here, so Show me is still thinking when the key comes.
    std::vector<std::string> rows(15, "b..................b");
    // Walls of b surround the board on all four sides. Row 14 holds the technician and the
    // objects, leaving room for a great many positions.
    rows[0] = rows[14] = std::string(20, 'b');
    rows[13] = "bgd.@.be.e...d.d...b";
    WriteLevel(1, rows, "Wide", "");
    Open();
    // The limits are large, so the search cannot finish before the key arrives.
    window->ShowMeLimits.maxStates = 50'000'000;
    window->ShowMeLimits.seconds = 60;
    Type('h');
    ASSERT_TRUE(window->ShowMeRunning());
    // Left stops Show me at once and is not taken as a turn. Facing and the move count stay as
    // they were.
    Press(Qt::Key_Left);
    EXPECT_FALSE(window->ShowMeRunning());
    EXPECT_EQ(window->lblShowMe->text().toStdString(), "Show me stopped.");
    EXPECT_EQ(gs.Facing, "e") << "the key that stops Show me does nothing else";
    EXPECT_EQ(window->Rules().MoveCount(), 0);
}

} // namespace
} // namespace kelvory
