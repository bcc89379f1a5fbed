// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level-load dialog driven offscreen: what it lists, its filter and
// folder boxes, and the ways to load and to cancel.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/BoardView.h"
#include "board/LevelFile.h"
#include "game/RecordingFile.h"
#include "ui/frmLevelLoad.h"
#include "ui/frmGame.h"
#include "ui/DialogDriver.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"

namespace kelvory {
namespace {

using test::WhenModal;

class LevelLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        test::StartTestProgram(gs, platform, settings, folder.path().toStdString());
        QDir(folder.path()).mkpath("Levels");
        QDir(folder.path()).mkpath("Other");
        settings.Write("Kelvory", "Tarvenix", "GameFolder", "Levels");
        PrepareRunMode(gs, RunModeGame);
    }

    // A level in play: a copy of Windows, a computer and a diskette apart on
    // the bottom row, the technician above.
    void WriteLevel(const std::string& levelFolder, int number, int skill, const std::string& title)
    {
        auto rows = test::BottomRows({"d........e.........g"});
        rows[1][1] = '@';
        test::WriteTestLevel({.programFolder = folder.path().toStdString(), .levelFolder = levelFolder, .number = number,
                              .rows = rows, .title = title, .author = "", .skill = skill});
    }

    QStringList Entries(const frmLevelLoad& dialog)
    {
        QStringList entries;
        for (int i = 0; i < dialog.lbxFiles->count(); ++i)
            entries << dialog.lbxFiles->item(i)->text();
        return entries;
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
};

TEST_F(LevelLoadTest, ListsTheFolderInFixedColumnsWithTheCallersLevelSelected)
{
    WriteLevel("Levels", 1, 0, "First");
    WriteLevel("Levels", 2, 1, "Caf\xE9 Second"); // Windows-1252 e acute
    WriteLevel("Levels", 5, 3, "Fifth");
    gs.LevelNumber = 3;

    frmLevelLoad dialog(gs);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Load Kelvory Level");
    // The described controls keep their places; the preview widens the
    // dialog to their right, and it still fits a 1024 x 600 screen.
    EXPECT_GE(dialog.height(), 241);
    EXPECT_LE(dialog.width(), 1020);
    EXPECT_LE(dialog.height(), 540);
    EXPECT_EQ(dialog.lbxFiles->geometry(), QRect(16, 24, 505, 186));
    EXPECT_EQ(dialog.cmdLoad->geometry(), QRect(544, 144, 121, 33));
    EXPECT_EQ(dialog.cmdCancel->geometry(), QRect(544, 184, 121, 33));
    EXPECT_GE(dialog.Preview->geometry().left(), 684);
    EXPECT_TRUE(dialog.rect().contains(dialog.Preview->geometry()));
    EXPECT_TRUE(QFontInfo(dialog.lbxFiles->font()).fixedPitch());
    EXPECT_EQ(Entries(dialog), (QStringList{"0001  Beginner      First", "0002  Intermediate  Caf\u00e9 Second",
                                           "0005  Expert        Fifth"}));
    EXPECT_EQ(dialog.lbxFiles->currentRow(), 1);
    EXPECT_EQ(dialog.lbxFiles->selectedItems().size(), 1);
    EXPECT_EQ(dialog.cbxfilter->count(), 5);
    EXPECT_EQ(dialog.cbxfilter->currentText(), "All");
    EXPECT_EQ(dialog.cbxlevfolders->currentText(), "Levels");
    EXPECT_EQ(dialog.cbxlevfolders->count(), 2);
    EXPECT_EQ(dialog.cmdLoad->text(), "&Load Level");
    EXPECT_EQ(dialog.cmdCancel->text(), "&Cancel");
    EXPECT_EQ(dialog.lbxFiles->geometry(), QRect(16, 24, 505, 186));
    EXPECT_EQ(dialog.cmdLoad->geometry(), QRect(544, 144, 121, 33));

    dialog.cbxfilter->setCurrentIndex(2); // Advanced: none here
    EXPECT_EQ(dialog.lbxFiles->count(), 0);
    QTest::mouseClick(dialog.cmdLoad, Qt::LeftButton); // nothing selected: stays open
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(gs.LevelFileName.empty());
    dialog.cbxfilter->setCurrentIndex(3);
    EXPECT_EQ(Entries(dialog), QStringList{"0005  Expert        Fifth"});
}

TEST_F(LevelLoadTest, CompletedLevelsAreMarkedOnlyWhereTheResultIsThatLevels)
{
    WriteLevel("Levels", 1, 0, "First");
    WriteLevel("Levels", 2, 1, "Second");
    WriteLevel("Levels", 3, 0, "Third");
    gs.BestResultsFile = (folder.path() + "/best.txt").toStdString();
    // Level 2's result was made on another level of that number; level 3's
    // line is from before titles were kept.
    QFile best(QString::fromStdString(gs.BestResultsFile));
    ASSERT_TRUE(best.open(QIODevice::WriteOnly));
    best.write("Kelvory best results 2\nLevels\t1\t12\tFirst\nLevels\t2\t4\tAn Older Level\nLevels\t3\t1\n");
    best.close();

    frmLevelLoad dialog(gs);
    EXPECT_EQ(Entries(dialog), (QStringList{"0001  Beginner      First  \u2713 best 12",
                                           "0002  Intermediate  Second", "0003  Beginner      Third  \u2713 best 1"}));
    EXPECT_EQ(dialog.lbxFiles->item(2)->toolTip(), "Completed; your best is 1 move");
    dialog.cbxfilter->setCurrentIndex(0); // Beginner: the rows move, the marks stay with their levels
    EXPECT_EQ(Entries(dialog), (QStringList{"0001  Beginner      First  \u2713 best 12",
                                           "0003  Beginner      Third  \u2713 best 1"}));
}

TEST_F(LevelLoadTest, ParShowsBesideTheBestAndABestAtParIsStarred)
{
    // Won in three moves: pick up the diskette, walk on twice.
    const auto threeMoveWin = test::BottomRows({"...ed...............", "@g.bb...............", std::string(20, 'b')});
    for (const auto& [number, title] : {std::pair{1, "At Par"}, {2, "Not Yet"}, {3, "No Recording"}, {4, "Above Par"}})
        test::WriteTestLevel({.programFolder = folder.path().toStdString(), .levelFolder = "Levels", .number = number,
                              .rows = threeMoveWin, .title = title});
    const auto writeRecording = [this](const char* name, const char* title, const char* keys) {
        QFile file(folder.path() + "/Levels/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(RecordingFileBytes(title, keys)));
    };
    // Level 1's recording turns round twice: five keys, three moves.
    writeRecording("Kvry0001.rec", "At Par", "wexee");
    writeRecording("Kvry0002.rec", "Not Yet", "xee");
    writeRecording("Kvry0004.rec", "Above Par", "xee");
    gs.BestResultsFile = (folder.path() + "/best.txt").toStdString();
    gs.ParFile = (folder.path() + "/par.txt").toStdString();
    QFile best(QString::fromStdString(gs.BestResultsFile));
    ASSERT_TRUE(best.open(QIODevice::WriteOnly));
    best.write("Kelvory best results 2\nLevels\t1\t3\tAt Par\nLevels\t3\t4\tNo Recording\nLevels\t4\t5\tAbove Par\n");
    best.close();

    frmLevelLoad dialog(gs);
    EXPECT_EQ(Entries(dialog), (QStringList{"0001  Beginner      At Par  \u2713 best 3 \u2605 \u00b7 par 3",
                                           "0002  Beginner      Not Yet  par 3",
                                           "0003  Beginner      No Recording  \u2713 best 4",
                                           "0004  Beginner      Above Par  \u2713 best 5 \u00b7 par 3"}));
    EXPECT_EQ(dialog.lbxFiles->item(1)->toolTip(), "Par: its shortest solution takes 3 moves");
    EXPECT_EQ(dialog.lbxFiles->item(3)->toolTip(), "Completed; your best is 5 moves; par: its shortest solution takes 3 moves");
}

TEST_F(LevelLoadTest, EnterAndDoubleClickLoadAndTheFilterIsRemembered)
{
    WriteLevel("Levels", 1, 0, "First");
    WriteLevel("Levels", 2, 1, "Second");
    WriteLevel("Levels", 3, 0, "Third");
    gs.LevelNumber = 3;

    WhenModal<frmLevelLoad>([](frmLevelLoad& dialog) {
        dialog.cbxfilter->setCurrentIndex(0);
        dialog.lbxFiles->setCurrentRow(0);
        QTest::keyClick(dialog.lbxFiles, Qt::Key_Return);
    });
    EXPECT_EQ(frmLevelLoad::Choose(gs, nullptr), "Kvry0001.lev");
    EXPECT_EQ(gs.LevelFileName, "Kvry0001.lev");
    EXPECT_EQ(gs.SkillFilterIndex, 0);

    QStringList shown;
    WhenModal<frmLevelLoad>([&shown, this](frmLevelLoad& dialog) {
        shown = Entries(dialog);
        QListWidget* list = dialog.lbxFiles;
        const QPoint second = list->visualItemRect(list->item(1)).center();
        // As a mouse does it: click, then the second press as a double-click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second);
    });
    EXPECT_EQ(frmLevelLoad::Choose(gs, nullptr), "Kvry0003.lev");
    EXPECT_EQ(shown, (QStringList{"0001  Beginner      First", "0003  Beginner      Third"}));
    EXPECT_EQ(gs.LevelFileName, "Kvry0003.lev");
}

TEST_F(LevelLoadTest, EscapeUndoesAFolderChangeAndLoadKeepsIt)
{
    WriteLevel("Levels", 1, 0, "Home");
    WriteLevel("Other", 4, 2, "Away");
    gs.SkillFilterIndex = 1;

    WhenModal<frmLevelLoad>([this](frmLevelLoad& dialog) {
        dialog.cbxlevfolders->setCurrentIndex(1);
        EXPECT_EQ(gs.LevelFolder, "Other");
        EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "GameFolder"), "Other");
        dialog.cbxfilter->setCurrentIndex(4);
        EXPECT_EQ(dialog.lbxFiles->count(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(frmLevelLoad::Choose(gs, nullptr), "");
    EXPECT_EQ(gs.LevelFolder, "Levels");
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "GameFolder"), "Levels");
    EXPECT_EQ(gs.SkillFilterIndex, 1);
    EXPECT_TRUE(gs.LevelFileName.empty());

    WhenModal<frmLevelLoad>([](frmLevelLoad& dialog) {
        dialog.cbxfilter->setCurrentIndex(4);
        dialog.cbxlevfolders->setCurrentIndex(1);
        dialog.lbxFiles->setCurrentRow(0);
        QTest::mouseClick(dialog.cmdLoad, Qt::LeftButton);
    });
    EXPECT_EQ(frmLevelLoad::Choose(gs, nullptr), "Kvry0004.lev");
    EXPECT_EQ(gs.LevelFileName, "Kvry0004.lev");
    EXPECT_EQ(gs.LevelFolder, "Other");
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "GameFolder"), "Other");
}

// The game's l command: the level chosen in the dialog is played.
TEST_F(LevelLoadTest, GameLoadsTheChosenLevel)
{
    WriteLevel("Levels", 1, 0, "First");
    WriteLevel("Other", 7, 2, "Seventh");
    frmGame window(gs);
    WhenModal<frmLevelLoad>([](frmLevelLoad& dialog) {
        dialog.cbxlevfolders->setCurrentIndex(1);
        dialog.lbxFiles->setCurrentRow(0);
        QTest::mouseClick(dialog.cmdLoad, Qt::LeftButton);
    });
    window.Rules().KeyPress('l');
    EXPECT_EQ(gs.LevelNumber, 7);
    EXPECT_EQ(gs.LevelTitle, "Seventh");
    EXPECT_EQ(gs.PlayerRow, 15); // he fell to the bottom at the level start
    EXPECT_EQ(gs.PlayerCol, 2);

    WhenModal<frmLevelLoad>([](frmLevelLoad& dialog) { dialog.cmdCancel->click(); });
    EXPECT_EQ(window.ChooseLevel(), "");
    EXPECT_EQ(gs.LevelNumber, 7);
}

// The selected level's board is drawn beside the list, as the file holds
// it; a file that cannot be read shows an empty field.
TEST_F(LevelLoadTest, PreviewShowsTheSelectedLevelsBoard)
{
    WriteLevel("Levels", 1, 0, "First");
    auto rows = test::BottomRows({"bbbbbbbbbbbbbbbbbbbb"});
    rows[13][5] = '@';
    rows[13][9] = 'D'; // a frozen copy of Windows
    test::WriteTestLevel({.programFolder = folder.path().toStdString(), .levelFolder = "Levels", .number = 2,
                          .rows = rows, .title = "Walls", .author = "", .skill = 1});
    {
        QFile damaged(folder.path() + "/Levels/Kvry0003.lev");
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a level\r\n");
    }
    gs.LevelNumber = 1;
    frmLevelLoad dialog(gs);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const BoardWindow& board = dialog.PreviewBoard();
    EXPECT_EQ(board.At(15, 1).Tag, 'd') << "level 1, preselected";
    EXPECT_EQ(board.At(15, 10).Tag, 'e');

    dialog.lbxFiles->setCurrentRow(1);
    EXPECT_EQ(board.At(15, 1).Tag, 'b');
    EXPECT_TRUE(board.HasTexture(15, 1)) << "walls over their texture, as the game draws them";
    EXPECT_EQ(board.At(14, 6).Tag, CodeTechnician);
    EXPECT_TRUE(IsFrozen(gs, board.At(14, 10)));
    EXPECT_TRUE(dialog.Preview->PlayerVisible());
    EXPECT_TRUE(dialog.Preview->CellRect(14, 6).contains(dialog.Preview->PlayerRect().center()));
    // What is seen: a wall cell is not the open-space colour.
    const QImage shown = dialog.Preview->grab().toImage();
    EXPECT_NE(QColor(shown.pixel(dialog.Preview->CellRect(15, 3).center().toPoint())),
              QColor(255, 224, 192));

    if (dialog.lbxFiles->count() > 2) {
        dialog.lbxFiles->setCurrentRow(2);
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column)
                EXPECT_EQ(board.At(row, column).Tag, CodeOpenSpace);
        EXPECT_FALSE(dialog.Preview->PlayerVisible());
    }
    // Nothing chosen yet: the preview loaded nothing into the game.
    EXPECT_EQ(gs.LevelFileName, "");
    EXPECT_EQ(gs.LevelTitle, "");
    dialog.reject();
}

// The player's preview shows the level as play starts it: a boxed computer
// beside a copy of Windows frozen with it, loose objects and the technician
// fallen. The author's shows the file the editor loads. Cells are large
// enough to tell the looks apart.
TEST_F(LevelLoadTest, ThePlayersPreviewShowsWherePlayStartsTheAuthorsTheFile)
{
    auto rows = test::BottomRows({"..ed................", std::string(20, 'b')});
    rows[6][9] = 'g';  // a diskette in mid-air
    rows[4][14] = '@'; // and the technician
    test::WriteTestLevel({.programFolder = folder.path().toStdString(), .levelFolder = "Levels", .number = 1,
                          .rows = rows, .title = "Start", .author = "", .skill = 0});
    settings.Write("Kelvory", "Tarvenix", "EditFolder", "Levels");
    const struct {
        const char* name;
        std::int16_t runMode;
        bool started;
    } cases[] = {{"the game's", RunModeGame, true}, {"the editor's", RunModeEditor, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareRunMode(gs, c.runMode);
        gs.LevelNumber = 1;
        frmLevelLoad dialog(gs);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const BoardWindow& board = dialog.PreviewBoard();
        ASSERT_EQ(board.At(14, 3).Tag, 'e');
        EXPECT_GE(dialog.Preview->CellSize(), 16.0);
        EXPECT_EQ(IsFrozen(gs, board.At(14, 3)), c.started);
        EXPECT_EQ(IsFrozen(gs, board.At(14, 4)), c.started);
        EXPECT_EQ(board.At(14, 10).Tag, c.started ? 'g' : CodeOpenSpace);
        EXPECT_EQ(board.At(7, 10).Tag, c.started ? CodeOpenSpace : 'g');
        const int playerRow = c.started ? 14 : 5;
        EXPECT_TRUE(dialog.Preview->CellRect(playerRow, 15).contains(dialog.Preview->PlayerRect().center()));
        // What is seen: the computer is drawn in the frozen colour, or not.
        const QImage shown = dialog.Preview->grab().toImage();
        const QRect computer = dialog.Preview->CellRect(14, 3).toAlignedRect();
        int navy = 0;
        for (int y = computer.top(); y <= computer.bottom(); ++y)
            for (int x = computer.left(); x <= computer.right(); ++x)
                navy += QColor(shown.pixel(x, y)) == QColor(0, 0, 128);
        EXPECT_EQ(navy > 0, c.started) << navy << " navy pixels";
        EXPECT_EQ(dialog.Preview->toolTip(),
                  c.started ? "The selected level as play starts it" : "The selected level as it is saved");
        dialog.reject();
    }
}

// The game's dialog shows the preview too.
TEST_F(LevelLoadTest, TheGamesDialogHasThePreviewToo)
{
    WriteLevel("Levels", 1, 0, "First");
    frmGame game(gs);
    WhenModal<frmLevelLoad>([](frmLevelLoad& dialog) {
        EXPECT_TRUE(dialog.Preview->isVisible());
        dialog.lbxFiles->setCurrentRow(0);
        EXPECT_EQ(dialog.PreviewBoard().At(15, 10).Tag, 'e');
        dialog.reject();
    });
    EXPECT_EQ(game.ChooseLevel(), "");
}

} // namespace
} // namespace kelvory
