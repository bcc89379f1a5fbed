// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Levels passed between players in the windows, offscreen: a level pack
// imported from the level-load dialog or dropped on the game, and a level
// as text on the clipboard in the game and the editor.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/BoardPicture.h"
#include "board/LevelFileFormat.h"
#include "board/LevelPack.h"
#include "cli/LevelText.h"
#include "shell/SafeFile.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"
#include "ui/DialogDriver.h"
#include "ui/frmEditor.h"
#include "ui/frmGame.h"
#include "ui/frmLevelLoad.h"

namespace kelvory {
namespace {

namespace fs = std::filesystem;
using test::BottomRows;
using test::WhenModal;

// BottomRows puts the given rows last on the board, so these two rows are Board[13] and Board[14],
// the rows the paste test compares against.
const std::vector<std::string> Board = BottomRows({".@...e.d.g..........", "bbbbbbbbbbbbbbbbbbbb"});

// Each test starts with a program folder holding one level titled "Home", and a separate folder
// whose two-level folder "Theirs" has already been exported as a pack file. Tests create the game
// or editor window themselves, and TearDown deletes it.
class LevelExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::StartTestProgram(gs, platform, settings, folder.Str());
        // Level 1 in the program's default folder, which the tests name "RivuRavu01"; OpenGame
        // requires that this level is the one loaded.
        test::WriteTestLevel({.programFolder = folder.Path(), .number = 1, .rows = Board, .title = "Home"});
        // Another player's folder, as a pack outside the program folder.
        test::WriteTestLevel({.programFolder = elsewhere.Path(), .levelFolder = "Theirs", .number = 1,
                              .rows = Board, .title = "Their First"});
        test::WriteTestLevel({.programFolder = elsewhere.Path(), .levelFolder = "Theirs", .number = 2,
                              .rows = Board, .title = "Their Second"});
        std::string problem;
        // The pack is built once here; if the export fails the test stops and prints the problem
        // text.
        ASSERT_TRUE(ExportLevelFolder((elsewhere.Path() / "Theirs").string(), Pack().toStdString(), problem))
            << problem;
    }

    // Deleting a null pointer does nothing, so a test that opens only one of the two windows is
    // fine.
    void TearDown() override
    {
        delete game;
        delete editor;
    }

    // The pack sits beside the "Theirs" folder, outside the program folder, so an import has to
    // copy its levels in.
    QString Pack() const { return QString::fromStdString((elsewhere.Path() / "Theirs.kelvory").string()); }

    void OpenGame()
    {
        PrepareRunMode(gs, RunModeGame);
        game = new frmGame(gs);
        game->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
        // Polls at most 100 times, 10 ms apart, so about one second, for the window to load its
        // first level.
        for (int i = 0; i < 100 && gs.LevelNumber == 0; ++i)
            QTest::qWait(10);
        ASSERT_EQ(gs.LevelNumber, 1);
    }

    test::TempFolder folder;
    test::TempFolder elsewhere;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    frmGame* game = nullptr;
    frmEditor* editor = nullptr;
};

// A failed read is recorded as a test failure that names the path, and the string read so far is
// still returned.
std::string Bytes(const fs::path& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path.string(), bytes)) << path;
    return bytes;
}

// Renders the level file as the clipboard text, using the file's name. A failed read or parse is
// recorded, but a text is still returned.
std::string TextOfFile(const fs::path& path)
{
    std::string bytes;
    LevelFileContent level;
    std::string problem;
    EXPECT_TRUE(ReadFileBytes(path.string(), bytes));
    EXPECT_TRUE(ParseLevelFile(bytes, level, problem)) << problem;
    return cli::LevelToText(level, path.filename().string());
}

TEST_F(LevelExchangeTest, CtrlCInTheGameCopiesTheLevelAsItStarts)
{
    OpenGame();
    // Clearing first means that a copy which never happened cannot match by chance.
    QApplication::clipboard()->clear();
    // A move is made before the copy. The expected text is the file's, so the copy must ignore the
    // move.
    QTest::keyClick(game->txtInput, Qt::Key_Right);
    QTest::keyClick(game->txtInput, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              TextOfFile(folder.Path() / "RivuRavu01" / "Kvry0001.lev"));
    // It is not C, the recording switch.
    EXPECT_FALSE(gs.RecordingOn);
}

TEST_F(LevelExchangeTest, APackDroppedOnTheGameIsImportedAndItsLevelsOffered)
{
    OpenGame();
    QStringList listed;
    // Handlers are registered before the import call, which blocks in each modal loop. The
    // level-load handler is nested because the dialog opens only after Yes is clicked.
    WhenModal<QMessageBox>([&](QMessageBox& question) {
        EXPECT_TRUE(question.text().contains("\"Theirs\" with 2 level(s)")) << question.text().toStdString();
        WhenModal<frmLevelLoad>([&](frmLevelLoad& dialog) {
            for (int i = 0; i < dialog.lbxFiles->count(); ++i)
                listed << dialog.lbxFiles->item(i)->text();
            // Row 1 is the second level, "Their Second", which the window title check below
            // confirms.
            dialog.lbxFiles->setCurrentRow(1);
            dialog.LoadLevel();
        });
        question.button(QMessageBox::Yes)->click();
    });
    game->ImportDroppedPack(Pack());
    EXPECT_EQ(listed, (QStringList{"0001  Beginner      Their First", "0002  Beginner      Their Second"}));
    EXPECT_EQ(gs.LevelFolder, "Theirs");
    EXPECT_EQ(game->windowTitle(), "Level #2 by Tess:  Their Second");
    // The imported level must be byte for byte the file that was exported.
    EXPECT_EQ(Bytes(folder.Path() / "Theirs" / "Kvry0002.lev"), Bytes(elsewhere.Path() / "Theirs" / "Kvry0002.lev"));
}

TEST_F(LevelExchangeTest, DeclinedOrRefusedPacksLeaveTheGameAsItWas)
{
    OpenGame();
    // Answering No must leave the program folder without a "Theirs" folder.
    WhenModal<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::No)->click(); });
    game->ImportDroppedPack(Pack());
    EXPECT_FALSE(fs::exists(folder.Path() / "Theirs"));

    const fs::path broken = elsewhere.Path() / "broken.kelvory";
    // This content is not a zip archive, so the import refuses it with a message that starts with
    // the file's name.
    std::ofstream(broken) << "not a zip";
    QString said;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        said = box.text();
        box.accept();
    });
    game->ImportDroppedPack(QString::fromStdString(broken.string()));
    EXPECT_TRUE(said.startsWith("broken.kelvory cannot be imported: it is not a level pack")) << said.toStdString();
    EXPECT_EQ(gs.LevelFolder, "RivuRavu01");
    EXPECT_EQ(game->windowTitle(), "Level #1 by Tess:  Home");
}

TEST_F(LevelExchangeTest, TheLevelLoadDialogImportsAPackAndShowsItsFolder)
{
    PrepareRunMode(gs, RunModeGame);
    gs.LevelNumber = 1;
    frmLevelLoad dialog(gs);
    dialog.show();
    WhenModal<QFileDialog>([&](QFileDialog& files) {
        files.selectFile(Pack());
        // accept is invoked through the meta-object system, by its name as a slot.
        QMetaObject::invokeMethod(&files, "accept");
    });
    QTest::mouseClick(dialog.cmdImport, Qt::LeftButton);
    EXPECT_EQ(dialog.cbxlevfolders->currentText(), "Theirs");
    ASSERT_EQ(dialog.lbxFiles->count(), 2);
    EXPECT_EQ(dialog.lbxFiles->item(1)->text(), "0002  Beginner      Their Second");
    // The folder is current as one chosen in the folder box is; Cancel goes
    // back to the one of the opening, and the new folder stays listed.
    EXPECT_EQ(ReadSetting(gs, FolderKey(gs)), "Theirs");
    // Cancel restores the folder the dialog opened with, but the imported files stay on disk.
    dialog.reject();
    EXPECT_EQ(gs.LevelFolder, "RivuRavu01");
    EXPECT_TRUE(fs::exists(folder.Path() / "Theirs" / "Kvry0001.lev"));
}

TEST_F(LevelExchangeTest, TheEditorCopiesAndPastesTheLevelAsText)
{
    // Sets the editor's level folder in the settings before the editor mode is prepared.
    settings.Write("Kelvory", "Tarvenix", "EditFolder", "RivuRavu01");
    PrepareRunMode(gs, RunModeEditor);
    editor = new frmEditor(gs);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));

    // Their level, pasted as text, is the board being edited.
    const std::string theirs = TextOfFile(elsewhere.Path() / "Theirs" / "Kvry0002.lev");
    QApplication::clipboard()->setText(QString::fromStdString(theirs));
    // This picture is kept so that the paste and the undo can both be compared against it.
    const std::string before = BoardPicture(gs, editor->Model().Window());
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(gs.LevelTitle, "Their Second");
    EXPECT_TRUE(gs.LevelModified);
    const std::string pasted = BoardPicture(gs, editor->Model().Window());
    EXPECT_NE(pasted, before);
    // The picture is 20 characters per row with no separators. So substr(13 * 20, 40) is exactly
    // rows 13 and 14, which must be the two rows of Board.
    EXPECT_EQ(pasted.substr(13 * 20, 40), Board[13] + Board[14]);

    // Copied back, it is the same text under the editor's level number.
    QApplication::clipboard()->clear();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    LevelFileContent copied, original;
    std::string problem;
    ASSERT_TRUE(cli::LevelFromText(QApplication::clipboard()->text().toStdString(), copied, problem)) << problem;
    ASSERT_TRUE(cli::LevelFromText(theirs, original, problem)) << problem;
    // The fields are compared one by one rather than as whole texts, because the copy carries the
    // editor's level number.
    EXPECT_EQ(copied.title, original.title);
    EXPECT_EQ(copied.author, original.author);
    EXPECT_EQ(copied.codeLine, original.codeLine);
    EXPECT_EQ(copied.flagLine, original.flagLine);

    // A paste is one step of the history.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoardPicture(gs, editor->Model().Window()), before);

    // A text that is no level is named with its fault; the board stays.
    QApplication::clipboard()->setText("title: only\n");
    QString said;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        said = box.text();
        box.accept();
    });
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(said.contains("does not hold a level's text")) << said.toStdString();
    EXPECT_TRUE(said.contains("line 1")) << said.toStdString();
    EXPECT_EQ(BoardPicture(gs, editor->Model().Window()), before);
}

} // namespace
} // namespace kelvory
