/*
 * Drives the intro window through its More button and checks the text pages it shows. The fixture
 * points a scripted platform and an in-memory settings store at a temporary program folder, runs
 * IntroLoad on the shared GameState, and only then builds and shows the window. Each click on More
 * advances gs.IntroPage through four pages and back to the story, and the label is re-laid out for
 * each page in font size, alignment and position. Further tests check that returning from a board
 * window moves on to the next page, and that the background is one tile repeated from the top-left
 * corner.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/frmIntro.h"

using namespace kelvory;

namespace {

const char* const Story =
    "\nIvo is a computer technician.  His network computers keep crashing and freezing-up all the time; so he has "
    "decided it's time to purchase a new operating system to replace Windows across the entire network.\n"
    "Your job is to help Ivo destroy all copies of Windows before they destroy all the computers.  The only way to "
    "destroy a copy of Windows is to install it on a computer and then install the rival operating system on the "
    "now-frozen computer. This will destroy Windows and 'defrost' the computer.  But watch out for pirates that "
    "make illegal copies of Windows and viruses that render the rival O/S diskette useless!  Computers can be fun, "
    "but also frustrating ... so beware!";

class IntroPagesTest : public ::testing::Test {
protected:
    // IntroLoad has to run on the wired-up state before frmIntro is built from it.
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

    // Every top-level window is closed before the intro is deleted, and posted deferred deletes
    // are then carried out, so no widget from this test survives into the next.
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        delete intro;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmIntro* intro = nullptr;
};

} // namespace

TEST_F(IntroPagesTest, MoreGoesThroughTheFourPagesAndBackToTheStory)
{
    EXPECT_EQ(intro->cmdMore->text(), "&More");
    // The table covers one more than a full cycle: after page 4 comes the story again, and then
    // the same second page.
    const struct {
        int page;
        int pointSize;
        Qt::Alignment horizontal;
        // At 15 twips to a pixel, 2880 twips gives 192 and 2760 gives 184.
        int top; // 2880 or 2760 twips
    } pages[] = {
        {1, 12, Qt::AlignLeft, 192},    {2, 14, Qt::AlignHCenter, 184}, {3, 12, Qt::AlignLeft, 184},
        {4, 14, Qt::AlignHCenter, 184}, {1, 12, Qt::AlignLeft, 192},    {2, 14, Qt::AlignHCenter, 184},
    };
    QStringList seen;
    for (const auto& page : pages) {
        // The first entry is checked without a click, since page 1 is shown as soon as the window
        // opens.
        if (&page != &pages[0])
            QTest::mouseClick(intro->cmdMore, Qt::LeftButton);
        EXPECT_EQ(gs.IntroPage, page.page);
        EXPECT_EQ(intro->lblquit->font().pointSize(), page.pointSize) << page.page;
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
        // With word wrap on, heightForWidth gives the height the current text needs at the label's
        // present width.
        const int needed = intro->lblquit->heightForWidth(intro->lblquit->width());
        EXPECT_LE(needed, intro->lblquit->height()) << "page " << gs.IntroPage;
        EXPECT_LT(intro->lblquit->geometry().bottom(), intro->cmdPlay->y());
        QTest::mouseClick(intro->cmdMore, Qt::LeftButton);
    }
}

// Opening the game window moves the intro to page 2, and the editor moves it from 2 to 3; closing
// either window leaves the page where it is.
TEST_F(IntroPagesTest, ComingBackFromTheGameOrTheEditorShowsTheNextPage)
{
    ASSERT_EQ(gs.IntroPage, 1);
    QTest::mouseClick(intro->cmdPlay, Qt::LeftButton);
    ASSERT_NE(intro->OpenBoardWindow(), nullptr);
    EXPECT_EQ(gs.IntroPage, 2);
    intro->OpenBoardWindow()->close();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(gs.IntroPage, 2);

    QTest::mouseClick(intro->cmdEditor, Qt::LeftButton);
    ASSERT_NE(intro->OpenBoardWindow(), nullptr);
    EXPECT_EQ(gs.IntroPage, 3);
    intro->OpenBoardWindow()->close();
    QTest::mouseClick(intro->cmdMore, Qt::LeftButton);
    EXPECT_EQ(gs.IntroPage, 4);
}

// Each point compared lies on bare background, and its colour must equal the tile's pixel at the
// point's coordinates taken modulo the tile size, as when the tile starts at (0, 0) and repeats.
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
