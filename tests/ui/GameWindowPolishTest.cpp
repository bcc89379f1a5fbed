// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window beyond its described look: the layout at every size, zoom,
// redo from the keyboard, the save notice, the best result, and boxes that
// open beside the board.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "board/BestResults.h"
#include "board/BoardPicture.h"
#include "game/RecordingFile.h"
#include "ui/BoardView.h"
#include "ui/frmGame.h"
#include "ui/OpenGame.h"
#include "shell/PlayerOptions.h"
#include "ui/QtPlatform.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/PitBoard.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"

namespace kelvory {
namespace {

// Side panel size used by every layout test. A window must show at least its height unless the
// area is shorter.
const QSize Panel(200, 620);

// What must hold for the parts of the window in any area.
void ExpectSoundLayout(const QSize& area, const GameWindowLayout& layout)
{
    // The board is 20 cells wide and 15 high, so it is 20c by 15c pixels.
    const int c = layout.cell;
    const QRect whole(QPoint(0, 0), area);
    EXPECT_EQ(layout.board.size(), QSize(20 * c, 15 * c)) << "square cells";
    EXPECT_TRUE(whole.contains(layout.board));
    EXPECT_TRUE(whole.contains(layout.panel));
    // The panel gets its full height, or the whole area's height when the area is shorter.
    EXPECT_GE(layout.panel.height(), std::min(Panel.height(), area.height()));
    EXPECT_FALSE(layout.panel.intersects(layout.board));
    for (std::size_t i = 0; i < layout.pictures.size(); ++i) {
        const QRect& picture = layout.pictures[i];
        EXPECT_TRUE(whole.contains(picture)) << i;
        // QRect::right is inclusive, so the first column after the board is right() + 1.
        EXPECT_EQ(picture.left(), layout.board.right() + 1) << "beside the board";
        // With c = 32, each picture is 140 pixels wide, and their tops are 136, 272 and 408 pixels
        // below the board's top, within one pixel.
        EXPECT_NEAR(picture.width(), 4.375 * c, 1);
        EXPECT_NEAR(picture.top() - layout.board.top(), static_cast<double>(i + 1) * 4.25 * c, 1);
        EXPECT_FALSE(picture.intersects(layout.panel));
    }
    // Centred: as much room left of the board as right of the panel.
    EXPECT_LE(std::abs(layout.board.left() - (area.width() - layout.panel.right() - 1)), 1);
}

TEST(GameWindowLayout, CellsAreSquareCentredAndAsLargeAsTheAreaAllows)
{
    // The areas are the window sizes for the minimum and normal cells, plus screens that are wide,
    // tall and very flat.
    const QSize areas[] = {GameWindowSizeFor(MinCellSize, Panel), GameWindowSizeFor(NormalCellSize, Panel),
                           QSize(1920, 1080), QSize(1280, 800), QSize(900, 1400), QSize(2560, 700)};
    for (const QSize& area : areas) {
        SCOPED_TRACE(QString("%1x%2").arg(area.width()).arg(area.height()).toStdString());
        const GameWindowLayout layout = LayOutGameWindow(area, Panel);
        ExpectSoundLayout(area, layout);
        // One pixel more per cell would no longer fit.
        const QSize larger = GameWindowSizeFor(layout.cell + 1, Panel);
        EXPECT_TRUE(larger.width() > area.width() || larger.height() > area.height());
    }
}

// For every cell size from minimum to maximum, laying out the window sized for it gives that cell
// back.
TEST(GameWindowLayout, EachBoardSizeHasAWindowSizeThatGivesIt)
{
    for (int cell = MinCellSize; cell <= MaxCellSize; ++cell)
        EXPECT_EQ(LayOutGameWindow(GameWindowSizeFor(cell, Panel), Panel).cell, cell);
}

TEST(BoxPlacement, BoxesOpenBesideTheBoardWhereTheScreenHasRoom)
{
    // The box sits 8 pixels beside the board and is centred on it. For example, 100 + 640 + 8 =
    // 748, and the centre 339 - 75 = 264. Without room on either side, it hugs the screen edge of
    // the wider margin: 100 is more than 80 gives x 0, and 150 is more than 30 gives 1280 - 300 =
    // 980.
    const QRect screen(0, 0, 1280, 800);
    const QSize box(300, 150);
    const struct {
        const char* name;
        QRect board;
        QPoint expected;
    } cases[] = {
        {"room on the right", QRect(100, 100, 640, 480), QPoint(748, 264)},
        {"room only on the left", QRect(600, 100, 640, 480), QPoint(292, 264)},
        {"near the top edge", QRect(100, -200, 640, 480), QPoint(748, 0)},
        {"near the bottom edge", QRect(100, 600, 640, 480), QPoint(748, 650)},
        // Full screen: the box covers only the side with more room.
        {"no room either side", QRect(100, 0, 1100, 800), QPoint(0, 324)},
        {"no room, more on the right", QRect(30, 0, 1100, 800), QPoint(980, 324)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(c.board, box, screen), c.expected) << c.name;
}

TEST(BoxPlacement, ABoxIsWideEnoughForItsCaption)
{
    // Captions are measured in bold. Each box must be more than 100 pixels wider than its caption
    // text.
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const char* caption : {"Password Required", "Technical Support Hotline", "Message"})
        EXPECT_GT(CaptionWidth(caption), QFontMetrics(bold).horizontalAdvance(caption) + 100) << caption;
}

class GameWindowPolishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The best-result and par files go into the temporary folder, so each test starts with
        // none.
        test::StartTestProgram(gs, platform, settings, folder.Str());
        gs.BestResultsFile = (folder.Path() / "best.txt").string();
        gs.ParFile = (folder.Path() / "par.txt").string();
    }
    void TearDown() override { delete window; }

    void Open()
    {
        window = test::OpenGameWindow(gs);
        ASSERT_EQ(gs.LevelNumber, 1);
        platform.events.clear();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->txtInput, key, modifiers);
    }

    std::string Board() { return BoardPicture(gs, window->Rules().Window()); }

    // Closes the congratulations window of a win as soon as it shows, while
    // the object lives; whenShown runs while it is up.
    struct CongratulationsCloser {
        // The timer checks every 5 ms while the object lives and stops when it is destroyed.
        // whenShown runs while the box is still up, before it is closed.
        explicit CongratulationsCloser(std::function<void()> whenShown = {})
        {
            QObject::connect(&poll, &QTimer::timeout, [whenShown] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->inherits("kelvory::frmMessage") && w->isVisible()) {
                        if (whenShown)
                            whenShown();
                        w->close();
                    }
            });
            poll.start(5);
        }
        QTimer poll;
    };
    void PressThroughWin(std::initializer_list<Qt::Key> keys)
    {
        // The closer lives across all the keys, so whichever key wins, its box is closed.
        CongratulationsCloser closer;
        for (Qt::Key key : keys)
            Press(key);
    }

    test::TempFolder folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmGame* window = nullptr;
};

// At its minimum size (short enough for a 1024 x 600 screen) the board and
// its pictures are whole; the side panel scrolls, every label whole in it,
// and a warning that shows up is scrolled into view.
TEST_F(GameWindowPolishTest, AtItsMinimumSizeTheBoardIsWholeAndThePanelScrollsToWhatShowsUp)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1, .rows = test::PitBoard(), .title = "Pit"});
    Open();
    // The short wait lets the resize and layout take effect before sizes are read.
    window->resize(window->minimumSize());
    QTest::qWait(20);
    EXPECT_EQ(window->size(), window->minimumSize());
    // 540 pixels high and 1004 wide leave room for the title bar and frame on a 1024 x 600 screen.
    EXPECT_LE(window->minimumHeight(), 600 - 60) << "a 1024 x 600 screen holds it with its title bar";
    EXPECT_LE(window->minimumWidth(), 1024 - 20);
    EXPECT_GE(window->Board().CellSize(), MinCellSize);
    // Even at its minimum size, the board is exactly 20 by 15 whole cells.
    EXPECT_EQ(window->Board().size(), QSize(20, 15) * window->Layout().cell);
    const QRect whole = window->rect();
    EXPECT_TRUE(whole.contains(window->Board().geometry()));
    for (QWidget* picture : window->Images)
        EXPECT_TRUE(whole.contains(picture->geometry()));

    // The side panel is a scroll area found by its object name.
    auto* panel = window->findChild<QScrollArea*>("SidePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(whole.contains(panel->geometry()));
    EXPECT_GT(panel->verticalScrollBar()->maximum(), 0) << "too short for all of it: it scrolls";
    // Every label of the panel (legend, counters) lies whole in it.
    const QRect content = panel->widget()->rect();
    for (QLabel* label : panel->widget()->findChildren<QLabel*>()) {
        // Hidden labels are skipped. Each visible label's rectangle is mapped into the panel's
        // content coordinates before it is checked.
        if (!label->isVisibleTo(window))
            continue;
        const QRect shown(label->mapTo(panel->widget(), QPoint(0, 0)), label->size());
        EXPECT_TRUE(content.contains(shown)) << label->text().toStdString();
        EXPECT_GE(label->height(), label->minimumSizeHint().height()) << label->text().toStdString();
    }

    // The diskette dropped into the pit: the warning is in sight.
    panel->verticalScrollBar()->setValue(0);
    Press(Qt::Key_X);
    Press(Qt::Key_Right);
    Press(Qt::Key_X);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->lblDeadEnd->isVisible(); }));
    // The viewport's and the warning's rectangles are both taken in window coordinates, so
    // containment can be compared directly.
    const QRect seen(panel->viewport()->mapTo(window, QPoint(0, 0)), panel->viewport()->size());
    const QRect warning(window->lblDeadEnd->mapTo(window, QPoint(0, 0)), window->lblDeadEnd->size());
    EXPECT_TRUE(seen.contains(warning));
}

// The pictures beside the board are three different ones, each drawn.
TEST_F(GameWindowPolishTest, TheSidePicturesAreThreeDifferentOnes)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1,
                          .rows = test::BottomRows({".@...e.d.g..........", std::string(20, 'b')}),
                          .title = "Pictures"});
    Open();
    std::vector<QImage> shown;
    // A picture counts as drawn when its centre pixel differs from the window's background colour.
    for (QWidget* picture : window->Images) {
        shown.push_back(picture->grab().toImage().convertToFormat(QImage::Format_ARGB32));
        EXPECT_NE(shown.back().pixel(shown.back().rect().center()), window->palette().color(QPalette::Window).rgba())
            << "drawn";
    }
    // There are exactly three pictures, and no two of the grabs are equal.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[0], shown[2]);
}

TEST_F(GameWindowPolishTest, CtrlPlusMinusAndZeroZoomAndTheSizeIsKept)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1,
                          .rows = test::BottomRows({".@...e.d.g..........", std::string(20, 'b')}),
                          .title = "Zoom"});
    Open();
    // Zoom stops where the screen would no longer hold the window.
    const int largest = window->LargestCell();
    ASSERT_GE(largest, MinCellSize);
    auto expected = [largest](int cell) { return std::clamp(cell, MinCellSize, largest); };
    EXPECT_EQ(window->Layout().cell, expected(NormalCellSize));
    Press(Qt::Key_0, Qt::ControlModifier);
    const int normal = window->Layout().cell;
    EXPECT_EQ(normal, expected(NormalCellSize));
    // Ctrl+Plus adds 4 pixels per cell, and the new size is saved in the player options.
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->Layout().cell, expected(normal + 4));
    EXPECT_EQ(ReadPlayerOptions(gs).cellSize, normal + 4) << "the chosen size is kept";
    // Eight Ctrl+Minus presses go well past the minimum, which holds the cell there and the window
    // at its minimum width.
    for (int i = 0; i < 8; ++i)
        Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window->Layout().cell, MinCellSize) << "never below the minimum";
    EXPECT_EQ(window->width(), window->minimumWidth());
    // Ctrl+0 returns to the normal cell size. None of the zoom keys produce an event or a move.
    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->Layout().cell, normal);
    EXPECT_TRUE(platform.events.empty()) << "zoom keys are no game keys";
    EXPECT_EQ(window->Rules().MoveCount(), 0);

    // The next window opens where and as large as this one was closed.
    const QSize closedAt = window->minimumSize() + QSize(30, 20);
    // The short wait lets the resize settle before closing, so the size stored is the one the next
    // Open reads back.
    window->resize(closedAt);
    QTest::qWait(10);
    window->close();
    delete window;
    window = nullptr;
    Open();
    EXPECT_EQ(window->size(), closedAt);
}

TEST_F(GameWindowPolishTest, YAndCtrlYRedoWhatUUndid)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1,
                          .rows = test::BottomRows({".@...e.d.g..........", std::string(20, 'b')}),
                          .title = "Redo"});
    Open();
    const std::string start = Board();
    // Three steps, then three undos, return to the start. Y and Ctrl+Y each redo one step.
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Right);
    const std::string moved = Board();
    ASSERT_EQ(window->lblmoves->text(), "3");
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_U);
    EXPECT_EQ(Board(), start);
    Press(Qt::Key_Y);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->lblmoves->text(), "2");
    Press(Qt::Key_Y);
    EXPECT_EQ(Board(), moved);
    EXPECT_EQ(window->lblmoves->text(), "3");
    EXPECT_TRUE(platform.events.empty());
    // Once all undone steps are redone, another Y has nothing to redo and only beeps.
    Press(Qt::Key_Y);
    ASSERT_EQ(platform.events.size(), 1u);
    EXPECT_EQ(platform.events[0].kind, PlatformEvent::Kind::Beep);
}

TEST_F(GameWindowPolishTest, SaveAndRestoreSayWhatHappenedBesideTheBoard)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1,
                          .rows = test::BottomRows({".@...e.d.g..........", std::string(20, 'b')}),
                          .title = "Notices"});
    Open();
    EXPECT_FALSE(window->lblNotice->isVisible());
    // Restoring with no saved game shows a notice beside the board instead of a box.
    Press(Qt::Key_E);
    EXPECT_TRUE(window->lblNotice->isVisible());
    EXPECT_EQ(window->lblNotice->text(), "No saved game to restore");
    Press(Qt::Key_S);
    EXPECT_EQ(window->lblNotice->text(), "Game saved");
    Press(Qt::Key_E);
    EXPECT_EQ(window->lblNotice->text(), "Game restored");
    // A folder where the saved game goes: nothing can be saved.
    const std::filesystem::path saved = folder.Path() / "RivuRavu01" / "Kvry0001.sav";
    std::filesystem::remove(saved);
    std::filesystem::create_directories(saved / "inside");
    Press(Qt::Key_S);
    EXPECT_EQ(window->lblNotice->text(), "Game not saved");
    // It goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->lblNotice->isVisible(); }, 8000));
}

TEST_F(GameWindowPolishTest, TheSidePanelShowsTheBestResultOfTheLevel)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1,
                          .rows = test::BottomRows({"...ed...............", "@g.bb...............",
                                                    std::string(20, 'b')}),
                          .title = "Best"});
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 2,
                          .rows = test::BottomRows({".@...e.d.g..........", std::string(20, 'b')}),
                          .title = "Next"});
    Open();
    EXPECT_EQ(window->lblBest->text(), "Best: not completed yet");
    // Completing level 1 shows the congratulations window, then level 2.
    auto closeCongratulations = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("kelvory::frmMessage") && w->isVisible())
                w->close();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, closeCongratulations);
    poll.start(5);
    // X, Right and Right win level 1 in three moves. Level 2 has no result yet, and going back
    // with P shows the 3 kept for level 1.
    Press(Qt::Key_X);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    poll.stop();
    ASSERT_EQ(gs.LevelNumber, 2);
    EXPECT_EQ(window->lblBest->text(), "Best: not completed yet");
    Press(Qt::Key_P);
    ASSERT_EQ(gs.LevelNumber, 1);
    EXPECT_EQ(window->lblBest->text(), "Best: 3 moves");
}

// A level won in three moves: pick up the diskette, walk on twice.
std::vector<std::string> ThreeMoveWin()
{
    return test::BottomRows({"...ed...............", "@g.bb...............", std::string(20, 'b')});
}

TEST_F(GameWindowPolishTest, TheSidePanelShowsParBesideTheBestAndStarsABestAtPar)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1, .rows = ThreeMoveWin(), .title = "Par"});
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 2, .rows = ThreeMoveWin(), .title = "Next"});
    // The recording turns round twice: five keys, three moves.
    std::ofstream(folder.Path() / "RivuRavu01" / "Kvry0001.rec", std::ios::binary)
        << RecordingFileBytes("Par", "wexee");
    // The recording "wexee" has five keys. Its two turns count as no move, so par is 3. A middle
    // dot and a no-break space join par to the best.
    Open();
    EXPECT_EQ(window->lblBest->text(), "Best: not completed yet \u00b7 par\u00a03");
    EXPECT_TRUE(window->lblBest->toolTip().contains("par: its shortest solution takes 3 moves"));
    // A win in five moves is kept as the best but is above par. A later three-move win replaces it
    // and earns the star.
    PressThroughWin({Qt::Key_X, Qt::Key_X, Qt::Key_X, Qt::Key_Right, Qt::Key_Right});
    Press(Qt::Key_P);
    ASSERT_EQ(gs.LevelNumber, 1);
    EXPECT_EQ(window->lblBest->text(), "Best: 5 moves \u00b7 par\u00a03");
    PressThroughWin({Qt::Key_X, Qt::Key_Right, Qt::Key_Right});
    Press(Qt::Key_P);
    EXPECT_EQ(window->lblBest->text(), "Best: 3 moves \u2605 \u00b7 par\u00a03");
    // Level 2 has no recording, so its label has no par part.
    Press(Qt::Key_N);
    EXPECT_EQ(window->lblBest->text(), "Best: not completed yet") << "a level without a recording has no par";
}

TEST_F(GameWindowPolishTest, AWinWithShowMesHelpIsMarkedBesideTheBoardAndKeepsNoBest)
{
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 1, .rows = ThreeMoveWin(), .title = "Helped"});
    test::WriteTestLevel({.programFolder = folder.Path(), .number = 2, .rows = ThreeMoveWin(), .title = "Next"});
    Open();
    EXPECT_FALSE(window->lblAssisted->isVisible());
    QString shownWithWin;
    // The closer reads lblAssisted while the congratulations box is up, after the win and before
    // the next level loads.
    CongratulationsCloser closer([&] { shownWithWin = window->lblAssisted->text(); });
    // Each move takes two presses. The loop stops as soon as the level changes, even in the middle
    // of a move.
    for (int move = 1; move <= 3 && gs.LevelNumber == 1; ++move) {
        // The first press marks where the way goes on, the second plays.
        Press(Qt::Key_H);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ShowMeRunning(); }, 10000));
        EXPECT_EQ(window->Rules().MoveCount(), move - 1) << "a mark is no help yet";
        Press(Qt::Key_H);
        // The last move wins and loads level 2, so the wait accepts either the level change or the
        // new move count.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gs.LevelNumber == 2 || window->Rules().MoveCount() == move; }, 10000));
        if (move == 1) {
            EXPECT_TRUE(window->lblAssisted->isVisible());
            EXPECT_EQ(window->lblAssisted->text(), "With help: a win now is not kept as your best.");
        }
    }
    ASSERT_EQ(gs.LevelNumber, 2);
    EXPECT_EQ(shownWithWin, "Won with help in 3 moves: not kept as your best.");
    EXPECT_FALSE(window->lblAssisted->isVisible()) << "another level, another attempt";
    // The best-results file holds no completed entry for the helped level, and the side panel says
    // the same after going back.
    EXPECT_FALSE(FindBestResult(gs.BestResultsFile, Trim(gs.LevelFolder), 1, "Helped").completed);
    Press(Qt::Key_P);
    EXPECT_EQ(window->lblBest->text(), "Best: not completed yet");
    EXPECT_FALSE(window->lblAssisted->isVisible());
}

} // namespace
} // namespace kelvory
