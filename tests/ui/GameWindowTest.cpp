// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window driven by key presses, offscreen: the board, the counters,
// the caption, the technician picture and the loss screen.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "board/BoardPicture.h"
#include "ui/BoardView.h"
#include "board/LevelFile.h"
#include "ui/frmGame.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"

namespace kelvory {
namespace {

// Every pause looks at the screen: where the technician's picture stands
// and which cell he is in at that moment.
class WatchingPlatform : public ScriptedPlatform {
public:
    BoardView* view = nullptr;
    GameState* gs = nullptr;
    std::vector<std::pair<QRect, QRect>> seen; // picture, his cell

    void Pause(double seconds) override
    {
        if (view && gs && gs->PlayerRow > 0)
            seen.emplace_back(view->PlayerRect().toAlignedRect(),
                              view->CellRect(gs->PlayerRow, gs->PlayerCol).toAlignedRect());
        ScriptedPlatform::Pause(seconds);
    }
};

using test::BottomRows;

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::StartTestProgram(gs, platform, settings, folder.Str());
    }

    void TearDown() override { delete window; }

    void WriteLevel(int n, const std::vector<std::string>& rows, const std::string& title)
    {
        test::WriteTestLevel({.programFolder = folder.Path(), .number = n, .rows = rows, .title = title});
    }

    // Play Game: the window opens on level 1 once it is activated.
    void Open()
    {
        PrepareRunMode(gs, RunModeGame);
        window = new frmGame(gs);
        platform.view = &window->Board();
        platform.gs = &gs;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (int i = 0; i < 100 && gs.LevelNumber == 0; ++i)
            QTest::qWait(10);
        ASSERT_EQ(gs.LevelNumber, 1);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->txtInput, key, modifiers);
    }

    std::string Row(int row)
    {
        return BoardPicture(gs, window->Rules().Window()).substr(static_cast<std::size_t>((row - 1) * 20), 20);
    }

    test::TempFolder folder;
    WatchingPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmGame* window = nullptr;
};

TEST_F(GameWindowTest, ArrowsMoveIvoAndTheWindowShowsItAll)
{
    WriteLevel(1, BottomRows({".@...e.d.g..........", "bbbbbbbbbbbbbbbbbbbb"}), "First Steps");
    Open();
    EXPECT_EQ(window->windowTitle(), "Level #1 by Tess:  First Steps");
    EXPECT_EQ(window->lblComps->text(), "1");
    EXPECT_EQ(window->lblWins->text(), "1");
    EXPECT_EQ(window->lblROS->text(), "1");
    EXPECT_EQ(window->lblmoves->text(), "0");
    EXPECT_EQ(window->lblPhone->toolTip(), "Technical Support Hotline for Beginner Levels.");
    EXPECT_TRUE(window->txtInput->hasFocus());

    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(Row(14), "...@.e.d.g..........");
    EXPECT_EQ(window->lblmoves->text(), "2");
    // His picture stands on his cell.
    const BoardView& view = window->Board();
    EXPECT_TRUE(view.PlayerVisible());
    EXPECT_TRUE(view.CellRect(14, 4).contains(view.PlayerRect()));

    // Left only turns him around; a typed letter that is no command does nothing.
    Press(Qt::Key_Left);
    EXPECT_EQ(Row(14), "...@.e.d.g..........");
    EXPECT_EQ(window->lblmoves->text(), "2");
    Press(Qt::Key_Z);
    EXPECT_EQ(Row(14), "...@.e.d.g..........");

    // u takes back the turn-around, then the second step.
    Press(Qt::Key_U);
    Press(Qt::Key_U);
    EXPECT_EQ(Row(14), "..@..e.d.g..........");
    EXPECT_EQ(window->lblmoves->text(), "1");
    EXPECT_TRUE(view.CellRect(14, 3).contains(view.PlayerRect()));
}

TEST_F(GameWindowTest, EveryStepOfAFallIsOnScreenDuringItsPause)
{
    auto rows = BottomRows({"....e.d.g...........", "bbbbbbbbbbbbbbbbbbbb"});
    rows[8] = ".@..................";
    rows[9] = "bb..................";
    WriteLevel(1, rows, "Long Way Down");
    Open();
    platform.seen.clear();
    Press(Qt::Key_Right);
    EXPECT_EQ(gs.PlayerRow, 14);
    // Rows 10 to 14: one pause a cell, the picture on his cell in each.
    ASSERT_EQ(platform.seen.size(), 5u);
    for (const auto& [picture, cell] : platform.seen)
        EXPECT_TRUE(cell.contains(picture)) << cell.y();
    EXPECT_LT(platform.seen.front().second.y(), platform.seen.back().second.y());
}

TEST_F(GameWindowTest, TheBlueScreenComesWithALossAndGoesWithCtrlShiftR)
{
    // Dropping the worm beside the only rival diskette spoils it: lost.
    WriteLevel(1, BottomRows({"@i.g.e.d............", "bbbbbbbbbbbbbbbbbbbb"}), "Careful");
    Open();
    EXPECT_FALSE(window->lblBlue->isVisible());
    Press(Qt::Key_X);  // the worm onto his head
    Press(Qt::Key_Right);
    Press(Qt::Key_X);  // put down beside the diskette
    EXPECT_EQ(window->Rules().Status(), LevelStatus::Lost);
    EXPECT_TRUE(window->lblBlue->isVisible());
    EXPECT_TRUE(window->lblBlue2->isVisible());
    EXPECT_EQ(window->lblBlue->geometry(), window->rect());
    EXPECT_EQ(window->lblBlue2->text().toStdString(),
              "Fatal Gaming Error due to loss of all computers and/or operating system disks needed to destroy "
              "Windows.  Therefore Windows has won the game and shows you the big blue screen of "
              "computing-freezing defeat!  You may attempt one of the following actions...\n\n"
              "   *  press any key in a futile attempt to continue the game\n"
              "   *  press ctrl-shift-r to reboot the level");
    EXPECT_EQ(window->lblROS->text(), "0");
    const int sounds = platform.Count(PlatformEvent::Kind::Sound);
    EXPECT_EQ(sounds, 1);

    // Commands and other keys do nothing while it is up.
    Press(Qt::Key_R);
    Press(Qt::Key_Left);
    EXPECT_TRUE(window->lblBlue->isVisible());
    Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(window->lblBlue->isVisible());
    EXPECT_EQ(window->Rules().Status(), LevelStatus::Playing);
    EXPECT_EQ(window->lblROS->text(), "1");
    EXPECT_EQ(Row(14), ".@.g.e.d............");
    EXPECT_EQ(Row(13), ".i..................");
}

TEST_F(GameWindowTest, AWonLevelShowsCongratulationsAndTheNextLevel)
{
    WriteLevel(1, BottomRows({"@g.ED...............", "bbbbbbbbbbbbbbbbbbbb"}), "One Disk");
    WriteLevel(2, BottomRows({"@...e.d.g...........", "bbbbbbbbbbbbbbbbbbbb"}), "Second");
    Open();
    // The congratulations window is modal: close it as soon as it is up.
    bool congratulated = false;
    QTimer::singleShot(0, [&] {
        std::function<void()> closeIt = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("kelvory::frmMessage") && w->isVisible()) {
                    congratulated = true;
                    EXPECT_FALSE(window->Board().PlayerVisible());
                    w->close();
                    return;
                }
            QTimer::singleShot(10, closeIt);
        };
        closeIt();
    });
    Press(Qt::Key_X);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_X);
    EXPECT_TRUE(congratulated);
    EXPECT_EQ(gs.LevelNumber, 2);
    EXPECT_EQ(window->windowTitle(), "Level #2 by Tess:  Second");
    EXPECT_EQ(window->Rules().Status(), LevelStatus::Playing);
    EXPECT_TRUE(window->Board().PlayerVisible());
    EXPECT_EQ(window->lblmoves->text(), "0");
}

} // namespace
} // namespace kelvory
