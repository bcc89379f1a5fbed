// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window driven offscreen with mouse clicks: palette, painting,
// the command buttons and their dialogs, down to the bytes of a saved level.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "board/BoardPicture.h"
#include "ui/BoardView.h"
#include "board/LevelFile.h"
#include "ui/frmLevelLoad.h"
#include "ui/frmCheckSolvable.h"
#include "ui/frmEditor.h"
#include "ui/frmLevelInfo.h"
#include "ui/frmQandA.h"
#include "ui/frmGame.h"
#include "ui/DialogDriver.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"

namespace kelvory {
namespace {

using test::WhenModal;

// Each test gets a fresh temporary folder, a scripted platform that answers message boxes and
// records them in events, in-memory settings, and an editor window built on the shared GameState
// and shown before the body runs. Tests read gs directly to see what the window changed.
class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so the body never runs without a
        // folder.
        ASSERT_TRUE(folder.isValid());
        test::StartTestProgram(gs, platform, settings, folder.path().toStdString());
        // Saves go to the Levels folder under the temporary folder, named by the EditFolder
        // setting; later tests read files back from folder/Levels.
        QDir(folder.path()).mkpath("Levels");
        settings.Write("Kelvory", "Tarvenix", "EditFolder", "Levels");
        PrepareRunMode(gs, RunModeEditor);
        // The window is built from gs after the run mode is prepared; the QPointer nulls itself if
        // the window is destroyed during a test.
        window = new frmEditor(gs);
        window->show();
        // Waiting for exposure means geometry, Scale and the grabbed board all reflect a laid-out
        // window before any click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        // A window that closed itself for good is already gone and the QPointer is null, so it is
        // deleted only while still alive.
        if (window)
            delete window.data();
    }

    // A click on the middle of a cell, as the window is sized now.
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // Cells are 32 design pixels square, so the middle of row r, column c sits at
        // ((c-1)*32+16, (r-1)*32+16) times the scale; row 15, column 20 at scale 2 gives (1248,
        // 928).
        const double scale = window->Scale();
        const QPoint point(static_cast<int>(((column - 1) * 32 + 16) * scale),
                           static_cast<int>(((row - 1) * 32 + 16) * scale));
        QTest::mouseClick(window->OverLay, Qt::LeftButton, modifiers, point);
    }
    // Clicks the palette button for that item index, which sets the current selection shown in the
    // status bar.
    void Choose(int item) { QTest::mouseClick(window->Item(item), Qt::LeftButton); }
    // The cell's Tag character from the model; it is 'a' where nothing was painted.
    char Code(int row, int column) { return window->Model().Window().At(row, column).Tag; }
    // The whole board as one string; after New it is 300 dots, which the tests use as the empty
    // board.
    std::string Picture() { return BoardPicture(gs, window->Model().Window()); }
    QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        // A failed open is a non-fatal failure naming the path, and readAll then gives an empty
        // array, so the byte comparison that follows fails as well.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    // Guarded pointer: several tests end with the window deleting itself, and both TearDown and
    // the close-box test check it for null.
    QPointer<frmEditor> window;
};

TEST_F(EditorWindowTest, LaidOutAsDesignedAndScaledWithTheWindow)
{
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor");
    EXPECT_EQ(window->StatusBar->text(), " Current Selection:  Open Space");
    const struct {
        int index;
        QRect place;
    } palette[] = {{1, {664, 40, 32, 32}},  {2, {696, 40, 32, 32}},   {14, {728, 40, 32, 32}},
                   {5, {664, 72, 32, 32}},  {3, {728, 72, 32, 32}},   {13, {728, 136, 32, 32}},
                   {35, {680, 168, 32, 32}}, {31, {712, 168, 32, 32}}};
    // Every listed index must have a button before its geometry is read, hence ASSERT rather than
    // EXPECT.
    for (const auto& item : palette) {
        ASSERT_NE(window->Item(item.index), nullptr) << item.index;
        EXPECT_EQ(window->Item(item.index)->geometry(), item.place) << item.index;
    }
    EXPECT_EQ(window->Item(11), nullptr);
    EXPECT_EQ(window->Item(12), nullptr);
    EXPECT_EQ(window->Item(7)->toolTip(), "3.5\" diskette containing rival Operating System. Will install by "
                                          "touching frozen or boxed computer.");
    const struct {
        QPushButton* button;
        QRect place;
        QString text, tip;
    } buttons[] = {
        {window->cmdShiftU, {680, 216, 24, 24}, "", "Shift playing field upwards"},
        {window->cmdShiftL, {653, 232, 24, 24}, "", "Shift playing field left"},
        {window->cmdGrid, {739, 227, 33, 33}, "", "Toggle grid on and off"},
        {window->cmdNew, {667, 296, 89, 27}, "&New", ""},
        {window->cmdSave, {667, 350, 89, 27}, "&Save", "Save the Level"},
        {window->cmdQuit, {667, 431, 89, 27}, "&Quit", ""},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->geometry(), b.place) << b.tip.toStdString();
        EXPECT_EQ(b.button->text(), b.text);
        EXPECT_EQ(b.button->toolTip(), b.tip);
    }
    EXPECT_FALSE(window->cmdShiftU->icon().isNull());
    EXPECT_EQ(window->OverLay->geometry(), QRect(0, 0, 641, 481));
    EXPECT_EQ(window->StatusBar->geometry(), QRect(0, 480, 641, 25));

    // Twice the size: everything twice as large, and clicks still find their cell.
    window->resize(2 * frmEditor::DesignWidth, 2 * frmEditor::DesignHeight);
    // At exactly twice the design width and height the scale is 2.0, so item 35's place (680, 168,
    // 32, 32) becomes (1360, 336, 64, 64).
    EXPECT_DOUBLE_EQ(window->Scale(), 2.0);
    EXPECT_EQ(window->Item(35)->geometry(), QRect(1360, 336, 64, 64));
    Choose(2);
    Click(15, 20);
    Click(1, 1);
    EXPECT_EQ(Code(15, 20), 'b');
    EXPECT_EQ(Code(1, 1), 'b');
    // The one-pixel strip beyond the board paints nothing.
    QTest::mouseClick(window->OverLay, Qt::LeftButton, {}, QPoint(1281, 400));
    EXPECT_EQ(Code(13, 20), 'a');
}

TEST_F(EditorWindowTest, PaletteAndClicksPaintCellsAndRectangles)
{
    Choose(14);
    EXPECT_EQ(window->StatusBar->text(), " Current Selection:  False Floor; breaks first time it is crossed.");
    Choose(2);
    Click(2, 3);
    // Shift-click paints the rectangle between the previous click and this one: rows 2 to 5 by
    // columns 1 to 3 is 4 x 3 = 12 walls on a board that had none.
    Click(5, 1, Qt::ShiftModifier);
    int walls = 0;
    for (char c : Picture())
        walls += c == 'b';
    EXPECT_EQ(walls, 12);
    EXPECT_EQ(Code(5, 1), 'b');
    // Ctrl+Shift paints one cell.
    Click(9, 9, Qt::ShiftModifier | Qt::ControlModifier);
    Click(11, 11, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Code(10, 10), 'a');

    // What the board shows: the wall's colour in a painted cell.
    const QImage shown = window->Board().grab().toImage();
    const QPoint middle = window->Board().CellRect(3, 2).center().toPoint();
    // The colour is read from the rendered board, so a model change that never reached the view
    // fails here.
    EXPECT_EQ(QColor(shown.pixel(middle)), QColor(18, 31, 66));

    // Placing the technician a second time moves it: the first place goes back to 'a' and
    // gs.PlayerRow follows to 9.
    Choose(31);
    Click(4, 4);
    Click(9, 9);
    EXPECT_EQ(Code(4, 4), 'a');
    EXPECT_EQ(gs.PlayerRow, 9);
}

TEST_F(EditorWindowTest, GatesGetTheirTextFromTheQuestionDialog)
{
    // Armed before the click: WhenModal only schedules a poll, which runs inside the question
    // dialog's own event loop once painting the gate opens it.
    WhenModal<frmQandA>([](frmQandA& dialog) {
        EXPECT_EQ(dialog.txtQuestion->toPlainText(), "");
        EXPECT_EQ(dialog.size(), QSize(489, 159));
        EXPECT_EQ(dialog.focusWidget(), dialog.txtQuestion);
        QTest::keyClicks(dialog.txtQuestion, "Colour of");
        // Shift+Return in the question box adds no line break, so the question stays on one line.
        QTest::keyClick(dialog.txtQuestion, Qt::Key_Return, Qt::ShiftModifier); // one line: nothing
        QTest::keyClicks(dialog.txtQuestion, " the sky? ");
        ASSERT_TRUE(dialog.isVisible());
        QTest::keyClicks(dialog.txtAnswer, " blue ");
        QTest::keyClick(dialog.txtAnswer, Qt::Key_Return);
    });
    Choose(35);
    Click(3, 3);
    EXPECT_EQ(Code(3, 3), CodePasswordGate);
    // Stored as question, two slashes, answer, each trimmed: "Colour of the sky? " and " blue "
    // give "Colour of the sky?//blue".
    EXPECT_EQ(window->Model().Window().At(3, 3).ToolTipText, "Colour of the sky?//blue");

    // Enter in the question box, where the focus is, presses Okay.
    WhenModal<frmQandA>([](frmQandA& dialog) {
        // Painting the gate again opens the dialog with the stored question and focus in the
        // question box.
        ASSERT_EQ(dialog.focusWidget(), dialog.txtQuestion);
        EXPECT_EQ(dialog.txtQuestion->toPlainText(), "Colour of the sky?");
        dialog.txtAnswer->setText("blue");
        QTest::keyClick(dialog.txtQuestion, Qt::Key_End);
        QTest::keyClick(dialog.txtQuestion, Qt::Key_Return);
        // Return in the question box accepts at once, so the dialog is already hidden when
        // keyClick returns.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.txtQuestion->toPlainText(), "Colour of the sky?") << "no line break added";
    });
    Click(3, 3);
    EXPECT_EQ(window->Model().Window().At(3, 3).ToolTipText, "Colour of the sky?//blue");

    // Painted again: the answer stays hidden; Escape keeps the text.
    WhenModal<frmQandA>([](frmQandA& dialog) {
        EXPECT_EQ(dialog.txtQuestion->toPlainText(), "Colour of the sky?");
        // Without the EditorPasswords setting the stored answer is not put back in its box.
        EXPECT_EQ(dialog.txtAnswer->text(), "");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Click(3, 3);
    EXPECT_EQ(window->Model().Window().At(3, 3).ToolTipText, "Colour of the sky?//blue");

    // With the setting the answer shows; Okay with empty boxes stores "//".
    settings.Write("Kelvory", "Tarvenix", "EditorPasswords", " unmask ");
    WhenModal<frmQandA>([](frmQandA& dialog) {
        EXPECT_EQ(dialog.txtAnswer->text(), "blue");
        dialog.txtQuestion->clear();
        dialog.txtAnswer->clear();
        QTest::mouseClick(dialog.cmdExit, Qt::LeftButton);
    });
    Click(3, 3);
    EXPECT_EQ(window->Model().Window().At(3, 3).ToolTipText, "//");
}

// Draw, fill, shift and save through the window; the file is the very file
// the core writes for the same board and fields, and it loads back.
TEST_F(EditorWindowTest, SavedFileMatchesTheCoresAndLoadsBack)
{
    Choose(2);
    Click(15, 1);
    Click(15, 20, Qt::ShiftModifier);
    Choose(31);
    Click(13, 3);
    Choose(5);
    Click(13, 8);
    Choose(4);
    Click(12, 8);
    // The question dialog this answers is opened by painting the gate at (13, 12) below, not by
    // the click above.
    WhenModal<frmQandA>([](frmQandA& dialog) {
        QTest::keyClicks(dialog.txtQuestion, "Pass?");
        QTest::keyClicks(dialog.txtAnswer, "word");
        dialog.cmdExit->click();
    });
    Choose(35);
    Click(13, 12);
    // Shift up then left moves every cell one row up and one column left: the technician at (13,
    // 3) lands on (12, 2) and the gate at (13, 12) on (12, 11), with gs.PlayerRow and PlayerCol
    // following.
    QTest::mouseClick(window->cmdShiftU, Qt::LeftButton);
    QTest::mouseClick(window->cmdShiftL, Qt::LeftButton);
    EXPECT_EQ(Code(12, 2), CodeTechnician);
    EXPECT_EQ(gs.PlayerRow, 12);
    EXPECT_EQ(gs.PlayerCol, 2);
    EXPECT_EQ(window->Model().Window().At(12, 11).ToolTipText, "Pass?//word");

    WhenModal<frmLevelInfo>([](frmLevelInfo& dialog) {
        EXPECT_EQ(dialog.cmdOkay->text(), "&Save");
        // Opened by Save, the info dialog offers the level-number spinner, hides the lock box and
        // proposes level 1.
        EXPECT_FALSE(dialog.spnLevel->isHidden());
        EXPECT_TRUE(dialog.chkLock->isHidden());
        EXPECT_EQ(dialog.lblLevel->text(), "1");
        EXPECT_EQ(dialog.focusWidget(), dialog.txtTitle);
        QTest::keyClicks(dialog.txtTitle, "  Up and Left ");
        QTest::keyClicks(dialog.txtAuthor, "Tess");
        QTest::keyClicks(dialog.txtHint, "Push it.");
        QTest::keyClick(dialog.txtHint, Qt::Key_Return);
        QTest::keyClicks(dialog.txtHint, "Then wait.");
        // Level 3 names the file Kvry0003.lev, read below.
        dialog.spnLevel->setValue(3);
        EXPECT_EQ(dialog.lblLevel->text(), "3");
        dialog.cbxSkill->setCurrentIndex(2);
        QTest::mouseClick(dialog.cmdOkay, Qt::LeftButton);
    });
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    // The title was typed with spaces around it; the caption shows it trimmed.
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor - Up and Left");
    EXPECT_FALSE(gs.LevelModified);
    const QString saved = folder.path() + "/Levels/Kvry0003.lev";
    const QByteArray bytes = FileBytes(saved);

    // The same level through the core alone.
    {
        // A second GameState that never saw the window, filled cell by cell from the window's tags
        // and given the same trimmed fields; its file under Core must equal the saved one byte for
        // byte.
        GameState maker;
        maker.platform = &platform;
        maker.RunMode = RunModeEditor;
        BoardWindow board(BoardKind::Editor);
        board.LoadPrototypes(maker);
        CreateBoardCells(maker, board);
        const std::string picture = Picture();
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column) {
                SetCell(maker, board, row, column, ItemIndex(window->Model().Window().At(row, column).Tag));
            }
        board.At(12, 11).ToolTipText = "Pass?//word";
        maker.LevelTitle = "Up and Left";
        maker.LevelAuthor = "Tess";
        // The hint with its typed line break as a newline, as the byte match requires.
        maker.LevelHint = "Push it.\nThen wait.";
        maker.SkillLevel = 2;
        maker.LevelNumber = 3;
        QDir(folder.path()).mkpath("Core");
        maker.LevelFolder = "Core";
        ASSERT_TRUE(WriteLevelFile(maker, board, ".lev", "ne", false));
        EXPECT_EQ(bytes, FileBytes(folder.path() + "/Core/Kvry0003.lev"));
    }
    LevelFileContent content;
    std::string problem;
    ASSERT_TRUE(ParseLevelFile(bytes.toStdString(), content, problem)) << problem;
    // Parsing gives the hint's line break back as a space.
    EXPECT_EQ(content.hint, "Push it. Then wait.");

    // New (Yes), then Load it back through the level-load dialog.
    const std::string drawn = Picture();
    QTest::mouseClick(window->cmdNew, Qt::LeftButton);
    // After New every cell is open and the caption drops the title.
    EXPECT_EQ(Picture(), std::string(300, '.'));
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor");
    WhenModal<frmLevelLoad>([](frmLevelLoad& dialog) {
        // Row 0 is chosen and Return in the list loads it; the Levels folder holds only the file
        // saved above.
        EXPECT_TRUE(dialog.lbxFiles->selectedItems().isEmpty()); // a new level has no number
        dialog.lbxFiles->setCurrentRow(0);
        QTest::keyClick(dialog.lbxFiles, Qt::Key_Return);
    });
    QTest::mouseClick(window->cmdLoad, Qt::LeftButton);
    EXPECT_EQ(Picture(), drawn);
    EXPECT_EQ(gs.LevelNumber, 3);
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor - Up and Left");
    EXPECT_EQ(window->Model().Window().At(12, 11).ToolTipText, "Pass?//word");

    // Saving again asks before overwriting; No leaves the changes unsaved.
    Choose(9);
    Click(1, 1);
    // Saving under number 3 again asks before overwriting; the scripted No keeps the file's bytes
    // and leaves gs.LevelModified set.
    platform.messageAnswers = {MessageAnswer::No};
    WhenModal<frmLevelInfo>([](frmLevelInfo& dialog) {
        EXPECT_EQ(dialog.lblLevel->text(), "3");
        dialog.cmdOkay->click();
    });
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(FileBytes(saved), bytes);
    EXPECT_TRUE(gs.LevelModified);
}

TEST_F(EditorWindowTest, InfoDialogHidesTheSpinnerAndTheLockUnlessAskedFor)
{
    // With SaveLockOption set the info dialog shows the lock box; opened by the Info button it
    // hides the spinner and says Okay.
    gs.SaveLockOption = true;
    gs.LevelTitle = "Old";
    WhenModal<frmLevelInfo>([this](frmLevelInfo& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Kelvory Level Information");
        EXPECT_EQ(dialog.cmdOkay->text(), "&Okay");
        EXPECT_TRUE(dialog.spnLevel->isHidden());
        EXPECT_FALSE(dialog.chkLock->isHidden());
        EXPECT_FALSE(dialog.chkLock->isChecked());
        EXPECT_EQ(dialog.txtTitle->text(), "Old");
        EXPECT_EQ(dialog.cbxSkill->count(), 4);
        EXPECT_EQ(dialog.cbxlevfolders->currentText(), "Levels");
        // Level number 1 is set in gs while the dialog is still open.
        EXPECT_EQ(gs.LevelNumber, 1); // proposed at once
        // The lock box shows its whole text, clear of every other control.
        const QRect lock = dialog.chkLock->geometry();
        EXPECT_TRUE(dialog.rect().contains(lock));
        EXPECT_GE(lock.width(), dialog.chkLock->sizeHint().width());
        // Only direct children visible in the dialog are checked, so hidden ones such as the
        // spinner may overlap the lock box.
        for (QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != dialog.chkLock && other->isVisibleTo(&dialog)) {
                EXPECT_FALSE(other->geometry().intersects(lock)) << other->objectName().toStdString();
            }
        dialog.txtTitle->setText("New");
        dialog.chkLock->setChecked(true);
        // Escape discards the new title and the ticked lock: gs keeps "Old", LevelLocked stays
        // false and InfoDialogMode ends at -1.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(window->cmdInfo, Qt::LeftButton);
    EXPECT_EQ(gs.InfoDialogMode, -1);
    EXPECT_EQ(gs.LevelTitle, "Old");
    EXPECT_FALSE(gs.LevelLocked);
    EXPECT_EQ(window->windowTitle(), "Kelvory Editor - Old");

    WhenModal<frmLevelInfo>([](frmLevelInfo& dialog) {
        // Okay carries the ticked lock into gs.LevelLocked.
        dialog.chkLock->setChecked(true);
        dialog.cmdOkay->click();
    });
    QTest::mouseClick(window->cmdInfo, Qt::LeftButton);
    EXPECT_TRUE(gs.LevelLocked);
}

TEST_F(EditorWindowTest, GridAndQuitButtons)
{
    Choose(4);
    Click(5, 5);
    // The grid button sets gs.GridBorder to 1 and gives every cell, painted or not, border style
    // 1.
    QTest::mouseClick(window->cmdGrid, Qt::LeftButton);
    EXPECT_EQ(gs.GridBorder, 1);
    EXPECT_EQ(window->Model().Window().At(5, 5).BorderStyle, 1);
    EXPECT_EQ(window->Model().Window().At(1, 1).BorderStyle, 1);

    QSignalSpy closed(window.data(), &frmEditor::Closed);
    // Quit with unsaved changes asks through the platform; the scripted No keeps the window open.
    platform.messageAnswers = {MessageAnswer::No};
    QTest::mouseClick(window->cmdQuit, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(platform.events.size(), 1u);
    EXPECT_EQ(platform.events[0].text, "Are you sure you want to quit without saving changes?");
    // The second Quit, after the one scripted answer was used, emits Closed once and clears
    // gs.EditorWindow.
    QTest::mouseClick(window->cmdQuit, Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(gs.EditorWindow, nullptr);
}

TEST_F(EditorWindowTest, TheSpinnersUpperArrowRaisesTheLevelNumber)
{
    WhenModal<frmLevelInfo>([](frmLevelInfo& dialog) {
        // The spinner is a QScrollBar, so its arrows are found through the style with an option
        // filled like the bar's own.
        QScrollBar* spinner = dialog.spnLevel;
        spinner->setValue(5);
        QStyleOptionSlider option;
        option.initFrom(spinner);
        option.orientation = Qt::Vertical;
        option.minimum = spinner->minimum();
        option.maximum = spinner->maximum();
        option.sliderPosition = option.sliderValue = spinner->value();
        option.upsideDown = spinner->invertedAppearance();
        option.subControls = QStyle::SC_All;
        const QRect up = spinner->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                           QStyle::SC_ScrollBarSubLine, spinner);
        const QRect down = spinner->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                             QStyle::SC_ScrollBarAddLine, spinner);
        // The upper arrow is the sub-line control, yet clicking it raises 5 to 6; two clicks on
        // the lower arrow take 6 down to 4, and Up then gives 5.
        ASSERT_LT(up.center().y(), down.center().y()) << "the up arrow is the upper one";
        QTest::mouseClick(spinner, Qt::LeftButton, {}, up.center());
        EXPECT_EQ(spinner->value(), 6);
        EXPECT_EQ(dialog.lblLevel->text(), "6");
        QTest::mouseClick(spinner, Qt::LeftButton, {}, down.center());
        QTest::mouseClick(spinner, Qt::LeftButton, {}, down.center());
        EXPECT_EQ(spinner->value(), 4);
        spinner->setFocus();
        QTest::keyClick(spinner, Qt::Key_Up);
        EXPECT_EQ(spinner->value(), 5) << "the Up key follows the arrow";
        dialog.cmdOkay->click();
    });
    // With no technician on the board Save shows a message instead of the info dialog, so the
    // armed action waits for the second Save.
    QTest::mouseClick(window->cmdSave, Qt::LeftButton); // no technician: the message, no dialog
    platform.events.clear();
    Choose(31);
    Click(2, 2);
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    // The spinner's last value, 5, becomes the level number.
    EXPECT_EQ(gs.LevelNumber, 5);
}

// The close box asks the Quit button's question, and an answer means the
// same either way: Yes leaves without saving, No stays with the changes.
TEST_F(EditorWindowTest, TheCloseBoxAsksQuitsQuestionAndEachAnswerMeansTheSame)
{
    // The No cases come first so the window survives them; after a Yes the window is gone and the
    // loop builds a new one from gs.
    const struct {
        const char* name;
        bool closeBox;
        MessageAnswer answer;
    } cases[] = {
        {"Quit, No", false, MessageAnswer::No},
        {"close box, No", true, MessageAnswer::No},
        {"Quit, Yes", false, MessageAnswer::Yes},
        {"close box, Yes", true, MessageAnswer::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!window) {
            window = new frmEditor(gs);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        QSignalSpy closed(window.data(), &frmEditor::Closed);
        // Painting item 4 at (5, 5) leaves an unsaved change each round, so the question is asked
        // every time.
        Choose(4);
        Click(5, 5);
        platform.events.clear();
        platform.messageAnswers = {c.answer};
        // close() goes through the window's close event, the same path as the close box.
        if (c.closeBox)
            window->close();
        else
            QTest::mouseClick(window->cmdQuit, Qt::LeftButton);
        ASSERT_EQ(platform.events.size(), 1u);
        EXPECT_EQ(platform.events[0].text, "Are you sure you want to quit without saving changes?");
        EXPECT_EQ(platform.events[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(platform.events[0].caption, "Kelvory Editor");
        const bool leaves = c.answer == MessageAnswer::Yes;
        EXPECT_EQ(closed.count(), leaves ? 1 : 0);
        if (leaves) {
            // The window may be destroyed only after Closed is emitted, so the QPointer is polled
            // until it goes null.
            EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 2000));
        } else {
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(Code(5, 5), 'd') << "the changes stay";
        }
        EXPECT_TRUE(QDir(folder.path() + "/Levels").isEmpty()) << "neither answer saves";
    }
}

// A status text longer than the bar is cut short with an ellipsis at any
// size, the whole of it in the bar's tooltip; a save is told briefly.
TEST_F(EditorWindowTest, ALongStatusIsCutShortWithTheWholeAsTooltipAndASaveIsTold)
{
    Choose(7);
    const QString whole = window->StatusBar->toolTip();
    EXPECT_TRUE(whole.startsWith(" Current Selection:  3.5\" diskette")) << whole.toStdString();
    EXPECT_TRUE(whole.endsWith("boxed computer.")) << whole.toStdString();
    // At 0.6 of the design size the bar is too narrow for the whole text; at every scale what is
    // shown is either whole or ends in an ellipsis (U+2026), fits the bar's contents, and the
    // tooltip keeps it all.
    for (const double scale : {1.0, 0.6, 2.0}) {
        SCOPED_TRACE(scale);
        window->resize(static_cast<int>(frmEditor::DesignWidth * scale),
                       static_cast<int>(frmEditor::DesignHeight * scale));
        const QString shown = window->StatusBar->text();
        EXPECT_TRUE(shown == whole || shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(window->StatusBar->fontMetrics().horizontalAdvance(shown),
                  window->StatusBar->contentsRect().width());
        EXPECT_EQ(window->StatusBar->toolTip(), whole);
        if (scale < 1) {
            EXPECT_NE(shown, whole) << "too long for a small bar";
        }
    }
    // Back to design size so the clicks below use scale 1.
    window->resize(frmEditor::DesignWidth, frmEditor::DesignHeight);

    EXPECT_FALSE(window->lblNotice->isVisible());
    Choose(31);
    Click(2, 2);
    WhenModal<frmLevelInfo>([](frmLevelInfo& dialog) { QTest::mouseClick(dialog.cmdOkay, Qt::LeftButton); });
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    ASSERT_FALSE(gs.LevelModified);
    // The notice appears after a successful save and hides by itself within the 8 seconds waited
    // for.
    EXPECT_TRUE(window->lblNotice->isVisible());
    EXPECT_EQ(window->lblNotice->text(), "Level saved");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->lblNotice->isVisible(); }, 8000)) << "it goes by itself";
}

TEST_F(EditorWindowTest, CtrlZUndoesAndCtrlYOrCtrlShiftZRedoes)
{
    Choose(2);
    Click(1, 1);
    Click(4, 6, Qt::ShiftModifier);
    Choose(4);
    Click(8, 8);
    const std::string drawn = Picture();
    // A single click and a Shift rectangle are separate undo steps: the first Ctrl+Z undoes (8,
    // 8), the second the whole rectangle from (1, 1) to (4, 6), leaving the wall of the first
    // click at (1, 1).
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Code(8, 8), 'a');
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Code(4, 6), 'a') << "the whole rectangle at once";
    EXPECT_EQ(Code(1, 1), 'b');
    // Ctrl+Y and Ctrl+Shift+Z each redo one step, in order, back to the drawn picture.
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Code(4, 6), 'b');
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Picture(), drawn);
    // What is seen follows: the board view repaints the restored cells.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    // Processing pending events lets any queued repaint reach the board before it is grabbed.
    QApplication::processEvents();
    const QImage shown = window->Board().grab().toImage();
    EXPECT_NE(QColor(shown.pixel(window->Board().CellRect(8, 8).center().toPoint())), QColor(Qt::black));
}

// T plays the board in a game window without saving it; Q or Escape brings
// the editor back exactly as it was. Undo, restart and Show me work there.
TEST_F(EditorWindowTest, TestPlayReturnsToTheEditorUnchanged)
{
    // A floor of walls on row 15 under technician, diskette, item 5 and item 4, then a title;
    // picture, caption and player place are compared after each test-play.
    Choose(2);
    Click(15, 1);
    Click(15, 20, Qt::ShiftModifier);
    Choose(31);
    Click(14, 2);
    Choose(7);
    Click(14, 3);
    Choose(5);
    Click(14, 6);
    Choose(4);
    Click(13, 6);
    gs.LevelTitle = "Tried";
    const std::string drawn = Picture();
    const QString caption = window->windowTitle();

    // Both Q and Escape are tried on the same editor, and each round must find it exactly as
    // drawn.
    for (const auto leave : {Qt::Key_Q, Qt::Key_Escape}) {
        QTest::keyClick(window, Qt::Key_T);
        frmGame* game = window->TestPlayWindow();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
        EXPECT_FALSE(window->isVisible());
        // The game may not be playing from memory yet when exposed, so it is polled for up to five
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return game->Rules().PlayingFromMemory(); }, 5000));
        EXPECT_EQ(game->windowTitle(), QString("Test-play: Tried  (Q returns to the editor)"));
        Game& rules = game->Rules();
        EXPECT_TRUE(rules.PlayingFromMemory());
        EXPECT_TRUE(IsFrozen(gs, rules.Window().At(13, 6))) << "the level start ran";

        // X counts as a move along with Right, giving 2; U undoes one and R restarts to 0.
        QTest::keyClick(game->txtInput, Qt::Key_X);
        QTest::keyClick(game->txtInput, Qt::Key_Right);
        EXPECT_EQ(rules.MoveCount(), 2);
        QTest::keyClick(game->txtInput, Qt::Key_U);
        EXPECT_EQ(rules.MoveCount(), 1);
        QTest::keyClick(game->txtInput, Qt::Key_R);
        EXPECT_EQ(rules.MoveCount(), 0);
        // Show me finds the way, marks where it next acts, and at the second
        // press plays its first move.
        game->ShowMeLimits.seconds = 20;
        QTest::keyClick(game->txtInput, Qt::Key_H);
        EXPECT_TRUE(QTest::qWaitFor([&] { return game->Board().HasMark(); }, 20000));
        EXPECT_EQ(rules.MoveCount(), 0);
        QTest::keyClick(game->txtInput, Qt::Key_H);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rules.MoveCount() == 1; }, 20000));
        EXPECT_TRUE(game->lblShowMe->text().contains("more move")) << game->lblShowMe->text().toStdString();

        // The game window is destroyed on leaving; the spy on destroyed is how the test sees it
        // gone.
        QSignalSpy gone(game, &QObject::destroyed);
        QTest::keyClick(game->txtInput, leave);
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.count() == 1; }, 5000));
        EXPECT_EQ(window->TestPlayWindow(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Picture(), drawn);
        EXPECT_EQ(gs.LevelTitle, "Tried");
        EXPECT_EQ(gs.PlayerRow, 14);
        EXPECT_EQ(gs.PlayerCol, 2);
        EXPECT_TRUE(gs.LevelModified);
        EXPECT_EQ(gs.RunMode, RunModeEditor);
        EXPECT_EQ(window->windowTitle(), caption);
    }
    EXPECT_TRUE(QDir(folder.path() + "/Levels").isEmpty()) << "nothing saved";
    // Test-play stores no completion in the settings.
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "LastCompleted"), "");
}

// Check solvable: the answer, then the solution played in test-play and
// offered as the recording when the level is saved.
TEST_F(EditorWindowTest, CheckSolvableReportsAndPlaysTheSolution)
{
    // Without a diskette nothing can win: no solution.
    Choose(2);
    Click(15, 1);
    Click(15, 20, Qt::ShiftModifier);
    Choose(31);
    Click(14, 2);
    Choose(5);
    Click(14, 6);
    Choose(4);
    Click(13, 6);
    // The check runs while the dialog is open, so the action waits up to 20 seconds for Finished
    // before reading the result.
    WhenModal<frmCheckSolvable>([](frmCheckSolvable& dialog) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Finished(); }, 20000));
        EXPECT_TRUE(dialog.lblResult->text().startsWith("No solution")) << dialog.lblResult->text().toStdString();
        EXPECT_TRUE(dialog.cmdPlay->isHidden());
        dialog.cmdClose->click();
    });
    // K opens the same check as the cmdCheck button used below; closing without Play keeps no
    // solution.
    QTest::keyClick(window, Qt::Key_K);
    EXPECT_TRUE(window->Model().KeptSolution().empty());

    // With a diskette added at (14, 3) the level can be won and Play appears.
    Choose(7);
    Click(14, 3);
    WhenModal<frmCheckSolvable>([](frmCheckSolvable& dialog) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Finished(); }, 20000));
        EXPECT_TRUE(dialog.lblResult->text().startsWith("Solvable: the shortest solution takes"))
            << dialog.lblResult->text().toStdString();
        EXPECT_FALSE(dialog.cmdPlay->isHidden());
        dialog.cmdPlay->click();
    });
    // Play closes the dialog, keeps the solution's keys in the model and opens test-play with
    // them.
    QTest::mouseClick(window->cmdCheck, Qt::LeftButton);
    const std::string keys = window->Model().KeptSolution();
    ASSERT_FALSE(keys.empty());
    frmGame* game = window->TestPlayWindow();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    // Playback mode: the space bar plays the solution key by key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->lblPB->isVisible(); }, 5000));
    // The last key wins the level: its congratulations window is closed.
    int congratulations = 0;
    // Parented to the game window so it goes with it; every 5 ms it closes the first visible
    // frmMessage, counts it and stops, so the count is at most one.
    auto* poll = new QTimer(game);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &congratulations] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("kelvory::frmMessage") && w->isVisible()) {
                ++congratulations;
                w->close();
                poll->stop();
                return;
            }
    });
    poll->start();
    // One Space per key plays the whole kept solution, the last key winning the level.
    for (std::size_t i = 0; i < keys.size(); ++i)
        QTest::keyClick(game->txtInput, Qt::Key_Space);
    EXPECT_EQ(game->Rules().Status(), LevelStatus::Completed);
    EXPECT_EQ(congratulations, 1);
    QTest::keyClick(game->txtInput, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));

    // The scripted Yes accepts the platform message asked during this save, and the solution is
    // written as Kvry0001.rec beside the level: the title, CRLF, the keys, CRLF.
    platform.messageAnswers = {MessageAnswer::Yes};
    WhenModal<frmLevelInfo>([](frmLevelInfo& dialog) {
        dialog.txtTitle->setText("Solved");
        dialog.cmdOkay->click();
    });
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    const QByteArray recording = FileBytes(folder.path() + "/Levels/Kvry0001.rec");
    EXPECT_EQ(recording.toStdString(), "Solved\r\n" + keys + "\r\n");
}

} // namespace
} // namespace kelvory
