// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <string>
#include <vector>

#include "board/BoardPicture.h"
#include "board/LevelFile.h"
#include "editor/Editor.h"
#include "editor/GateText.h"
#include "editor/ScriptedEditorView.h"
#include "editor/TestPlay.h"
#include "game/RecordingFile.h"
#include "solver/Solver.h"
#include "shell/Helpers.h"
#include "support/GameSession.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"
#include "support/TwinGates.h"

namespace kelvory {
namespace {

using test::ScriptedEditorView;
using test::TempFolder;
namespace fs = std::filesystem;

constexpr int Wall = 2;
constexpr int Technician = IndexTechnician;
constexpr int Gate = IndexPasswordGate;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An editor as Level Editor opens it: its own program folder with the level
// folder "Levels", the scripted platform and view.
class EditorTest : public ::testing::Test {
protected:
    EditorTest()
    {
        test::StartTestProgram(gs, platform, settings, folder.Str());
        fs::create_directories(folder.Path() / "Levels");
        settings.Write("Kelvory", "Tarvenix", "EditFolder", "Levels");
        PrepareRunMode(gs, RunModeEditor);
        editor = std::make_unique<Editor>(gs, view);
    }

    // Clicks the middle of a cell.
    void Click(int row, int column, int shift = 0)
    {
        editor->ClickBoard(shift, (column - 1) * 32 + 16, (row - 1) * 32 + 16);
    }
    void Paint(int item, int row, int column, int shift = 0)
    {
        editor->SelectItem(item);
        Click(row, column, shift);
    }
    char Code(int row, int column) { return editor->Window().At(row, column).Tag; }
    std::string Picture() { return BoardPicture(gs, editor->Window()); }
    int Messages() { return platform.Count(PlatformEvent::Kind::Message); }
    fs::path LevelPath(int n) { return folder.Path() / "Levels" / LevelFileNameFor(n, ".lev"); }

    TempFolder folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    ScriptedEditorView view{gs};
    std::unique_ptr<Editor> editor;
};

TEST_F(EditorTest, OpensEmptyWithOpenSpaceSelected)
{
    EXPECT_EQ(view.caption, "Kelvory Editor");
    EXPECT_EQ(view.status, " Current Selection:  Open Space");
    EXPECT_EQ(gs.CurrentItem, 1);
    EXPECT_EQ(Picture(), std::string(300, '.'));
    EXPECT_EQ(gs.EditorWindow, &editor->Window());
    EXPECT_FALSE(gs.LevelModified);
    editor->SelectItem(14);
    EXPECT_EQ(view.status, " Current Selection:  False Floor; breaks first time it is crossed.");
    EXPECT_EQ(gs.FillAnchorRow, 0); // selecting touches no anchor
}

// Test-play and the solver keep a game and an editor open on one state: each
// command works on its own window's board, whatever the run mode says.
TEST_F(EditorTest, AGameBesideTheEditorKeepsToItsOwnBoard)
{
    test::WriteTestLevel({.programFolder = folder.Path(),
                          .levelFolder = "Levels",
                          .rows = test::BottomRows({"@.......d...e...g...", "bbbbbbbbbbbbbbbbbbbb"})});
    Paint(Wall, 2, 3);
    const std::string editorBoard = Picture();

    ScriptedGameView gameView(gs, &platform);
    Game game(gs, gameView);
    gs.LevelFileName = "Kvry0001.lev";
    ASSERT_TRUE(game.LoadLevelFile().Loaded());
    EXPECT_EQ(Picture(), editorBoard) << "loading fills the game's board only";
    EXPECT_EQ(game.Window().At(14, 1).Tag, CodeTechnician);

    game.KeyDown(test::Right, 0);
    EXPECT_EQ(gs.PlayerCol, 2);
    EXPECT_EQ(game.Window().At(14, 2).Tag, CodeTechnician);
    EXPECT_EQ(Picture(), editorBoard) << "moving touches the game's board only";

    const std::string gameBoard = BoardPicture(gs, game.Window());
    Paint(Wall, 5, 5);
    EXPECT_EQ(Code(5, 5), 'b');
    EXPECT_EQ(BoardPicture(gs, game.Window()), gameBoard) << "painting touches the editor's board only";
    // Each board keeps the looks of its own kind: the editor frames walls.
    EXPECT_EQ(editor->Window().At(5, 5).BorderStyle, 1);
    EXPECT_EQ(game.Window().At(15, 1).BorderStyle, 0);
}

TEST_F(EditorTest, ClicksMapToCellsAndTheStripBeyondTheBoardDoesNothing)
{
    const struct {
        double x, y;
        bool inside;
        int row, column;
    } cases[] = {{0, 0, true, 1, 1},       {31.9, 31.9, true, 1, 1}, {32, 0, true, 1, 2},
                 {639, 479, true, 15, 20}, {640, 100, false, 0, 0},  {100, 480, false, 0, 0},
                 {-0.5, 10, false, 0, 0}};
    for (const auto& c : cases) {
        int row = 0, column = 0;
        EXPECT_EQ(EditorCellAt(c.x, c.y, row, column), c.inside) << c.x << "," << c.y;
        if (c.inside) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(column, c.column);
        }
    }
    editor->SelectItem(Wall);
    editor->ClickBoard(0, 640, 100);
    editor->ClickBoard(0, 100, 480);
    EXPECT_EQ(Picture(), std::string(300, '.'));
    EXPECT_FALSE(gs.LevelModified);
}

TEST_F(EditorTest, ShiftClickFillsTheRectangleToTheAnchorThenStartsAnew)
{
    Paint(Wall, 2, 3);
    EXPECT_TRUE(gs.LevelModified);
    Click(5, 1, ShiftKey);
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(Code(row, column), (row >= 2 && row <= 5 && column <= 3) ? 'b' : 'a') << row << "," << column;
    EXPECT_EQ(gs.FillAnchorRow, 0);
    // No anchor: the next Shift-click paints one cell and becomes the anchor.
    Click(10, 10, ShiftKey);
    EXPECT_EQ(Code(10, 10), 'b');
    EXPECT_EQ(Code(10, 9), 'a');
    EXPECT_EQ(gs.FillAnchorRow, 10);
    EXPECT_EQ(gs.FillAnchorCol, 10);
    // Shift-click on the anchor itself paints that cell only.
    editor->SelectItem(5);
    Click(10, 10, ShiftKey);
    EXPECT_EQ(Code(10, 10), 'e');
    const std::string picture = Picture();
    EXPECT_EQ(std::count(picture.begin(), picture.end(), 'e'), 1);
}

TEST_F(EditorTest, OnlyShiftAloneWithAnOrdinaryItemFills)
{
    const struct {
        int item;
        int shift;
    } cases[] = {{Wall, ShiftKey | CtrlKey}, {Wall, ShiftKey | AltKey}, {Wall, 0}, {Technician, ShiftKey}};
    for (const auto& c : cases) {
        Paint(Wall, 1, 1);
        Paint(c.item, 4, 4, c.shift);
        EXPECT_EQ(Code(2, 2), 'a') << c.item << " shift " << c.shift;
        EXPECT_EQ(Code(4, 4), ItemCode(c.item));
        // The anchor moved to the single cell.
        EXPECT_EQ(gs.FillAnchorRow, 4);
        EXPECT_EQ(gs.FillAnchorCol, 4);
    }
    // A gate too: one cell, and the questions-and-answers dialog.
    Paint(Wall, 1, 1);
    Paint(Gate, 3, 3, ShiftKey);
    EXPECT_EQ(Code(2, 2), 'a');
    EXPECT_EQ(Code(3, 3), CodePasswordGate);
    EXPECT_EQ(view.gateDialogs.size(), 1u);
}

TEST_F(EditorTest, KeepsOneTechnicianAndSaveRefusesAnyOtherCount)
{
    Paint(Technician, 9, 9);
    Paint(Technician, 4, 4);
    EXPECT_EQ(Code(9, 9), 'a');
    EXPECT_EQ(Code(4, 4), CodeTechnician);
    EXPECT_EQ(gs.PlayerRow, 4);
    EXPECT_EQ(gs.PlayerCol, 4);
    EXPECT_TRUE(editor->ValidateBoard());

    // A rectangle over him erases him.
    Paint(Wall, 3, 3);
    Click(5, 5, ShiftKey);
    EXPECT_EQ(gs.PlayerRow, 0);
    platform.events.clear();
    editor->Save();
    ASSERT_EQ(Messages(), 1);
    const PlatformEvent& message = platform.events.back();
    EXPECT_EQ(message.text, TechnicianMessage.english);
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_TRUE(view.infoDialogs.empty());
    EXPECT_EQ(view.caption, "Kelvory Editor"); // no technician: caption unchanged
    EXPECT_TRUE(fs::is_empty(folder.Path() / "Levels"));
}

TEST_F(EditorTest, GateTextsAreEditedWhenPaintedAndDiscardedWhenPaintedOver)
{
    view.gateAnswers = {GateFields{"  What is blue? ", " sky "}, std::nullopt, std::nullopt};
    Paint(Gate, 2, 2);
    ASSERT_EQ(view.gateDialogs.size(), 1u);
    EXPECT_EQ(view.gateDialogs[0].question, "");
    EXPECT_EQ(editor->Window().At(2, 2).ToolTipText, "What is blue?//sky");

    // Again over the gate: the question shows, the answer stays hidden;
    // Cancel keeps the old text.
    Click(2, 2);
    ASSERT_EQ(view.gateDialogs.size(), 2u);
    EXPECT_EQ(view.gateDialogs[1].question, "What is blue?");
    EXPECT_EQ(view.gateDialogs[1].answer, "");
    EXPECT_EQ(editor->Window().At(2, 2).ToolTipText, "What is blue?//sky");

    // A wall over it throws the text away; a new gate there starts empty.
    Paint(Wall, 2, 2);
    Paint(Gate, 2, 2);
    EXPECT_EQ(view.gateDialogs[2].question, "");
    EXPECT_EQ(editor->Window().At(2, 2).ToolTipText, "");
}

TEST_F(EditorTest, GateTextSplitsAtTheFirstSeparator)
{
    const struct {
        std::string text;
        bool show;
        std::string question, answer;
    } cases[] = {
        {"Colour?//blue", false, "Colour?", ""},   {"Colour?//blue", true, "Colour?", "blue"},
        {"//secret", true, "", "secret"},          {"just a message", true, "just a message", ""},
        {"a//b//c", true, "a", "b//c"},            {"", true, "", ""},
    };
    for (const auto& c : cases) {
        const GateFields fields = SplitGateText(c.text, c.show);
        EXPECT_EQ(fields.question, c.question) << c.text;
        EXPECT_EQ(fields.answer, c.answer) << c.text;
    }
    EXPECT_EQ(JoinGateText({"", ""}), "//");
    EXPECT_EQ(JoinGateText({"just a message", " typed "}), "just a message//typed");

    EXPECT_FALSE(EditorShowsAnswers(gs));
    settings.Write("Kelvory", "Tarvenix", "EditorPasswords", "  please unmask  ");
    EXPECT_TRUE(EditorShowsAnswers(gs));
    settings.Write("Kelvory", "Tarvenix", "EditorPasswords", "mask");
    EXPECT_FALSE(EditorShowsAnswers(gs));
}

TEST_F(EditorTest, NewAsksFirstAndClearsEverythingButSkillAndFolder)
{
    Paint(Wall, 1, 1);
    view.gateAnswers = {GateFields{"Q", "A"}};
    Paint(Gate, 2, 2);
    gs.LevelNumber = 12;
    gs.LevelTitle = "Twelve";
    gs.SkillLevel = 2;
    view.caption = "Kelvory Editor - Twelve";
    const std::string before = Picture();

    platform.messageAnswers = {MessageAnswer::No};
    editor->New();
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events.back().text, ClearQuestion.english);
    EXPECT_EQ(platform.events.back().caption, "Kelvory Editor");
    EXPECT_EQ(platform.events.back().icon, MessageIcon::Question);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(gs.LevelNumber, 12);
    EXPECT_TRUE(gs.LevelModified);
    EXPECT_EQ(view.caption, "Kelvory Editor - Twelve");

    editor->New();
    EXPECT_EQ(Picture(), std::string(300, '.'));
    EXPECT_EQ(gs.LevelNumber, 0);
    EXPECT_EQ(gs.LevelTitle, "");
    EXPECT_EQ(gs.SkillLevel, 2);
    EXPECT_EQ(gs.LevelFolder, "Levels");
    EXPECT_FALSE(gs.LevelModified);
    EXPECT_EQ(gs.CurrentItem, 1);
    EXPECT_EQ(view.caption, "Kelvory Editor");
    // The old gate's question is gone with it.
    Paint(Gate, 2, 2);
    EXPECT_EQ(view.gateDialogs.back().question, "");
}

TEST_F(EditorTest, ShiftMovesTheDrawingAndTheTechnicianWithIt)
{
    const struct {
        ShiftDirection direction;
        int row, column;         // the technician before
        int newRow, newColumn;   // after (0: gone)
    } cases[] = {
        {ShiftDirection::Left, 7, 3, 7, 2},  {ShiftDirection::Right, 7, 3, 7, 4},
        {ShiftDirection::Up, 7, 3, 6, 3},    {ShiftDirection::Down, 7, 3, 8, 3},
        {ShiftDirection::Up, 1, 5, 0, 0},    {ShiftDirection::Down, 15, 5, 0, 0},
        {ShiftDirection::Left, 5, 1, 0, 0},  {ShiftDirection::Right, 5, 20, 0, 0},
    };
    for (const auto& c : cases) {
        platform.messageAnswers = {MessageAnswer::Yes};
        editor->New();
        Paint(Technician, c.row, c.column);
        Paint(5, c.row == 7 ? 8 : 10, 10); // a computer somewhere in the middle
        gs.LevelModified = false;
        editor->Shift(c.direction);
        EXPECT_TRUE(gs.LevelModified);
        EXPECT_EQ(gs.PlayerRow, c.newRow);
        EXPECT_EQ(gs.PlayerCol, c.newColumn);
        if (c.newRow > 0) {
            EXPECT_EQ(Code(c.newRow, c.newColumn), CodeTechnician);
        }
        const std::string picture = Picture();
        EXPECT_EQ(std::count(picture.begin(), picture.end(), '@'), c.newRow > 0 ? 1 : 0);
        EXPECT_EQ(std::count(picture.begin(), picture.end(), 'e'), 1);
    }
    // Gone off the edge: Save refuses the board.
    platform.events.clear();
    editor->Save();
    EXPECT_EQ(platform.events.back().text, TechnicianMessage.english);
}

TEST_F(EditorTest, ShiftWithoutTechnicianKeepsNoneAndGatesKeepTheirText)
{
    Paint(Wall, 15, 1);
    editor->Shift(ShiftDirection::Down); // the wall falls off the edge
    editor->Shift(ShiftDirection::Down);
    EXPECT_EQ(Picture(), std::string(300, '.'));
    view.gateAnswers = {GateFields{"Who?", "me"}};
    Paint(Gate, 2, 2);
    editor->Shift(ShiftDirection::Right);
    EXPECT_EQ(Code(2, 2), 'a');
    EXPECT_EQ(Code(2, 3), CodePasswordGate);
    EXPECT_EQ(editor->Window().At(2, 3).ToolTipText, "Who?//me");
    EXPECT_EQ(editor->Window().At(2, 2).ToolTipText, "");
    EXPECT_EQ(editor->Window().At(2, 1).ToolTipText, ""); // the edge brings no text

    Paint(Technician, 5, 5);
    std::string expected(300, '.');
    expected[1 * 20 + 2] = '?';
    expected[4 * 20 + 4] = '@';
    EXPECT_EQ(Picture(), expected);
}

TEST_F(EditorTest, GridFramesOrdinaryCellsAndSurvivesShifts)
{
    Paint(Wall, 3, 3);
    Paint(3, 4, 4);
    Paint(5, 5, 5);
    Paint(4, 6, 6);
    const auto border = [this](int row, int column) { return editor->Window().At(row, column).BorderStyle; };
    EXPECT_EQ(border(6, 6), 0);
    EXPECT_EQ(border(3, 3), 1); // walls, shafts and computers always framed here
    editor->Grid();
    EXPECT_EQ(gs.GridBorder, 1);
    EXPECT_EQ(border(6, 6), 1);
    EXPECT_EQ(border(1, 1), 1);
    editor->Shift(ShiftDirection::Up);
    EXPECT_EQ(border(15, 1), 1); // the open line coming in is framed too
    EXPECT_EQ(border(5, 6), 1);
    editor->Grid();
    EXPECT_EQ(border(5, 6), 0);
    EXPECT_EQ(border(2, 3), 1);
    EXPECT_EQ(border(3, 4), 1);
    EXPECT_EQ(border(4, 5), 1);
}

// Saving writes the very bytes the core's writer gives for the same level,
// and a saved level reads back into the editor as it was drawn.
TEST_F(EditorTest, SaveWritesTheLevelAndLoadReadsItBack)
{
    Paint(Wall, 15, 1);
    Click(15, 20, ShiftKey);
    Paint(Technician, 14, 2);
    Paint(4, 14, 5);
    Paint(5, 14, 6);
    Paint(7, 10, 9);
    view.gateAnswers = {GateFields{"Line one\nline two", "pass"}};
    Paint(Gate, 14, 10);
    view.infoAnswers = {[](LevelInfoForm& form) {
        form.title = "  First Steps  ";
        form.author = "Tess";
        form.hint = "Go right.\nThen left.";
        form.skill = 1;
    }};
    editor->Save();
    ASSERT_EQ(view.infoDialogs.size(), 1u);
    EXPECT_TRUE(view.infoDialogs[0].saveMode);
    EXPECT_EQ(view.infoDialogs[0].number, 1); // first free number
    EXPECT_FALSE(gs.LevelModified);
    EXPECT_EQ(view.caption, "Kelvory Editor - First Steps");
    ASSERT_TRUE(fs::exists(LevelPath(1)));

    LevelFileContent content;
    std::string problem;
    ASSERT_TRUE(ParseLevelFile(ReadBytes(LevelPath(1)), content, problem)) << problem;
    EXPECT_EQ(content.title, "First Steps");
    EXPECT_EQ(content.skill, 1);
    EXPECT_EQ(content.stateLine, "ne");
    // Line breaks are stored as blanks.
    EXPECT_EQ(content.hint, "Go right. Then left.");
    EXPECT_EQ(content.qandaCount, 1);
    EXPECT_EQ(content.qanda[1], "Line one line two//pass");
    std::string expectedBytes;
    ASSERT_TRUE(SerializeLevelFile(CollectLevelFile(gs, editor->Window(), "ne", false), expectedBytes, problem));
    EXPECT_EQ(ReadBytes(LevelPath(1)), expectedBytes);

    const std::string drawn = Picture();
    platform.messageAnswers = {MessageAnswer::Yes};
    editor->New();
    view.levelChoices = {"Kvry0001.lev"};
    ASSERT_TRUE(editor->Load());
    EXPECT_EQ(Picture(), drawn);
    EXPECT_EQ(gs.LevelNumber, 1);
    EXPECT_EQ(gs.LevelHint, "Go right. Then left.");
    EXPECT_EQ(editor->Window().At(14, 10).ToolTipText, "Line one line two//pass");
    EXPECT_EQ(gs.PlayerRow, 14);
    EXPECT_EQ(view.caption, "Kelvory Editor - First Steps");
    EXPECT_FALSE(gs.LevelModified);
}

TEST_F(EditorTest, SaveCancelledOrDeclinedKeepsTheChangesUnsaved)
{
    Paint(Technician, 5, 5);
    view.infoAnswers = {std::nullopt};
    editor->Save();
    EXPECT_EQ(gs.InfoDialogMode, -1);
    EXPECT_TRUE(fs::is_empty(folder.Path() / "Levels"));
    EXPECT_TRUE(gs.LevelModified);
    EXPECT_EQ(view.caption, "Kelvory Editor - ");

    // Saving over an existing level asks; No leaves the file as it was.
    std::ofstream(LevelPath(1), std::ios::binary) << "old";
    view.infoAnswers = {[](LevelInfoForm& form) { form.title = "Over"; }};
    platform.messageAnswers = {MessageAnswer::No};
    platform.events.clear();
    editor->Save();
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events[0].text, LevelFolderPath(gs) + "Kvry0001.lev already exists. Do you wish to overwrite it?");
    EXPECT_EQ(ReadBytes(LevelPath(1)), "old");
    EXPECT_TRUE(gs.LevelModified);
    platform.messageAnswers = {MessageAnswer::No};
    editor->Quit();
    EXPECT_FALSE(view.closed);

    view.infoAnswers = {[](LevelInfoForm&) {}};
    editor->Save(); // answered Yes
    EXPECT_NE(ReadBytes(LevelPath(1)), "old");
    EXPECT_FALSE(gs.LevelModified);
}

TEST_F(EditorTest, MoreThan25GatesAreWarnedAboutAndSavedAsOpenSpace)
{
    Paint(Technician, 15, 20);
    view.gateAnswers.assign(27, GateFields{"q", "a"});
    for (int i = 0; i < 27; ++i)
        Paint(Gate, 1 + i / 20, 1 + i % 20);
    view.infoAnswers = {[](LevelInfoForm&) {}};
    platform.events.clear();
    editor->Save();
    EXPECT_EQ(Messages(), 2);
    EXPECT_EQ(platform.events[0].text, "Maximum of 25 Q&A allowed. All others will be ignored");
    LevelFileContent content;
    std::string problem;
    ASSERT_TRUE(ParseLevelFile(ReadBytes(LevelPath(1)), content, problem)) << problem;
    EXPECT_EQ(content.qandaCount, 25);
    EXPECT_EQ(content.codeLine[25], 'a');
    EXPECT_EQ(content.codeLine[26], 'a');
}

TEST_F(EditorTest, LoadAsksAboutChangesAndCancelChangesNothing)
{
    // Level 1026 in the folder, written by the core.
    Paint(Technician, 3, 3);
    gs.LevelNumber = 1026;
    gs.LevelTitle = "Far Out";
    ASSERT_TRUE(WriteLevelFile(gs, editor->Window(), ".lev", "ne", false));
    platform.messageAnswers = {MessageAnswer::Yes};
    editor->New();
    Paint(Wall, 1, 1);
    const std::string drawn = Picture();

    platform.events.clear();
    platform.messageAnswers = {MessageAnswer::No};
    view.levelChoices = {"Kvry1026.lev"};
    EXPECT_FALSE(editor->Load());
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events[0].text, LoadQuestion.english);
    EXPECT_EQ(platform.events[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(view.levelChoices.size(), 1u); // the dialog never opened

    view.levelChoices = {""};
    EXPECT_FALSE(editor->Load()); // Yes, then Cancel in the dialog
    EXPECT_EQ(Picture(), drawn);
    EXPECT_TRUE(gs.LevelModified);
    EXPECT_EQ(view.caption, "Kelvory Editor");

    view.levelChoices = {"Kvry1026.lev"};
    EXPECT_TRUE(editor->Load());
    EXPECT_EQ(gs.LevelNumber, 1026);
    EXPECT_EQ(view.caption, "Kelvory Editor - Far Out");
    EXPECT_EQ(Code(3, 3), CodeTechnician);
    // No changes: no question the next time.
    platform.events.clear();
    view.levelChoices = {""};
    editor->Load();
    EXPECT_EQ(Messages(), 0);
}

TEST_F(EditorTest, InfoProposesANumberAndStoresTrimmedFields)
{
    for (int n : {1, 2, 3}) {
        Paint(Technician, 2, 2);
        gs.LevelNumber = static_cast<std::int16_t>(n);
        ASSERT_TRUE(WriteLevelFile(gs, editor->Window(), ".lev", "ne", false));
    }
    gs.LevelNumber = 0;
    view.infoAnswers = {std::nullopt};
    editor->Info();
    EXPECT_FALSE(view.infoDialogs[0].saveMode);
    EXPECT_EQ(gs.LevelNumber, 4); // kept although cancelled
    EXPECT_EQ(view.caption, "Kelvory Editor - ");

    gs.LevelLocked = true;
    view.infoAnswers = {[](LevelInfoForm& form) {
        form.title = "  Spaced Out  ";
        form.author = " Tess ";
        form.hint = "  mind the gap ";
        form.number = 9;
        form.skill = 3;
        form.lockTicked = true; // the box is hidden: no lock
    }};
    editor->Info();
    EXPECT_EQ(view.infoDialogs[1].number, 4);
    EXPECT_FALSE(view.infoDialogs[1].lockVisible);
    EXPECT_EQ(gs.LevelTitle, "Spaced Out");
    EXPECT_EQ(gs.LevelAuthor, "Tess");
    EXPECT_EQ(gs.LevelHint, "mind the gap");
    EXPECT_EQ(gs.LevelNumber, 9);
    EXPECT_EQ(gs.SkillLevel, 3);
    EXPECT_FALSE(gs.LevelLocked);
    EXPECT_EQ(gs.InfoDialogMode, 1);
    EXPECT_EQ(view.caption, "Kelvory Editor - Spaced Out");
}

TEST_F(EditorTest, LevelInfoFolderChoiceIsStoredAtOnceAndTheLockNeedsTheOption)
{
    fs::create_directories(folder.Path() / "Mine");
    LevelInfoForm form = OpenLevelInfo(gs);
    ASSERT_EQ(form.folders.names, (std::vector<std::string>{"Levels", "Mine"}));
    EXPECT_EQ(form.folders.selected, 0);
    ChooseInfoFolder(gs, form, 1);
    CancelLevelInfo(gs);
    EXPECT_EQ(gs.LevelFolder, "Mine");
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "EditFolder"), "Mine");

    gs.SaveLockOption = true;
    form = OpenLevelInfo(gs);
    EXPECT_TRUE(form.lockVisible);
    EXPECT_FALSE(form.lockTicked);
    form.lockTicked = true;
    AcceptLevelInfo(gs, form);
    EXPECT_TRUE(gs.LevelLocked);

    // A missing folder gives an empty list; Okay keeps the folder's name.
    gs.LevelFolder = "Gone";
    form = OpenLevelInfo(gs);
    EXPECT_TRUE(form.folders.names.empty());
    EXPECT_EQ(form.number, gs.LevelNumber);
    AcceptLevelInfo(gs, form);
    EXPECT_EQ(gs.LevelFolder, "Gone");
}

TEST_F(EditorTest, QuitAsksOnlyAboutUnsavedChanges)
{
    editor->Quit();
    EXPECT_EQ(Messages(), 0);
    EXPECT_TRUE(view.closed);

    view.closed = false;
    Paint(Wall, 1, 1);
    platform.messageAnswers = {MessageAnswer::No};
    editor->Quit();
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events[0].text, QuitQuestion.english);
    EXPECT_EQ(platform.events[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(view.closed);
    editor->Quit();
    EXPECT_TRUE(view.closed);
    editor->Help();
    EXPECT_EQ(view.helpShown, 1);
}

// A level drawn and saved in the editor is played by the rules engine.
TEST_F(EditorTest, SavedLevelPlaysInTheGame)
{
    // Technician on a floor, a copy of Windows that falls onto a computer,
    // and a diskette he can push towards the frozen pair.
    Paint(Wall, 15, 1);
    Click(15, 20, ShiftKey);
    Paint(Technician, 14, 2);
    Paint(7, 14, 3);
    Paint(5, 14, 6);
    Paint(4, 13, 6);
    view.infoAnswers = {[](LevelInfoForm& form) { form.title = "Played"; }};
    editor->Save();
    ASSERT_TRUE(fs::exists(LevelPath(1)));
    editor.reset();

    test::GameSession game;
    game.platform().programFolder = folder.Str();
    game.gs().LevelFolder = "Levels";
    ASSERT_EQ(game.game.LoadLevelNumber(1), 1);
    EXPECT_EQ(game.gs().LevelTitle, "Played");
    EXPECT_EQ(game.gs().PlayerRow, 14);
    EXPECT_EQ(game.gs().PlayerCol, 2);
    // The copy on the computer froze at the level start.
    EXPECT_TRUE(IsFrozen(game.gs(), game.game.Window().At(13, 6)));
    // He lifts the diskette beside him and carries it two cells on.
    game.Press({test::X});
    EXPECT_TRUE(game.gs().Carrying);
    EXPECT_EQ(game.game.Window().At(13, 2).Tag, 'g');
    game.Press({test::Right, test::Right});
    EXPECT_EQ(game.gs().PlayerCol, 4);
    EXPECT_EQ(game.game.Window().At(13, 4).Tag, 'g');
}

// Every edit can be taken back and done again, one step per command.
TEST_F(EditorTest, UndoAndRedoTakeBackEachEditAsOneStep)
{
    const struct {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"paint", [this] { Paint(Wall, 3, 3); }},
        {"rectangle fill over the gate",
         [this] {
             editor->SelectItem(Wall);
             Click(6, 9, ShiftKey); // the gate painted last is the anchor
         }},
        {"technician moved", [this] { Paint(Technician, 9, 9); }},
        {"shift", [this] { editor->Shift(ShiftDirection::Up); }},
        {"clear",
         [this] {
             platform.messageAnswers = {MessageAnswer::Yes};
             editor->New();
         }},
        {"texts",
         [this] {
             view.infoAnswers = {[](LevelInfoForm& form) {
                 form.title = "Renamed";
                 form.hint = "Look up.";
                 form.skill = 3;
             }};
             editor->Info();
         }},
        {"gate question",
         [this] {
             view.gateAnswers = {GateFields{"Again?", "yes"}};
             Paint(Gate, 4, 7);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messageAnswers = {MessageAnswer::Yes};
        editor->New();
        Paint(Technician, 1, 1);
        view.gateAnswers = {GateFields{"Who?", "me"}};
        Paint(Gate, 4, 7);
        gs.LevelTitle = "Drawn";
        const EditorSnapshot before = TakeEditorSnapshot(gs, editor->Window());

        // One step per edit: a single undo goes back to before it.
        c.edit();
        const EditorSnapshot after = TakeEditorSnapshot(gs, editor->Window());
        editor->Undo();
        EditorSnapshot now = TakeEditorSnapshot(gs, editor->Window());
        for (int i = 0; i < BoardCells; ++i) {
            EXPECT_EQ(now.cells[i].Tag, before.cells[i].Tag) << "cell " << i + 1;
            EXPECT_EQ(now.cells[i].ToolTipText, before.cells[i].ToolTipText) << "cell " << i + 1;
            EXPECT_EQ(now.cells[i].ForeColor, before.cells[i].ForeColor) << "cell " << i + 1;
        }
        EXPECT_EQ(now.fields.title, before.fields.title);
        EXPECT_EQ(now.fields.hint, before.fields.hint);
        EXPECT_EQ(now.fields.skill, before.fields.skill);
        EXPECT_EQ(gs.PlayerRow, before.fields.playerRow);
        EXPECT_EQ(gs.PlayerCol, before.fields.playerCol);
        EXPECT_EQ(gs.LevelModified, before.fields.modified);

        editor->Redo();
        now = TakeEditorSnapshot(gs, editor->Window());
        for (int i = 0; i < BoardCells; ++i)
            EXPECT_EQ(now.cells[i].Tag, after.cells[i].Tag) << "cell " << i + 1;
        EXPECT_EQ(now.fields.title, after.fields.title);
        EXPECT_EQ(gs.PlayerRow, after.fields.playerRow);
        EXPECT_EQ(gs.LevelModified, after.fields.modified);
    }
}

TEST_F(EditorTest, HistoryHasNoLimitLosesRedoOnANewEditAndStartsAfreshOnLoadAndSave)
{
    // Many strokes, all taken back to the empty field.
    for (int i = 0; i < 200; ++i)
        Paint(i % 2 ? Wall : 4, i / 20 + 1, i % 20 + 1);
    for (int i = 0; i < 200; ++i)
        editor->Undo();
    EXPECT_EQ(Picture(), std::string(300, '.'));
    EXPECT_FALSE(gs.LevelModified) << "back where the level started";
    platform.events.clear();
    editor->Undo();
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1) << "nothing left to undo";

    // A new edit after an undo: the undone step cannot come back.
    editor->Redo();
    editor->Redo();
    editor->Undo();
    Paint(Technician, 14, 2);
    platform.events.clear();
    editor->Redo();
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1);
    EXPECT_EQ(Code(1, 2), 'a');
    EXPECT_EQ(Code(1, 1), 'd');

    // Saving starts a fresh history: the saved level cannot be undone into
    // the one before.
    view.infoAnswers = {[](LevelInfoForm& form) { form.title = "Kept"; }};
    editor->Save();
    ASSERT_FALSE(gs.LevelModified);
    const std::string saved = Picture();
    platform.events.clear();
    editor->Undo();
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1);
    EXPECT_EQ(Picture(), saved);
    Paint(Wall, 3, 3);
    editor->Undo();
    EXPECT_EQ(Code(3, 3), 'a');
    EXPECT_FALSE(gs.LevelModified) << "undone back to the saved level";

    // So does loading one.
    Paint(Wall, 5, 5);
    platform.messageAnswers = {MessageAnswer::Yes};
    view.levelChoices = {"Kvry0001.lev"};
    ASSERT_TRUE(editor->Load());
    const std::string loaded = Picture();
    platform.events.clear();
    editor->Undo();
    editor->Redo();
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 2);
    EXPECT_EQ(Picture(), loaded);
}

// Closing the window by any means but Quit asks to save, discard or cancel.
// The close box asks Quit's question, and the same answer means the same:
// Yes throws the changes away, No keeps the editor open with them.
TEST_F(EditorTest, ClosingWithUnsavedChangesAsksQuitsQuestion)
{
    const struct {
        const char* name;
        bool modified;
        std::optional<MessageAnswer> answer; // none: no question expected
        bool closes;
    } cases[] = {
        {"nothing to lose", false, std::nullopt, true},
        {"yes, quit without saving", true, MessageAnswer::Yes, true},
        {"no, stay", true, MessageAnswer::No, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(LevelPath(1));
        editor = std::make_unique<Editor>(gs, view);
        if (c.modified)
            Paint(Technician, 14, 2);
        platform.events.clear();
        if (c.answer)
            platform.messageAnswers = {*c.answer};
        EXPECT_EQ(editor->MayClose(), c.closes);
        if (c.answer) {
            ASSERT_EQ(Messages(), 1);
            EXPECT_EQ(platform.events[0].text, QuitQuestion.english);
            EXPECT_EQ(platform.events[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(platform.events[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(platform.events[0].caption, "Kelvory Editor");
        } else {
            EXPECT_EQ(Messages(), 0);
        }
        EXPECT_FALSE(fs::exists(LevelPath(1))) << "neither answer saves";
        EXPECT_EQ(gs.LevelModified, c.modified);
    }

    // After Quit's own question the window closes without a second one.
    platform.messageAnswers = {MessageAnswer::Yes};
    view.closed = false;
    platform.events.clear();
    editor->Quit();
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(editor->MayClose());
    EXPECT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events[0].text, QuitQuestion.english);
}

// A level drawn in the editor for test-play: floor, technician, a diskette
// beside him, a copy of Windows on a computer further on and a gate.
class TestPlayTest : public EditorTest {
protected:
    void DrawPlayable()
    {
        Paint(Wall, 15, 1);
        Click(15, 20, ShiftKey);
        Paint(Technician, 14, 2);
        Paint(7, 14, 3);
        Paint(5, 14, 6);
        Paint(4, 13, 6);
        view.gateAnswers = {GateFields{"Open?", "sesame"}};
        Paint(Gate, 10, 10);
        gs.LevelTitle = "Trial";
        gs.LevelAuthor = "Tess";
        gs.LevelHint = "Carry it.";
    }
};

// Test-play runs on a state of its own: every key, restart included, leaves
// the editor's board, texts and unsaved mark as they were and writes nothing.
TEST_F(TestPlayTest, PlaysTheBoardFromMemoryAndLeavesTheEditorAsItWas)
{
    DrawPlayable();
    const EditorSnapshot editing = TakeEditorSnapshot(gs, editor->Window());
    ASSERT_TRUE(gs.LevelModified);

    LevelFileContent level;
    ASSERT_TRUE(editor->EditedLevelForPlay(level));
    GameState play = TestPlayState(gs);
    ScriptedGameView gameView(play, &platform);
    Game game(play, gameView);
    ASSERT_TRUE(game.PlayLevel(level));
    EXPECT_EQ(gameView.caption, "Test-play: Trial  (Q returns to the editor)");
    EXPECT_EQ(play.PlayerRow, 14);
    EXPECT_TRUE(IsFrozen(play, game.Window().At(13, 6))) << "the level start ran";
    EXPECT_EQ(game.Window().At(10, 10).ToolTipText, "Open?//sesame");
    const std::string start = BoardPicture(play, game.Window());

    game.KeyDown(test::X, 0);
    game.KeyDown(test::Right, 0);
    EXPECT_EQ(play.PlayerCol, 3);
    game.KeyPress('u');
    EXPECT_EQ(play.PlayerCol, 2) << "undo works in test-play";
    game.KeyDown(test::Right, 0);
    game.KeyPress('r');
    EXPECT_EQ(BoardPicture(play, game.Window()), start) << "restart starts the level held in memory";
    EXPECT_EQ(game.MoveCount(), 0);

    // Commands that would read or write files, or move to other levels, beep.
    for (const char key : {'s', 'e', 'l', 'n', 'p', 'c', 'k'}) {
        platform.events.clear();
        game.KeyPress(key);
        EXPECT_EQ(platform.Count(PlatformEvent::Kind::Beep), 1) << key;
        EXPECT_EQ(BoardPicture(play, game.Window()), start) << key;
    }
    game.KeyPress('q');
    EXPECT_TRUE(gameView.closed);
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "LastCompleted"), "") << "no level to resume at";
    EXPECT_TRUE(fs::is_empty(folder.Path() / "Levels")) << "no level file, saved game or recording";

    const EditorSnapshot now = TakeEditorSnapshot(gs, editor->Window());
    for (int i = 0; i < BoardCells; ++i) {
        EXPECT_EQ(now.cells[i].Tag, editing.cells[i].Tag) << "cell " << i + 1;
        EXPECT_EQ(now.cells[i].ForeColor, editing.cells[i].ForeColor) << "cell " << i + 1;
        EXPECT_EQ(now.cells[i].ToolTipText, editing.cells[i].ToolTipText) << "cell " << i + 1;
    }
    EXPECT_EQ(gs.LevelTitle, "Trial");
    EXPECT_EQ(gs.LevelHint, "Carry it.");
    EXPECT_EQ(gs.PlayerRow, 14);
    EXPECT_EQ(gs.PlayerCol, 2);
    EXPECT_TRUE(gs.LevelModified);
    EXPECT_EQ(gs.RunMode, RunModeEditor);
    EXPECT_EQ(gs.EditorWindow, &editor->Window());
}

TEST_F(TestPlayTest, ABoardWithoutOneTechnicianIsNotPlayed)
{
    Paint(Wall, 15, 1);
    LevelFileContent level;
    platform.events.clear();
    EXPECT_FALSE(editor->EditedLevelForPlay(level));
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events[0].text, TechnicianMessage.english);
}

// The check searches the level from where the game would start it; its
// solution plays in test-play and is offered as the recording at the save.
TEST_F(TestPlayTest, CheckSolvesFromTheLevelStartAndItsSolutionBecomesTheRecording)
{
    DrawPlayable();
    LevelFileContent level;
    ASSERT_TRUE(editor->EditedLevelForPlay(level));
    SolveLimits limits;
    limits.maxStates = 1'000'000;
    limits.seconds = 20;
    const SolveOutcome outcome = Solve(LevelStartPosition(gs, level), limits);
    ASSERT_EQ(outcome.result, SolveResult::Solved);
    ASSERT_FALSE(outcome.keys.empty());
    EXPECT_EQ(SolvableReport(outcome, limits), "Solvable: the shortest solution takes " +
                                                    std::to_string(outcome.moves) + " moves (" +
                                                    std::to_string(outcome.states) + " positions explored).");

    // Played as playback plays: K, then the space bar key by key.
    GameState play = TestPlayState(gs);
    ScriptedGameView gameView(play, &platform);
    Game game(play, gameView);
    ASSERT_TRUE(game.PlayLevel(level, outcome.keys));
    EXPECT_TRUE(gameView.playbackMark) << "ready to play at once";
    game.KeyDown(test::Right, 0); // leaves playback (answered Yes) and moves
    EXPECT_FALSE(gameView.playbackMark);
    game.KeyPress('k');
    EXPECT_EQ(game.MoveCount(), 0) << "the solution plays from the start";
    EXPECT_TRUE(gameView.playbackMark);
    for (std::size_t i = 0; i < outcome.keys.size(); ++i)
        game.KeyPress(' ');
    EXPECT_EQ(game.Status(), LevelStatus::Completed);
    EXPECT_EQ(gameView.congratulations, 1);
    EXPECT_EQ(play.LevelTitle, "Trial") << "a completed test-play stays on its level";

    // Saved with the level when the board is still the one checked.
    editor->KeepSolution(outcome.keys);
    view.infoAnswers = {[](LevelInfoForm& form) { form.title = "Checked"; }};
    platform.messageAnswers = {MessageAnswer::Yes};
    platform.events.clear();
    editor->Save();
    ASSERT_TRUE(fs::exists(LevelPath(1)));
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(platform.events[0].text, RecordingQuestion.english);
    const RecordingFile recording = ParseRecordingFile(ReadBytes(folder.Path() / "Levels" / "Kvry0001.rec"));
    EXPECT_EQ(recording.title, "Checked");
    EXPECT_EQ(recording.keys, outcome.keys);

    // An edit since the check: the solution is not offered again.
    Paint(Wall, 2, 2);
    view.infoAnswers = {[](LevelInfoForm& form) { form.number = 2; }};
    platform.events.clear();
    editor->Save();
    ASSERT_TRUE(fs::exists(LevelPath(2)));
    EXPECT_EQ(Messages(), 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "Levels" / "Kvry0002.rec"));
}

// Levels drawn cell by cell, the check's search and what it tells the
// author: the moves as the Moves counter will count them when the solution
// is played, and every gate opened with its own answer.
struct CheckCase {
    const char* name;
    std::vector<std::string> bottom; // the bottom rows, open space above
    std::vector<GateFields> gates;   // typed into the gates' dialogs in board order
    std::size_t keys;
    int moves;
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckCases : public TestPlayTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckCases, SolvesTheLevelAndCountsItsMovesAsTheGameDoes)
{
    const CheckCase& c = GetParam();
    view.gateAnswers.assign(c.gates.begin(), c.gates.end());
    const std::vector<std::string> rows = test::BottomRows(c.bottom);
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const char code = rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
            if (code != '.')
                Paint(code == '@' ? Technician : code == '?' ? Gate : ItemIndex(code), row, column);
        }
    LevelFileContent level;
    ASSERT_TRUE(editor->EditedLevelForPlay(level));
    SolveLimits limits;
    limits.maxStates = 1'000'000;
    const SolveOutcome outcome = Solve(LevelStartPosition(gs, level), limits);
    ASSERT_EQ(outcome.result, SolveResult::Solved) << SolvableReport(outcome, limits);
    EXPECT_EQ(outcome.keys.size(), c.keys) << outcome.keys;
    EXPECT_EQ(SolvableReport(outcome, limits), "Solvable: the shortest solution takes " + std::to_string(c.moves) +
                                                   " moves (" + std::to_string(outcome.states) +
                                                   " positions explored).");
}

INSTANTIATE_TEST_SUITE_P(
    TestPlay, CheckCases,
    testing::Values(CheckCase{"TwinGates", test::TwinGateBottom,
                              {GateFields{"Password?", "alpha"}, GateFields{"Password?", "beta"}}, 7, 7},
                    // Lift the diskette, turn round, drop it against the
                    // computer: the turn is a key but no move.
                    CheckCase{"TurnOnTheSpot", {"de.@g...............", std::string(20, 'b')}, {}, 3, 2}),
    [](const testing::TestParamInfo<CheckCase>& p) { return p.param.name; });

TEST_F(TestPlayTest, CheckReportsNoSolutionAndLimitsReached)
{
    // The diskette is walled in where nobody can reach it.
    Paint(Wall, 15, 1);
    Click(15, 20, ShiftKey);
    Paint(Technician, 14, 2);
    Paint(Wall, 12, 15);
    Click(14, 17, ShiftKey);
    Paint(7, 13, 16);
    Paint(5, 14, 6);
    Paint(4, 13, 6);
    LevelFileContent level;
    ASSERT_TRUE(editor->EditedLevelForPlay(level));
    const Position start = LevelStartPosition(gs, level);
    EXPECT_EQ(start.codes[BoardWindow::Position(13, 16) - 1], 'g');

    SolveLimits generous;
    generous.maxStates = 1'000'000;
    generous.seconds = 20;
    const SolveOutcome none = SolveByKeys(start, generous);
    ASSERT_EQ(none.result, SolveResult::Unsolvable);
    EXPECT_EQ(SolvableReport(none, generous),
              "No solution: every reachable position was explored (" + std::to_string(none.states) +
                  " positions explored).");

    // Without the diskette the level is lost before any move, and the
    // report says so plainly.
    Paint(1, 13, 16);
    ASSERT_TRUE(editor->EditedLevelForPlay(level));
    const SolveOutcome lost = SolveByKeys(LevelStartPosition(gs, level), generous);
    ASSERT_EQ(lost.result, SolveResult::Unsolvable);
    EXPECT_EQ(SolvableReport(lost, generous),
              "No solution: the level is lost from its start, with copies of Windows but no boxed computer or no "
              "rival O/S diskette to destroy them.");

    SolveLimits tight = generous;
    tight.maxStates = 3;
    const SolveOutcome open = SolveByKeys(start, tight);
    ASSERT_EQ(open.result, SolveResult::GaveUp);
    EXPECT_EQ(SolvableReport(open, tight).rfind("Not decided within 3 positions (", 0), 0u)
        << SolvableReport(open, tight);
    SolveOutcome timedOut;
    timedOut.states = 1234567;
    SolveLimits minute;
    minute.seconds = 60;
    EXPECT_EQ(SolvableReport(timedOut, minute),
              "Not decided within 60 seconds (1,234,567 positions explored).");

    // A check that ran out of its memory says so, not that it ran out of
    // positions it never reached. (This board's whole search fits in the
    // smallest budget the report can name; the solver's own tests run real
    // searches into their memory limit.)
    SolveOutcome cramped;
    cramped.limit = SolveLimit::Memory;
    cramped.states = 4321;
    SolveLimits frugal = generous;
    frugal.maxBytes = 1 << 20;
    EXPECT_EQ(SolvableReport(cramped, frugal),
              "Not decided within the memory a check may take, 1 MB (4,321 positions explored).");
}

} // namespace
} // namespace kelvory
