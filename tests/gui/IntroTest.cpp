/*
 * Checks the intro window's start-up texts and the windows its buttons open and close. A fixture
 * wires a scripted platform and an in-memory settings store to a temporary program folder and
 * shows the intro after IntroLoad has run on the shared GameState. Play Game and Level Editor each
 * hide the intro, store their folder name in the settings and open a board window, found through
 * OpenBoardWindow; closing it clears the matching window pointer in the state and shows the intro
 * again. Other tests cover a missing level folder, which yields an empty board, and Quit, which
 * closes every window.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "board/BoardView.h"
#include "board/LevelFile.h"
#include "game/frmGame.h"
#include "editor/frmEditor.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/frmIntro.h"
#include "support/TestLevel.h"

using namespace kelvory;

namespace {

// A program folder of its own, the scripted platform and a store in memory.
class IntroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform.programFolder = folder.path().toStdString();
        gs.platform = &platform;
        gs.settings = &settings;
        IntroLoad(gs);
        intro = new frmIntro(gs);
        intro->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    }

    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        delete intro;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Level 1 of RivuRavu01, written by the core's own writer.
    void WriteLevelOne()
    {
        std::vector<std::string> rows(15, std::string(20, '.'));
        const struct {
            int row, column;
            char code;
        } items[] = {{15, 1, 'b'}, {15, 2, 'b'}, {15, 3, 'b'},  {14, 2, '@'}, {14, 5, 'd'}, {14, 6, 'e'},
                     {10, 9, 'g'}, {11, 9, 'c'}, {12, 9, 'c'},  {7, 12, 'm'}, {14, 15, 'n'}};
        for (const auto& item : items)
            rows[static_cast<std::size_t>(item.row - 1)][static_cast<std::size_t>(item.column - 1)] = item.code;
        test::WriteTestLevel({.programFolder = folder.path().toStdString(), .rows = rows, .title = "Smoke and Mirrors"});
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmIntro* intro = nullptr;
};

} // namespace

TEST_F(IntroTest, LooksLikeTheStartOfTheGame)
{
    EXPECT_EQ(intro->windowTitle(), "Kelvory");
    EXPECT_EQ(intro->Label3->text(), "Kelvory");
    EXPECT_EQ(intro->cmdPlay->text(), "&Play Game");
    EXPECT_EQ(intro->cmdEditor->text(), "Level &Editor");
    EXPECT_EQ(intro->cmdQuit->text(), "&Quit");
    EXPECT_TRUE(intro->lblCopyR->text().startsWith("Version 1.2"));
    // The settings section is decided by IntroLoad, before any button is clicked.
    EXPECT_EQ(gs.SettingsSection, "Tarvenix");
}

TEST_F(IntroTest, PlayGameShowsLevelOneAndClosingReturnsToTheIntro)
{
    WriteLevelOne();
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);

    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(gs.RunMode, RunModeGame);
    // Play Game stores the folder it plays under GameFolder in the settings.
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "GameFolder"), "RivuRavu01");
    auto* window = qobject_cast<frmGame*>(intro->OpenBoardWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The level is loaded when the window is first activated.
    for (int i = 0; i < 100 && gs.LevelNumber != 1; ++i)
        QTest::qWait(10);
    ASSERT_EQ(gs.GameWindow, &window->Rules().Window());
    EXPECT_EQ(window->windowTitle(), "Level #1 by Tess:  Smoke and Mirrors");
    // No input box is asked for, since the level folder exists.
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 0);

    // The level's cells, in the window's own board and in its view.
    const BoardWindow& board = window->Rules().Window();
    const struct {
        int row, column;
        char code;
    } expected[] = {{15, 1, 'b'}, {14, 2, CodeTechnician}, {14, 5, 'd'}, {14, 6, 'e'}, {10, 9, 'g'},
                    {11, 9, 'c'}, {15, 12, 'm'}, {7, 12, 'a'}, {14, 15, 'n'}, {1, 1, 'a'}, {8, 20, 'a'}};
    for (const auto& cell : expected)
        EXPECT_EQ(board.At(cell.row, cell.column).Tag, cell.code) << cell.row << "," << cell.column;
    EXPECT_TRUE(board.HasTexture(15, 1));
    EXPECT_FALSE(board.HasTexture(14, 5));
    EXPECT_EQ(gs.PlayerRow, 14);
    EXPECT_EQ(gs.PlayerCol, 2);

    BoardView* view = window->findChild<BoardView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->PlayerVisible());
    int row = 0, column = 0;
    // CellAt turns the centre of the cell's rectangle back into a row and column, and that cell
    // must be the one holding 'd'.
    ASSERT_TRUE(view->CellAt(view->CellRect(14, 5).center(), row, column));
    EXPECT_EQ(board.At(row, column).Tag, 'd');
    // The level start let the mouse fall and froze the copy of Windows with
    // the computer beside it: the copy is drawn in navy on open space.
    const QImage shown = view->grab().toImage();
    const QRect cell = view->CellRect(14, 5).toAlignedRect();
    bool navy = false;
    // Every pixel of the cell is checked, and a single navy one is enough.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            navy = navy || QColor(shown.pixel(x, y)) == QColor(0, 0, 128);
    EXPECT_TRUE(navy);

    window->close();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(gs.GameWindow, nullptr);
    // Closing the game window also clears the intro's open board window.
    EXPECT_EQ(intro->OpenBoardWindow(), nullptr);
}

TEST_F(IntroTest, WithoutTheLevelFolderAsksForItAndShowsAnEmptyBoard)
{
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    // The scripted box is cancelled: the game goes on with the missing folder.
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 1);
    auto* window = qobject_cast<frmGame*>(intro->OpenBoardWindow());
    ASSERT_NE(window, nullptr);
    // Level 1 cannot be loaded: a beep, and the all-levels message.
    for (int i = 0; i < 100 && platform.Count(PlatformEvent::Kind::Message) == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1);
    EXPECT_EQ(window->windowTitle(), "Kelvory");
    // Every cell of the board must be blank, 'a', since no level could be loaded.
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            ASSERT_EQ(window->Rules().Window().At(row, column).Tag, 'a');
}

TEST_F(IntroTest, LevelEditorOpensAnEmptyEditorBoard)
{
    WriteLevelOne();
    QTest::mouseClick(intro->cmdEditor, Qt::LeftButton);
    EXPECT_EQ(gs.RunMode, RunModeEditor);
    // Level Editor stores its folder under EditFolder, apart from the game's.
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "EditFolder"), "RivuRavu01");
    auto* window = qobject_cast<frmEditor*>(intro->OpenBoardWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gs.EditorWindow, &window->Model().Window());
    EXPECT_EQ(window->Model().Window().Kind(), BoardKind::Editor);
    // Level one has 'd' at row 14 column 5, but the editor opens on an empty board, so the cell
    // reads 'a'.
    EXPECT_EQ(window->Model().Window().At(14, 5).Tag, 'a');
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor");
    window->close();
    EXPECT_EQ(gs.EditorWindow, nullptr);
    EXPECT_TRUE(intro->isVisible());
}

TEST_F(IntroTest, QuitClosesEveryWindow)
{
    WriteLevelOne();
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    ASSERT_NE(intro->OpenBoardWindow(), nullptr);
    // Another window of the program is open as well, and the intro is back.
    QWidget other;
    other.show();
    intro->show();

    QTest::mouseClick(intro->cmdQuit, Qt::LeftButton);
    // After Quit no top-level window may still be visible, whichever class it is.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    // The board window closed for good: it does not bring the intro back.
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(gs.GameWindow, nullptr);
}
