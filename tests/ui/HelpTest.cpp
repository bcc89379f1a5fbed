// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "board/ItemCatalogue.h"
#include "ui/frmGame.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "ui/frmHelp.h"
#include "ui/frmIntro.h"
#include "support/TestBoard.h"

using namespace kelvory;

namespace {

// Tab n lowered, in pixels: the row of tabs stands on the page's top edge.
QRect LoweredTab(const frmHelp& help, int n)
{
    // Only x and width are taken from the tab's current geometry; top and height come from the
    // twip constants divided by TwipsPerPixel, so the result is the lowered place even while the
    // tab is raised.
    const QRect now = help.Tab(n)->geometry();
    const int top = frmHelp::TabTopTwips / frmHelp::TwipsPerPixel;
    return QRect(now.x(), top, now.width(), frmHelp::TabHeightTwips / frmHelp::TwipsPerPixel);
}

// A raised tab is its lowered rectangle grown 4 pixels upward, with the same bottom edge.
QRect RaisedTab(const frmHelp& help, int n)
{
    return LoweredTab(help, n).adjusted(0, -4, 0, 0);
}

// Returns the first visible top-level frmHelp; a hidden one counts as none and gives nullptr.
frmHelp* OpenHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<frmHelp*>(window); help != nullptr && help->isVisible())
            return help;
    return nullptr;
}

// When KELVORY_SHOTS names a folder, the windows are saved there as PNGs
// to be looked at.
void SaveShot(QWidget* window, const QString& name)
{
    // mkpath creates the folder if it is missing; if that fails the shot is skipped without a
    // word, and the test goes on.
    const QString folder = qEnvironmentVariable("KELVORY_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window->grab().save(QDir(folder).filePath(name + ".png"));
}

// Each test starts the program with a scripted platform and in-memory settings, so nothing touches
// real settings or sound.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::StartTestProgram(gs, platform, settings);
    }

    // Closing every top-level window and then flushing deferred deletes makes windows that delete
    // themselves on close disappear before the next test starts.
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // RunMode is set before the window opens because the page it first shows depends on it; a
    // failed exposure wait is recorded but the window is still returned.
    frmHelp* Open(std::int16_t runMode)
    {
        gs.RunMode = runMode;
        frmHelp* help = OpenHelpWindow(gs, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        return help;
    }

    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
};

} // namespace

TEST_F(HelpTest, TheFirstPageFollowsTheRunMode)
{
    // Run mode 0, neither game nor editor, falls back to the Rules page like the game.
    const struct {
        std::int16_t runMode;
        int page;
        const char* caption;
    } cases[] = {{RunModeGame, 1, "Rules"}, {RunModeEditor, 8, "Level Editor"}, {0, 1, "Rules"}};
    for (const auto& c : cases) {
        frmHelp* help = Open(c.runMode);
        EXPECT_EQ(help->CurrentTab(), c.page) << c.runMode;
        EXPECT_EQ(help->Tab(c.page)->text(), c.caption);
        EXPECT_EQ(help->Tab(c.page)->geometry(), RaisedTab(*help, c.page));
        // Only tabs 1 to 8 own a page; tab 9 is Return.
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(help->Page(n)->isVisible(), n == c.page) << c.runMode << " page " << n;
            if (n != c.page) {
                EXPECT_EQ(help->Tab(n)->geometry(), LoweredTab(*help, n)) << n;
            }
        }
        // The deferred delete is flushed so the closed window is out of the way before the next
        // case opens one.
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HelpTest, EachTabRaisesItselfAndLowersTheOneBefore)
{
    frmHelp* help = Open(RunModeGame);
    // Nine captions: eight pages and the Return tab.
    const char* const captions[] = {"Rules",     "Commands", "Objects", "Licensing",    "Disclaimer",
                                    "Solutions", "Hints",    "Level Editor", "Return"};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(help->Tab(n)->text(), captions[n - 1]);

    // The order raises each page after a different predecessor, including the jump from 8 back to
    // 1 and from 1 to 8 again.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 1, 8}) {
        QTest::mouseClick(help->Tab(n), Qt::LeftButton);
        EXPECT_EQ(help->CurrentTab(), n);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(help->Tab(k)->geometry(), k == n ? RaisedTab(*help, k) : LoweredTab(*help, k))
                << "tab " << k << " after " << n;
            EXPECT_EQ(help->Page(k)->isVisible(), k == n);
        }
        // Writes a picture of each page only when KELVORY_SHOTS is set; otherwise this does
        // nothing.
        SaveShot(help, QString("help-%1").arg(n));
    }

    // The raised tab clicked again is lowered and raised: it stays as it is.
    const QRect raised = help->Tab(8)->geometry();
    // Two clicks on the tab already raised must leave its rectangle exactly where it was, not 4 or
    // 8 pixels off.
    QTest::mouseClick(help->Tab(8), Qt::LeftButton);
    QTest::mouseClick(help->Tab(8), Qt::LeftButton);
    EXPECT_EQ(help->Tab(8)->geometry(), raised);
    EXPECT_EQ(help->CurrentTab(), 8);

    // Opening it again starts with no tab raised: the Level Editor tab goes
    // back down and the first page of the run mode comes up.
    QTest::mouseClick(help->Tab(5), Qt::LeftButton);
    // Asking for help while it is open gives back the same window and resets it: tab 5 goes back
    // down and tab 1 of the game run mode comes up.
    ASSERT_EQ(OpenHelpWindow(gs, nullptr), help);
    EXPECT_EQ(help->CurrentTab(), 1);
    EXPECT_EQ(help->Tab(5)->geometry(), LoweredTab(*help, 5));
    EXPECT_EQ(help->Tab(1)->geometry(), RaisedTab(*help, 1));
}

TEST_F(HelpTest, ATextPageOpensWithItsCaretAtTheStart)
{
    frmHelp* help = Open(RunModeGame);
    for (int n : {2, 6, 8}) {
        auto* page = qobject_cast<QTextEdit*>(help->Page(n));
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(help->Tab(n), Qt::LeftButton);
        // A selection from the end back over one word leaves the caret far from 0, so the check
        // below proves the page resets it when shown again.
        page->moveCursor(QTextCursor::End);
        page->moveCursor(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        QTest::mouseClick(help->Tab(1), Qt::LeftButton);
        QTest::mouseClick(help->Tab(n), Qt::LeftButton);
        EXPECT_EQ(page->textCursor().position(), 0) << n;
        EXPECT_FALSE(page->textCursor().hasSelection()) << n;
        EXPECT_TRUE(page->isReadOnly());
    }
}

TEST_F(HelpTest, TheCommandsPageListsEveryKeyOnALineOfItsOwn)
{
    frmHelp* help = Open(RunModeGame);
    // txt2 is the Commands page; its text is split into lines to check layout.
    const QStringList lines = help->txt2->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[0], "The following is a short description of the various keyboard commands:");
    EXPECT_TRUE(lines[1].startsWith("-----")) << lines[1].toStdString();
    // The underline must be dashes only: the dash count equals the line's length.
    EXPECT_EQ(lines[1].count('-'), lines[1].size());

    // The key lines in their order, with their continuation lines.
    QStringList keys;
    // A key line is three spaces, a non-space key at index 3 and '=' at index 5, as in "   X =
    // ..."; continuation lines, indented nine spaces, fail the index 3 test.
    for (const QString& line : lines)
        if (line.startsWith("   ") && line.size() > 5 && line[5] == '=' && line[3] != ' ')
            keys << line;
    const QStringList expected = {
        "   X = pickup or drop an object",
        "   U = undo the last move",
        "   Y = redo: take back the last undo (Ctrl+Y as well), step by step, as far as undo went back",
        "   R = restart the current level",
        "   N = next level",
        "   P = previous level",
        "   L = load a particular level",
        "   S = save the current level (separate saves can be done for each level)",
        "   E = restore the current level",
        "   C = record keystrokes for later playback.  The keystrokes will only be saved to a file if and when",
        "   K = playback previously saved keystrokes for the current level. Each time you hit the space bar,",
        "   H = show me: the next move of a shortest way to win from here, played for you.  While it",
        "   O = options: sound, falling speed and board size",
        "   ? = brings up the Kelvory help screen",
        "   Q = quit the game",
    };
    EXPECT_EQ(keys, expected);
    // C has two continuation lines and K and H one each, so the next key line is found 3, 2 and 2
    // lines further on.
    const int c = static_cast<int>(lines.indexOf(expected[9]));
    const int k = static_cast<int>(lines.indexOf(expected[10]));
    const int h = static_cast<int>(lines.indexOf(expected[11]));
    for (int continuation : {c + 1, c + 2, k + 1, h + 1}) {
        // A continuation line is indented exactly nine spaces: index 9 holds the first letter.
        EXPECT_TRUE(lines[continuation].startsWith(QString(9, ' ')));
        EXPECT_NE(lines[continuation][9], ' ');
    }
    EXPECT_EQ(lines[c + 3], expected[10]);
    EXPECT_EQ(lines[k + 2], expected[11]);
    EXPECT_EQ(lines[h + 2], expected[12]);
    // If the text ends in a newline the split leaves an empty last line, so the one before it is
    // checked.
    EXPECT_EQ(lines.last().isEmpty() ? lines[lines.size() - 2] : lines.last(),
              "As well, you can click on the icon of the phone to call the technical hotline and get a hint!");
    // The replay mode's keys have a paragraph of their own.
    const QString text = help->txt2->toPlainText();
    EXPECT_TRUE(text.contains("The replay mode: Shift+K watches the level's recording") &&
                text.contains("Shift+H Show\nme's whole solution"))
        << text.toStdString();

    // Every line fits the page's width: none is broken in two.
    QTest::mouseClick(help->cmd2, Qt::LeftButton);
    // The page is shown and events processed so each block has been laid out at the page's width;
    // a block with more than one line was wrapped.
    QCoreApplication::processEvents();
    for (QTextBlock block = help->txt2->document()->begin(); block.isValid(); block = block.next()) {
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_LE(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
}

TEST_F(HelpTest, TheTextPagesSayWhatTheyAreAbout)
{
    frmHelp* help = Open(RunModeGame);
    // Each page opens with its heading and an underline of dashes exactly as long as the heading.
    const struct {
        QTextEdit* page;
        const char* heading;
        QStringList mentions;
    } cases[] = {
        {help->txt1, "Rules of the Game:", {"boxed computer", "freeze", "pirate", "mouse", "worm", "falls"}},
        {help->txt4, "Licensing:", {"free to share", "level editor", ".lev"}},
        {help->txt5, "Disclaimer:", {"without warranty", "liable"}},
        {help->txt6, "Solutions:", {"Kvry0001.rec", "level folder", "kelvory-cli verify", "space bar", "kelvory-cli solve --rec"}},
        {help->txt7, "Hints:", {"telephone", "busy", "Monday to Friday", "9:00am to 5:00pm"}},
        {help->txt8, "Level Editor:", {"Kvry0001.lev", "Shift", "exactly one technician", "palette"}},
    };
    for (const auto& c : cases) {
        const QString text = c.page->toPlainText();
        const QStringList lines = text.split('\n');
        EXPECT_EQ(lines[0], c.heading);
        EXPECT_EQ(lines[1], QString(lines[0].size(), '-')) << c.heading;
        for (const QString& word : c.mentions)
            EXPECT_TRUE(text.contains(word)) << c.heading << " lacks " << word.toStdString();
        // Our own notices: no addresses to write to.
        EXPECT_FALSE(text.contains("http")) << c.heading;
        EXPECT_FALSE(text.contains("www.")) << c.heading;
        EXPECT_FALSE(text.contains('@')) << c.heading;
    }
}

TEST_F(HelpTest, TheObjectsPageShowsEveryItemInItsOwnColours)
{
    frmHelp* help = Open(RunModeGame);
    // The Objects page is no text at all: txt3 and pic1 are the same widget of labels.
    QTest::mouseClick(help->cmd3, Qt::LeftButton);
    ASSERT_EQ(help->txt3, help->pic1);

    QStringList texts;
    QList<QLabel*> samples;
    // Labels without a pixmap are descriptions, those with one are samples; both come in the same
    // order, so sample i goes with text i.
    for (QLabel* label : help->pic1->findChildren<QLabel*>())
        if (label->pixmap().isNull())
            texts << label->text();
        else
            samples << label;
    const QStringList expected = {
        "Elevator shaft for you and diskettes (use the up-arrow)",
        "Weak floor that breaks when it is crossed.",
        "Movable boxed computer waiting installation of an O/S.",
        "Frozen, inmovable computer with Windows installed on it.",
        "Movable computer with rival O/S installed. Windows can no longer be installed on it.",
        "Windows O/S to be destroyed. Install it on a boxed or frozen computer by touching it on one of its 4 "
        "sides.  Both will freeze (turn blue) and become inmovable.",
        "3.5\" diskette with rival O/S. Install it on a frozen computer to destroy all copies of Windows touching "
        "it. The diskette vanishes & the computer turns red and is movable again.",
        "Movable 5.25\" diskette.",
        "Mouse - can only be picked up when cornered.",
        "Answer question, read message or give password to get by.",
        "Pirate - when touched by Windows, makes illegal copy of it.",
        "Worm (virus) - renders 3.5\" diskettes useless! (becomes 5.25\" diskette)",
    };
    EXPECT_EQ(texts, expected);
    ASSERT_EQ(samples.size(), 12);

    // Which colours each sample shows: the back colour covers most of it,
    // the glyph's colour shows somewhere.
    auto mostOf = [](const QLabel* sample) {
        const QImage image = sample->pixmap().toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(most))
                most = it.key();
        return QColor(most);
    };
    // True as soon as one pixel matches the colour exactly; QColor of a QRgb ignores alpha.
    auto shows = [](const QLabel* sample, const QColor& colour) {
        const QImage image = sample->pixmap().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) == colour)
                    return true;
        return false;
    };
    const QColor openSpace(255, 224, 192);
    const struct {
        int line;
        QColor back, glyph;
    } looks[] = {
        {0, QColor(18, 31, 66), QColor(255, 255, 255)}, // shaft on the wall's blue
        {2, QColor(255, 255, 255), QColor(0, 0, 0)},    // boxed computer
        {3, openSpace, QColor(0, 0, 128)},              // frozen
        {4, openSpace, QColor(192, 0, 0)},              // rival computer
        {5, openSpace, QColor(0, 128, 0)},              // Windows
        {6, openSpace, QColor(192, 0, 0)},              // rival diskette
        {9, openSpace, QColor(0, 0, 128)},              // password gate
        {10, openSpace, QColor(128, 64, 0)},            // pirate
    };
    for (const auto& look : looks) {
        EXPECT_EQ(mostOf(samples[look.line]), look.back) << look.line;
        EXPECT_TRUE(shows(samples[look.line], look.glyph)) << look.line;
    }

    // The weak floor barely shows on its own back colour.
    ASSERT_EQ(samples[1], help->lblweak);
    EXPECT_EQ(help->lblweak->palette().color(QPalette::Window), QColor(75, 125, 175));
    EXPECT_EQ(help->lblweak->palette().color(QPalette::WindowText), QColor(80, 130, 175));
    EXPECT_TRUE(shows(help->lblweak, QColor(75, 125, 175)));
    EXPECT_TRUE(shows(help->lblweak, QColor(80, 130, 175)));

    // All twelve lines fit on the page.
    EXPECT_LE(help->pic1->layout()->minimumSize().height(), help->pic1->height());
    for (QLabel* label : help->pic1->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().bottom(), help->pic1->height()) << label->text().toStdString();
}

TEST_F(HelpTest, TheVersionAndTheBackgroundComeFromTheIntro)
{
    // Without an intro window the help still finds a version text and a background picture of its
    // own.
    frmHelp* alone = Open(RunModeGame);
    EXPECT_TRUE(alone->lblCopyR->text().startsWith("Version 1.2"));
    EXPECT_FALSE(alone->Picture1.isNull());
    alone->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With an intro shown, help takes the intro's version caption and the very same pixmap: equal
    // cache keys mean shared image data.
    frmIntro intro(gs);
    intro.show();
    intro.lblCopyR->setText("Version 1.2 (tested)");
    frmHelp* help = Open(RunModeGame);
    EXPECT_EQ(help->lblCopyR->text(), "Version 1.2 (tested)");
    EXPECT_EQ(help->Picture1.cacheKey(), intro.Picture1.cacheKey());

    // The tile is painted from the top-left corner, whole copies on.
    const QImage shown = help->grab().toImage();
    const QImage tile = help->Picture1.toImage();
    for (const QPoint& at : {QPoint(1, 1), QPoint(2, 20), QPoint(help->width() - 2, help->height() - 2),
                             QPoint(3, help->height() / 2)})
        EXPECT_EQ(QColor(shown.pixel(at)), QColor(tile.pixel(at.x() % tile.width(), at.y() % tile.height())))
            << at.x() << "," << at.y();
}

TEST_F(HelpTest, ReturnClosesTheWindowForGood)
{
    // QPointer becomes null once the window is destroyed, which shows Return deletes it rather
    // than hiding it.
    QPointer<frmHelp> help = Open(RunModeGame);
    QTest::mouseClick(help->Tab(4), Qt::LeftButton);
    QTest::mouseClick(help->cmd9, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
    // A fresh window starts on tab 1 although the old one was left on tab 4.
    frmHelp* again = Open(RunModeGame);
    EXPECT_EQ(again->CurrentTab(), 1);
}

TEST_F(HelpTest, TheEditorWaitsUntilHelpIsClosed)
{
    // In editor mode ShowHelpWindow blocks in a modal loop; the zero timer fires inside that loop,
    // reads the current tab and clicks Return so the call can come back.
    gs.RunMode = RunModeEditor;
    // Stays -1 if the timer never ran, making the check below fail.
    int seen = -1;
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<frmHelp*>(QApplication::activeModalWidget());
        // The ASSERT only leaves the lambda; the help window would then stay open and block the
        // test.
        ASSERT_NE(help, nullptr);
        seen = help->CurrentTab();
        QTest::mouseClick(help->cmd9, Qt::LeftButton);
    });
    ShowHelpWindow(gs, nullptr);
    EXPECT_EQ(seen, 8);
    EXPECT_EQ(OpenHelp(), nullptr);
}

TEST_F(HelpTest, QuestionMarkInTheGameOpensHelpAndQuitClosesEverything)
{
    // The game writes under the program folder, so a throwaway folder is used.
    QTemporaryDir folder;
    platform.programFolder = folder.path().toStdString();
    frmIntro intro(gs);
    intro.show();
    QTest::mouseClick(intro.cmdPlay, Qt::LeftButton);
    auto* game = qobject_cast<frmGame*>(intro.OpenBoardWindow());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    // A short wait lets the game window finish opening before keys are sent.
    QTest::qWait(20);

    // The key goes to txtInput, which takes the game's keystrokes.
    QTest::keyClick(game->txtInput, '?');
    frmHelp* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentTab(), 1);
    // A second ? brings the same window forward.
    QTest::keyClick(game->txtInput, '?');
    int helpWindows = 0;
    // The bool adds as 0 or 1, counting visible help windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<frmHelp*>(window) != nullptr && window->isVisible();
    EXPECT_EQ(helpWindows, 1);

    // The intro is shown again so its Quit button can be clicked; quitting must leave no top-level
    // window visible, game and help included.
    intro.show();
    QTest::mouseClick(intro.cmdQuit, Qt::LeftButton);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}
