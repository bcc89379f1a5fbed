// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/BoardView.h"
#include "board/LevelFile.h"
#include "ui/frmGame.h"
#include "ui/frmEditor.h"
#include "ui/GameIcon.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "ui/frmIntro.h"
#include "ui/frmOptions.h"
#include "shell/PlayerOptions.h"
#include "support/TestLevel.h"
#include "support/TestBoard.h"

using namespace kelvory;

namespace {

// A program folder of its own, the scripted platform and a store in memory.
class IntroTest : public ::testing::Test {
protected:
    // The program is started on the temporary folder before the intro is built, since frmIntro
    // takes the started state; each test then begins with the intro exposed, so its clicks,
    // geometry checks and grabbed pixels act on a laid-out window.
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so nothing runs
        // against an empty folder path.
        ASSERT_TRUE(folder.isValid());
        test::StartTestProgram(gs, platform, settings, folder.path().toStdString());
        intro = new frmIntro(gs);
        intro->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    }

    // Board windows are closed while the intro still exists, because closing one shows the intro
    // again; the intro is deleted afterwards, and flushing deferred deletions destroys anything
    // queued with deleteLater before the next fixture starts.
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
        // Fifteen rows of twenty open cells; the items below give 1-based row and column, so {14,
        // 2, '@'} lands in rows[13][1]. Cells left as '.' read 'a' once the game has loaded the
        // level, as the play test checks.
        std::vector<std::string> rows(15, std::string(20, '.'));
        const struct {
            int row, column;
            char code;
        } items[] = {{15, 1, 'b'}, {15, 2, 'b'}, {15, 3, 'b'},  {14, 2, '@'}, {14, 5, 'd'}, {14, 6, 'e'},
                     {10, 9, 'g'}, {11, 9, 'c'}, {12, 9, 'c'},  {7, 12, 'm'}, {14, 15, 'n'}};
        for (const auto& item : items)
            rows[static_cast<std::size_t>(item.row - 1)][static_cast<std::size_t>(item.column - 1)] = item.code;
        // The title is what the game window shows after the level number and author.
        test::WriteTestLevel({.programFolder = folder.path().toStdString(), .rows = rows, .title = "Smoke and Mirrors"});
    }

    // A fresh folder for each test, removed with the fixture.
    QTemporaryDir folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    // Members are destroyed in reverse order, so the state goes before the platform and store it
    // was started with, and the folder goes last.
    GameState gs;
    frmIntro* intro = nullptr;
};

// The start-up window's text pages, on the same window.
class IntroPagesTest : public IntroTest {};

// Compared whole, leading newline included, with the intro's first page both at start and after
// the pages wrap round; any change to that page's wording or spacing must be made here too.
const char* const Story =
    "\nIvo is a computer technician.  His network computers keep crashing and freezing-up all the time; so he has "
    "decided it's time to purchase a new operating system to replace Windows across the entire network.\n"
    "Your job is to help Ivo destroy all copies of Windows before they destroy all the computers.  The only way to "
    "destroy a copy of Windows is to install it on a computer and then install the rival operating system on the "
    "now-frozen computer. This will destroy Windows and 'defrost' the computer.  But watch out for pirates that "
    "make illegal copies of Windows and viruses that render the rival O/S diskette useless!  Computers can be fun, "
    "but also frustrating ... so beware!";

} // namespace

TEST_F(IntroTest, LooksLikeTheStartOfTheGame)
{
    EXPECT_EQ(intro->windowTitle(), "Kelvory");
    EXPECT_EQ(intro->Label3->text(), "Kelvory");
    EXPECT_EQ(intro->cmdPlay->text(), "&Play Game");
    EXPECT_EQ(intro->cmdEditor->text(), "Level &Editor");
    EXPECT_EQ(intro->cmdQuit->text(), "&Quit");
    EXPECT_TRUE(intro->lblCopyR->text().startsWith("Version 1.2"));
    // The settings section under which later reads such as GameFolder and EditFolder are made.
    EXPECT_EQ(gs.SettingsSection, "Tarvenix");
}

TEST_F(IntroTest, OptionsOpenFromTheStartAndAreKept)
{
    ASSERT_NE(intro->cmdOptions, nullptr);
    EXPECT_TRUE(intro->cmdOptions->isVisible());
    // None of the four other buttons may overlap the options button.
    for (QPushButton* described : {intro->cmdPlay, intro->cmdEditor, intro->cmdMore, intro->cmdQuit})
        EXPECT_FALSE(described->geometry().intersects(intro->cmdOptions->geometry()));
    // The click below does not return until the options dialog closes, so its answer is queued
    // first and runs from the dialog's own event loop: it unchecks sound and accepts each
    // frmOptions window it finds.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmOptions*>(window)) {
                dialog->chkSound->setChecked(false);
                dialog->accept();
            }
    });
    // Clicked where the player sees it: nothing lies over the button.
    const QPoint centre = intro->cmdOptions->geometry().center();
    // childAt gives the topmost child at that point, so a label or frame laid over the button
    // fails here.
    ASSERT_EQ(intro->childAt(centre), intro->cmdOptions);
    QTest::mouseClick(intro->cmdOptions, Qt::LeftButton);
    // Accepting stored the choice where ReadPlayerOptions finds it through the state, not only in
    // the dialog.
    EXPECT_FALSE(ReadPlayerOptions(gs).sound);
}

TEST_F(IntroTest, PlayGameShowsLevelOneAndClosingReturnsToTheIntro)
{
    // Written before the click so the level folder exists; without it the game asks for the
    // folder, as the next test shows.
    WriteLevelOne();
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);

    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(gs.RunMode, RunModeGame);
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "GameFolder"), "RivuRavu01");
    // The intro keeps track of the board window it opened; it is null again once that window
    // closes.
    auto* window = qobject_cast<frmGame*>(intro->OpenBoardWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The level is loaded when the window is first activated.
    for (int i = 0; i < 100 && gs.LevelNumber != 1; ++i)
        QTest::qWait(10);
    // The state's game board is the very board the window's rules use, so the cell checks below
    // cover both.
    ASSERT_EQ(gs.GameWindow, &window->Rules().Window());
    EXPECT_EQ(window->windowTitle(), "Level #1 by Tess:  Smoke and Mirrors");
    // No input box was asked for, since the level folder existed.
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 0);

    // The level's cells, in the window's own board and in its view.
    const BoardWindow& board = window->Rules().Window();
    // Traced from WriteLevelOne: '@' reads as the technician, whose cell gives the player position
    // checked below; the 'm' written at row 7 column 12 is found at row 15 column 12 with 'a' left
    // behind; cells written '.' read 'a', as at 1,1 and 8,20.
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
    // CellAt maps a point back to row and column; the centre of cell 14,5 must come back as the
    // cell holding 'd', so drawing and hit testing agree.
    ASSERT_TRUE(view->CellAt(view->CellRect(14, 5).center(), row, column));
    EXPECT_EQ(board.At(row, column).Tag, 'd');
    // The level start let the mouse fall and froze the copy of Windows with
    // the computer beside it: the copy is drawn in navy on open space.
    const QImage shown = view->grab().toImage();
    const QRect cell = view->CellRect(14, 5).toAlignedRect();
    // One pixel of exactly RGB 0, 0, 128 anywhere inside the cell's aligned rectangle is enough.
    bool navy = false;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            navy = navy || QColor(shown.pixel(x, y)) == QColor(0, 0, 128);
    EXPECT_TRUE(navy);

    // Closing the game window shows the intro again and clears both the state's game board and the
    // intro's open window.
    window->close();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(gs.GameWindow, nullptr);
    EXPECT_EQ(intro->OpenBoardWindow(), nullptr);
}

TEST_F(IntroTest, WithoutTheLevelFolderAsksForItAndShowsAnEmptyBoard)
{
    // No level is written, so the level folder is missing when Play is clicked.
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    // The scripted box is cancelled: the game goes on with the missing folder.
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 1);
    // The game window opens even though the folder box was cancelled.
    auto* window = qobject_cast<frmGame*>(intro->OpenBoardWindow());
    ASSERT_NE(window, nullptr);
    // Level 1 cannot be loaded: a beep, and the all-levels message.
    for (int i = 0; i < 100 && platform.Count(PlatformEvent::Kind::Message) == 0; ++i)
        QTest::qWait(10);
    // Exactly one beep for the level that could not load.
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1);
    EXPECT_EQ(window->windowTitle(), "Kelvory");
    // Every cell of the 1-based board must be 'a'; ASSERT stops at the first other cell instead of
    // reporting each one.
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            ASSERT_EQ(window->Rules().Window().At(row, column).Tag, 'a');
}

TEST_F(IntroTest, LevelEditorOpensAnEmptyEditorBoard)
{
    WriteLevelOne();
    QTest::mouseClick(intro->cmdEditor, Qt::LeftButton);
    EXPECT_EQ(gs.RunMode, RunModeEditor);
    // The editor remembers its own folder setting, apart from the game's GameFolder.
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "EditFolder"), "RivuRavu01");
    auto* window = qobject_cast<frmEditor*>(intro->OpenBoardWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gs.EditorWindow, &window->Model().Window());
    EXPECT_EQ(window->Model().Window().Kind(), BoardKind::Editor);
    // Level one holds 'd' at 14,5, yet the editor board shows 'a' there: it opens empty, not on
    // level one.
    EXPECT_EQ(window->Model().Window().At(14, 5).Tag, 'a');
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor");
    window->close();
    EXPECT_EQ(gs.EditorWindow, nullptr);
    EXPECT_TRUE(intro->isVisible());
}

// Without the desktop's icon theme (a build, or an install without the icon
// files) every main window still shows the game's own icon.
TEST_F(IntroTest, MainWindowsShowTheGameIconWithoutAnIconTheme)
{
    // The icon theme, its search paths and the application icon are process-wide, so they are
    // saved here and put back at the end for the tests that follow.
    const QString themeName = QIcon::themeName();
    const QStringList themePaths = QIcon::themeSearchPaths();
    const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    const QIcon applicationIcon = QApplication::windowIcon();
    QIcon::setThemeName("");
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    // With the theme cleared, the game's own icon set as the application icon is what the windows
    // must show.
    QApplication::setWindowIcon(GameIcon());

    WriteLevelOne();
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    QWidget* game = intro->OpenBoardWindow();
    ASSERT_NE(game, nullptr);
    // A non-null 32-pixel pixmap means the window has an icon image to draw at that size.
    EXPECT_FALSE(intro->windowIcon().pixmap(32).isNull());
    EXPECT_FALSE(game->windowIcon().pixmap(32).isNull());
    game->close();
    QTest::mouseClick(intro->cmdEditor, Qt::LeftButton);
    QWidget* editor = intro->OpenBoardWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->windowIcon().pixmap(32).isNull());
    editor->close();

    QApplication::setWindowIcon(applicationIcon);
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(themePaths);
    QIcon::setFallbackSearchPaths(fallbackPaths);
}

TEST_F(IntroTest, QuitClosesEveryWindow)
{
    WriteLevelOne();
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    ASSERT_NE(intro->OpenBoardWindow(), nullptr);
    // Another window of the program is open as well, and the intro is back.
    QWidget other;
    other.show();
    // Playing hid the intro; it is shown again so Quit can be clicked.
    intro->show();

    QTest::mouseClick(intro->cmdQuit, Qt::LeftButton);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    // The board window closed for good: it does not bring the intro back.
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(gs.GameWindow, nullptr);
}

// An editor whose author keeps unsaved work open stops the quit; the
// program goes on as it was.
TEST_F(IntroTest, QuitStopsWhenTheEditorKeepsUnsavedWork)
{
    QTest::mouseClick(intro->cmdEditor, Qt::LeftButton);
    auto* editor = qobject_cast<frmEditor*>(intro->OpenBoardWindow());
    ASSERT_NE(editor, nullptr);
    // Makes the unsaved change the quit below must ask about; the assertion stops the test if the
    // edit did not take.
    editor->Model().SelectItem(2);
    editor->Model().ClickBoard(0, 16, 16);
    ASSERT_TRUE(gs.LevelModified);
    intro->show();

    // The editor asks its Quit question: No keeps the work, Yes lets it go.
    platform.messageAnswers = {MessageAnswer::No};
    QTest::mouseClick(intro->cmdQuit, Qt::LeftButton);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(intro->OpenBoardWindow(), editor);

    // Yes this time lets the edited level go, and the quit closes everything.
    platform.messageAnswers = {MessageAnswer::Yes};
    QTest::mouseClick(intro->cmdQuit, Qt::LeftButton);
    EXPECT_FALSE(intro->isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

TEST_F(IntroPagesTest, MoreGoesThroughTheFourPagesAndBackToTheStory)
{
    EXPECT_EQ(intro->cmdMore->text(), "&More");
    // Six expected states: the start page, one per More click through page 4, then the wrap back
    // to pages 1 and 2. The tops are the commented twips at 15 twips per pixel: 2880 / 15 = 192,
    // 2760 / 15 = 184.
    const struct {
        int page;
        int pointSize;
        Qt::Alignment horizontal;
        int top; // 2880 or 2760 twips
    } pages[] = {
        {1, 12, Qt::AlignLeft, 192},    {2, 14, Qt::AlignHCenter, 184}, {3, 12, Qt::AlignLeft, 184},
        {4, 14, Qt::AlignHCenter, 184}, {1, 12, Qt::AlignLeft, 192},    {2, 14, Qt::AlignHCenter, 184},
    };
    QStringList seen;
    for (const auto& page : pages) {
        if (&page != &pages[0])
            QTest::mouseClick(intro->cmdMore, Qt::LeftButton);
        EXPECT_EQ(gs.IntroPage, page.page);
        EXPECT_EQ(intro->lblquit->font().pointSize(), page.pointSize) << page.page;
        // Masked to the horizontal bits, so the label's vertical alignment does not matter.
        EXPECT_EQ(intro->lblquit->alignment() & Qt::AlignHorizontal_Mask, page.horizontal) << page.page;
        EXPECT_EQ(intro->lblquit->y(), page.top) << page.page;
        EXPECT_TRUE(intro->lblquit->wordWrap());
        seen << intro->lblquit->text();
    }
    EXPECT_EQ(seen[0], Story);
    EXPECT_EQ(seen[4], Story);
    EXPECT_EQ(seen[5], seen[1]);
    // Four different pages, ours after the story: sharing levels, no addresses.
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 4);
    EXPECT_TRUE(seen[1].contains("Level Editor"));
    for (const QString& text : seen) {
        EXPECT_FALSE(text.contains("http"));
        EXPECT_FALSE(text.contains('@'));
    }

    // Every page fits its label.
    for (int k = 0; k < 4; ++k) {
        // heightForWidth gives the height the wrapped text needs at the label's width; it must not
        // exceed the label's height, and the label must end above the Play button.
        const int needed = intro->lblquit->heightForWidth(intro->lblquit->width());
        EXPECT_LE(needed, intro->lblquit->height()) << "page " << gs.IntroPage;
        EXPECT_LT(intro->lblquit->geometry().bottom(), intro->cmdPlay->y());
        QTest::mouseClick(intro->cmdMore, Qt::LeftButton);
    }
}

TEST_F(IntroPagesTest, ComingBackFromTheGameOrTheEditorShowsTheNextPage)
{
    // No level is written here; the board windows open all the same.
    ASSERT_EQ(gs.IntroPage, 1);
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    ASSERT_NE(intro->OpenBoardWindow(), nullptr);
    // The page moves on as the board window opens, not when it closes: closing keeps page 2.
    EXPECT_EQ(gs.IntroPage, 2);
    intro->OpenBoardWindow()->close();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(gs.IntroPage, 2);

    QTest::mouseClick(intro->cmdEditor, Qt::LeftButton);
    ASSERT_NE(intro->OpenBoardWindow(), nullptr);
    EXPECT_EQ(gs.IntroPage, 3);
    intro->OpenBoardWindow()->close();
    // After the editor the intro is on page 3, so More brings page 4.
    QTest::mouseClick(intro->cmdMore, Qt::LeftButton);
    EXPECT_EQ(gs.IntroPage, 4);
}

TEST_F(IntroPagesTest, TheBackgroundIsOurTileRepeatedFromTheTopLeftCorner)
{
    ASSERT_FALSE(intro->Picture1.isNull());
    const QImage tile = intro->Picture1.toImage();
    const QImage shown = intro->grab().toImage();
    // Points where no control covers the background, the last ones in copies
    // cut by the right and bottom edges.
    for (const QPoint& at : {QPoint(0, 0), QPoint(10, 300), QPoint(3, 470), QPoint(intro->width() - 1, 5),
                             QPoint(intro->width() - 1, intro->height() - 1)})
        EXPECT_EQ(QColor(shown.pixel(at)), QColor(tile.pixel(at.x() % tile.width(), at.y() % tile.height())))
            << at.x() << "," << at.y();
}
