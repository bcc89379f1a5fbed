// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's replay mode, driven by keys offscreen: a level's
// recording watched from its start, stepped both ways, sped up and taken
// over, Show me's whole solution on Shift+H, and a restored game's history
// on Shift+E.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "board/BoardPicture.h"
#include "ui/OpenGame.h"
#include "ui/ReplayBar.h"
#include "ui/frmGame.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "support/PitBoard.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"

namespace kelvory {
namespace {

const std::string Title = "Gate Keeper";

// Past the gate (its password is not needed in a replay), lift the
// diskette, and drop it on the frozen computer: e x e e wins.
std::vector<std::string> GateBoard()
{
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows.push_back("....ed..............");
    rows.push_back("@?g.bb..............");
    rows.push_back(std::string(20, 'b'));
    return rows;
}

class ReplayBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::StartTestProgram(gs, platform, settings, folder.Str());
        // The window keeps records, so that a win with help shows as such.
        gs.BestResultsFile = folder.Str() + "/BestResults.txt";
        gs.ParFile = folder.Str() + "/Par.txt";
        QDir(QString::fromStdString(folder.Str())).mkpath("RivuRavu01");
        Write(1, GateBoard(), Title);
        Write(2, GateBoard(), "Second Gate");
        QFile rec(QString::fromStdString(folder.Str()) + "/RivuRavu01/Kvry0001.rec");
        ASSERT_TRUE(rec.open(QIODevice::WriteOnly));
        rec.write(QByteArray::fromStdString(Title + "\r\nexee\r\n"));
    }
    void TearDown() override { delete window; }

    void Write(int n, const std::vector<std::string>& rows, const std::string& title)
    {
        test::WriteTestLevel({.programFolder = folder.Path(), .number = n, .rows = rows, .title = title,
                              .gates = {{14, 2, "Magic word?//Open Sesame"}}});
    }
    void Open()
    {
        window = test::OpenGameWindow(gs);
        ASSERT_EQ(gs.LevelNumber, 1);
    }
    ReplayBar& Bar() { return window->Replays(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->txtInput, key, modifiers);
    }
    std::string Row(int row)
    {
        return BoardPicture(gs, window->Rules().Window()).substr(static_cast<std::size_t>((row - 1) * 20), 20);
    }
    // The congratulations window is modal: the next time it comes up, close it.
    void CloseCongratulations()
    {
        auto* poll = new QTimer(window);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("kelvory::frmMessage") && w->isVisible()) {
                    ++congratulations;
                    w->close();
                    poll->stop();
                    poll->deleteLater();
                    return;
                }
        });
        poll->start();
    }

    test::TempFolder folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmGame* window = nullptr;
    int congratulations = 0;
};

TEST_F(ReplayBarTest, TheRecordingPlaysFromTheStartStepsBothWaysAndEndsWithTheWin)
{
    Open();
    Press(Qt::Key_Right);
    ASSERT_EQ(Row(14), "@?g.bb..............") << "the gate asked and was not answered";
    platform.events.clear();

    Press(Qt::Key_K, Qt::ShiftModifier);
    ASSERT_TRUE(Bar().Active());
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Message), 1) << "a touched level is restarted only when asked";
    EXPECT_EQ(Bar().Current()->Keys(), "exee");
    // It plays at once, one key each half second at the normal speed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar().Current()->At() == 1; }, 3000));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Bar().Playing());
    EXPECT_EQ(Row(14), ".@g.bb..............") << "the gate passes as in playback";
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 0);

    Press(Qt::Key_Right);
    EXPECT_EQ(Row(14), ".@..bb..............");
    EXPECT_TRUE(gs.Carrying);
    const QSlider* progress = Bar().findChild<QSlider*>("ReplayProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value(), 2);
    EXPECT_EQ(progress->maximum(), 4);
    Press(Qt::Key_Left);
    EXPECT_EQ(Row(14), ".@g.bb..............");
    EXPECT_FALSE(gs.Carrying);
    EXPECT_EQ(window->Rules().MoveCount(), 1);
    Press(Qt::Key_Home);
    EXPECT_EQ(Row(14), "@?g.bb..............");
    EXPECT_EQ(window->Rules().MoveCount(), 0);

    // The game's keys wait while the replay is on.
    Press(Qt::Key_X);
    Press(Qt::Key_Down);
    EXPECT_EQ(Row(14), "@?g.bb..............");

    CloseCongratulations();
    Press(Qt::Key_End);
    EXPECT_EQ(congratulations, 1);
    EXPECT_EQ(gs.LevelNumber, 2) << "the win moves on, as it always does";
    EXPECT_FALSE(Bar().Active());
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_FALSE(window->Rules().Assisted()) << "a new level, a new attempt";
    QFile best(QString::fromStdString(gs.BestResultsFile));
    EXPECT_FALSE(best.open(QIODevice::ReadOnly) && best.readAll().contains(Title.c_str()))
        << "the replay's win is not the player's best";
}

TEST_F(ReplayBarTest, SpeedsAndTakingOverLeaveThePositionToThePlayerWithHelpCounted)
{
    Open();
    Press(Qt::Key_K, Qt::ShiftModifier);
    ASSERT_TRUE(Bar().Active());
    Press(Qt::Key_Space);
    ASSERT_EQ(Bar().Current()->At(), 0u);
    EXPECT_EQ(Bar().SpeedIndex(), ReplayBar::NormalSpeed);
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_Plus);
    EXPECT_EQ(Bar().SpeedIndex(), static_cast<int>(ReplayBar::Speeds.size()) - 1) << "8x at most";
    // At 8x a key every sixteenth of a second: the gate and the pick-up
    // are played within a fraction of a second.
    Press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar().Current()->At() >= 2; }, 1000));
    Press(Qt::Key_Space);
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_Minus);
    EXPECT_EQ(Bar().SpeedIndex(), 0) << "0.5x at least";
    Bar().JumpTo(2);
    ASSERT_TRUE(gs.Carrying);

    Press(Qt::Key_T);
    EXPECT_FALSE(Bar().Active());
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_TRUE(window->Rules().Assisted());
    EXPECT_TRUE(window->lblAssisted->isVisible());
    // The player's own keys play again, from where the replay stood.
    Press(Qt::Key_Right);
    EXPECT_EQ(Row(14), "..@.bb..............");
    EXPECT_EQ(window->Rules().MoveCount(), 3);
}

TEST_F(ReplayBarTest, ShiftHReplaysShowMesWholeSolutionFromThePositionOnTheBoard)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1, .rows = test::PitBoard(), .title = "Pit"});
    Open();
    Press(Qt::Key_H, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar().Active(); }, 10000));
    EXPECT_EQ(Bar().Current()->Keys(), "xwx");
    EXPECT_TRUE(window->Rules().Assisted()) << "the whole way shown is help";
    EXPECT_EQ(window->lblShowMe->text().toStdString(),
              "Show me: the whole solution, 2 moves. Space pauses, the arrows step, T takes over.");
    CloseCongratulations();
    ASSERT_TRUE(QTest::qWaitFor([&] { return congratulations == 1; }, 5000));
    EXPECT_FALSE(Bar().Active());
}

TEST_F(ReplayBarTest, WithoutARecordingNothingIsReplayed)
{
    QFile::remove(QString::fromStdString(folder.Str()) + "/RivuRavu01/Kvry0001.rec");
    Open();
    platform.events.clear();
    Press(Qt::Key_K, Qt::ShiftModifier);
    EXPECT_FALSE(Bar().Active());
    ASSERT_EQ(platform.events.size(), 1u);
    EXPECT_EQ(platform.events[0].text, "Playback file not found for this level.");
}

// A restored game brings the keys that led to it: Shift+E plays them from
// the level's start to the saved position, and they stay the player's own.
TEST_F(ReplayBarTest, ShiftEReplaysARestoredGamesHistoryUpToTheSavedPosition)
{
    Open();
    platform.inputAnswers = {"Open Sesame"};
    Press(Qt::Key_Right);
    Press(Qt::Key_X);
    ASSERT_EQ(window->Rules().PlayedKeys(), std::optional<std::string>("ex"));
    const std::string saved = Row(14), above = Row(13);
    Press(Qt::Key_S);
    Press(Qt::Key_Right);
    ASSERT_NE(Row(14), saved);
    Press(Qt::Key_E);
    ASSERT_EQ(Row(14), saved);

    Press(Qt::Key_E, Qt::ShiftModifier);
    ASSERT_TRUE(Bar().Active());
    EXPECT_EQ(Bar().Current()->Keys(), "ex");
    EXPECT_EQ(window->lblShowMe->text().toStdString(),
              "Watching this game's history from the level's start. Space pauses, the arrows step, T takes over.");
    Press(Qt::Key_Space);
    Press(Qt::Key_Home);
    EXPECT_EQ(Row(14), "@?g.bb..............") << "from the level's start";
    Press(Qt::Key_End);
    EXPECT_EQ(Row(14), saved);
    EXPECT_EQ(Row(13), above);
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 1) << "the gate passes without asking again";
    EXPECT_FALSE(window->Rules().Assisted()) << "the player's own keys are no help";

    // Back a key and taken over: the history is what is left, and goes on.
    Press(Qt::Key_Left);
    Press(Qt::Key_T);
    ASSERT_FALSE(Bar().Active());
    EXPECT_EQ(window->Rules().PlayedKeys(), std::optional<std::string>("e"));
    EXPECT_FALSE(window->Rules().Assisted());
    Press(Qt::Key_X);
    EXPECT_EQ(Row(14), saved);
    EXPECT_EQ(window->Rules().PlayedKeys(), std::optional<std::string>("ex"));
}

TEST_F(ReplayBarTest, WithoutAHistoryShiftEOnlySaysSo)
{
    const struct {
        const char* what;
        bool saveAndRestore;
        std::string said;
    } cases[] = {
        {"nothing played yet", false, "No move has been played since the level's start."},
        {"a saved game whose history is gone", true,
         "This game has no history to replay: it was saved without one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (c.saveAndRestore) {
            platform.inputAnswers = {"Open Sesame"};
            Press(Qt::Key_Right);
            Press(Qt::Key_S);
            ASSERT_TRUE(QFile::remove(QString::fromStdString(folder.Str()) + "/RivuRavu01/Kvry0001.keys"));
            Press(Qt::Key_E);
        }
        const std::string before = Row(14);
        platform.events.clear();
        Press(Qt::Key_E, Qt::ShiftModifier);
        EXPECT_FALSE(Bar().Active());
        EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1);
        EXPECT_EQ(window->lblShowMe->text().toStdString(), c.said);
        EXPECT_EQ(Row(14), before);
        delete window;
        window = nullptr;
    }
}

} // namespace
} // namespace kelvory
