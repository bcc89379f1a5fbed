// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Editor.h"

#include <cmath>

#include "board/LevelFile.h"
#include "shell/GameState.h"
#include "shell/SafeFile.h"
#include "editor/TestPlay.h"
#include "game/RecordingFile.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// The editor board's cell size in pixels, used only to turn mouse coordinates into a cell.
constexpr int CellPixels = 32;

// Returns true only for a Yes from the platform's message box. With no platform, the answer is
// treated as No.
bool Ask(GameState& gs, CoreText text, MessageIcon icon)
{
    // Without a platform nobody can agree: the command does not go on.
    return gs.platform &&
           gs.platform->MessageBox(Say(text), Say(EditorBoxCaption), icon, MessageButtons::YesNo) == MessageAnswer::Yes;
}

} // namespace

// Maps a pixel point to a 1-based cell. For example, x = 70 and y = 5 give column floor(70 / 32) +
// 1 = 3 and row 1. The !(x >= 0) form also rejects NaN. On false, row and column keep their old
// values.
bool EditorCellAt(double x, double y, int& row, int& column)
{
    if (!(x >= 0) || !(y >= 0))
        return false;
    const double c = std::floor(x / CellPixels) + 1;
    const double r = std::floor(y / CellPixels) + 1;
    // Only the upper bounds need checking, because non-negative input always floors to at least 1.
    if (c > BoardColumns || r > BoardRows)
        return false;
    row = static_cast<int>(r);
    column = static_cast<int>(c);
    return true;
}

std::string SelectionText(const BoardWindow& window, int index)
{
    // The prototype's tool-tip text is looked up as an "Items" text, then put into the status line
    // template.
    return Say(KELVORY_TEXT("Editor", " Current Selection:  %1"),
               {Say(CoreText{"Items", window.Prototype(index).ToolTipText.c_str()})});
}

std::string EditorCaption()
{
    return Say(EditorBoxCaption);
}

std::string EditorCaption(const std::string& title)
{
    return EditorCaption() + " - " + title;
}

// Runs edit between two snapshots, so everything edit changes, however many cells, becomes a
// single undo step. If edit changes nothing but the unsaved mark, Record discards it.
template <class Edit>
void Editor::Recorded(Edit&& edit)
{
    const EditorSnapshot before = TakeEditorSnapshot(gs_, window_);
    edit();
    history_.Record(before, TakeEditorSnapshot(gs_, window_));
}

// The chosen form is remembered so that Undo and Redo can redraw the caption the same way, with a
// title they may have restored.
void Editor::ShowCaption(bool withTitle)
{
    captionShowsTitle_ = withTitle;
    view_.SetCaption(withTitle ? EditorCaption(gs_.LevelTitle) : EditorCaption());
}

Editor::Editor(GameState& gs, EditorView& view) : gs_(gs), view_(view), window_(BoardKind::Editor)
{
    // The level folder and the help's first page follow the run mode.
    gs_.RunMode = RunModeEditor;
    gs_.EditorWindow = &window_;
    // A fill anchor row of 0 means no rectangle corner is pending, so the first click always
    // paints a single cell.
    gs_.FillAnchorRow = 0;
    gs_.FillAnchorCol = 0;
    window_.LoadPrototypes(gs_);
    ResetEditor();
    CreateBoardCells(gs_, window_);
}

Editor::~Editor()
{
    Unload();
}

// The shared pointer is cleared only if it still refers to this editor's board. A pointer that has
// since been set to another window is left alone.
void Editor::Unload()
{
    if (gs_.EditorWindow == &window_)
        gs_.EditorWindow = nullptr;
}

void Editor::SelectItem(int index)
{
    gs_.CurrentItem = static_cast<std::int16_t>(index);
    view_.SetStatusText(SelectionText(window_, index));
}

void Editor::ResetEditor()
{
    ShowCaption(false);
    ClearLevelInfo(gs_);
    SelectItem(IndexOpenSpace);
}

void Editor::ClickBoard(int shift, double x, double y)
{
    int row = 0, column = 0;
    if (!EditorCellAt(x, y, row, column))
        return;
    // The paint and the gate's question are one step.
    Recorded([&] {
        Cell& cell = window_.At(row, column);
        // For a gate, the old question is preloaded only when the cell already is a gate. The gate
        // is painted first, then the view edits GateText, which is stored into the cell. The paint
        // and the question form one undo step because they run inside the same Recorded call.
        if (gs_.CurrentItem == IndexPasswordGate) {
            // Only a gate has a question and answer to edit again.
            gs_.GateText = cell.Tag == CodePasswordGate ? cell.ToolTipText : std::string();
            PaintAt(shift, row, column);
            view_.EditGateText();
            cell.ToolTipText = gs_.GateText;
            return;
        }
        // Painting another item over a gate drops its question, so the question cannot reappear
        // under a different item.
        if (cell.Tag == CodePasswordGate)
            cell.ToolTipText.clear();
        PaintAt(shift, row, column);
    });
}

void Editor::PaintAt(int shift, int row, int column)
{
    // A plain click, or any gate or technician, paints one cell and becomes the anchor. Shift with
    // a pending anchor fills the rectangle from the anchor to the clicked cell, then clears the
    // anchor, so the next Shift-click starts afresh.
    const bool single = gs_.CurrentItem == IndexPasswordGate || gs_.CurrentItem == IndexTechnician ||
                        gs_.FillAnchorRow == 0 || shift != ShiftKey;
    if (single) {
        SetCell(gs_, window_, row, column, gs_.CurrentItem);
        gs_.FillAnchorRow = static_cast<std::int16_t>(row);
        gs_.FillAnchorCol = static_cast<std::int16_t>(column);
        return;
    }
    // Both loops step toward the anchor and stop after painting its row or column, so the
    // rectangle includes both corners. Anchor (2,3) and click (4,1) give rowStep -1 and columnStep
    // +1, painting rows 4, 3, 2 by columns 1, 2, 3, which is 9 cells. When the click shares the
    // anchor's row, the row loop stops after one pass whatever its step.
    const int rowStep = row < gs_.FillAnchorRow ? 1 : -1;
    const int columnStep = column < gs_.FillAnchorCol ? 1 : -1;
    for (int r = row;; r += rowStep) {
        for (int c = column;; c += columnStep) {
            SetCell(gs_, window_, r, c, gs_.CurrentItem);
            if (c == gs_.FillAnchorCol)
                break;
        }
        if (r == gs_.FillAnchorRow)
            break;
    }
    gs_.FillAnchorRow = 0;
    gs_.FillAnchorCol = 0;
}

// Counts technician cells by their item index. Exactly one passes. Zero, or two and more, shows
// the message (when a platform exists) and fails.
bool Editor::ValidateBoard()
{
    int technicians = 0;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            if (ItemIndex(window_.At(row, column).Tag) == IndexTechnician)
                ++technicians;
    if (technicians == 1)
        return true;
    if (gs_.platform)
        gs_.platform->MessageBox(Say(TechnicianMessage), Say(EditorBoxCaption), MessageIcon::Information,
                                 MessageButtons::Ok);
    return false;
}

void Editor::New()
{
    if (!Ask(gs_, ClearQuestion, MessageIcon::Question))
        return;
    // Clearing is recorded, so a confirmed New can still be undone.
    Recorded([this] { Clear(); });
}

void Editor::Clear()
{
    const Cell& openSpace = window_.Prototype(IndexOpenSpace);
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            Cell& cell = window_.At(row, column);
            CopyCellLook(gs_, window_.Kind(), cell, openSpace);
            // A gate's old question must not come back when a gate is
            // painted on the cleared field.
            cell.ToolTipText.clear();
        }
    // The level number is reset along with the cells, then ResetEditor clears the level's texts,
    // plain caption and selection.
    window_.NotifyBoardChanged();
    gs_.LevelNumber = 0;
    ApplyGridIfOn(gs_, window_);
    ResetEditor();
}

void Editor::Shift(ShiftDirection direction)
{
    Recorded([this, direction] { ShiftBoard(direction); });
}

void Editor::ShiftBoard(ShiftDirection direction)
{
    // Open space coming in at the edge carries no text: a gate painted there
    // later must start with empty fields.
    Cell openSpace = window_.Prototype(IndexOpenSpace);
    openSpace.ToolTipText.clear();

    // The source cell is copied by value before its destination is written. Each loop runs in the
    // direction that reads a source before any other step overwrites it. Up, for example, walks
    // rows upward from 1 while reading row + 1.
    const auto take = [this, &openSpace](int row, int column, int sourceRow, int sourceColumn) {
        const bool inside =
            sourceRow >= 1 && sourceRow <= BoardRows && sourceColumn >= 1 && sourceColumn <= BoardColumns;
        const Cell source = inside ? window_.At(sourceRow, sourceColumn) : openSpace;
        // The flag is set anew before every copy and switched off once all copies are done, so
        // that a gate's text can travel with the copy of its cell during the shift.
        gs_.CopyToolTipOnce = true;
        CopyCellLook(gs_, window_.Kind(), window_.At(row, column), source);
    };
    switch (direction) {
    case ShiftDirection::Up:
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column)
                take(row, column, row + 1, column);
        break;
    case ShiftDirection::Down:
        for (int row = BoardRows; row >= 1; --row)
            for (int column = 1; column <= BoardColumns; ++column)
                take(row, column, row - 1, column);
        break;
    case ShiftDirection::Right:
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = BoardColumns; column >= 1; --column)
                take(row, column, row, column - 1);
        break;
    case ShiftDirection::Left:
        for (int row = 1; row <= BoardRows; ++row)
            for (int column = 1; column <= BoardColumns; ++column)
                take(row, column, row, column + 1);
        break;
    }
    gs_.CopyToolTipOnce = false;
    window_.NotifyBoardChanged();
    ApplyGridIfOn(gs_, window_);

    // The stored technician position moves with the board. If it is pushed off the edge, row and
    // column become 0, the same "not placed" value that Save tests before showing the titled
    // caption.
    if (gs_.PlayerRow > 0) {
        int row = gs_.PlayerRow;
        int column = gs_.PlayerCol;
        switch (direction) {
        case ShiftDirection::Up: --row; break;
        case ShiftDirection::Down: ++row; break;
        case ShiftDirection::Left: --column; break;
        case ShiftDirection::Right: ++column; break;
        }
        const bool onBoard = row >= 1 && row <= BoardRows && column >= 1 && column <= BoardColumns;
        gs_.PlayerRow = static_cast<std::int16_t>(onBoard ? row : 0);
        gs_.PlayerCol = static_cast<std::int16_t>(onBoard ? column : 0);
    }
    gs_.LevelModified = true;
}

void Editor::Grid()
{
    // Toggles between 0 and 1 and repaints. This goes through no Recorded call, so it is never an
    // undo step.
    gs_.GridBorder = gs_.GridBorder == 0 ? 1 : 0;
    ApplyGrid(gs_, window_);
}

// Returns false when the user keeps unsaved changes or picks no file. It returns true even if the
// read failed, but only a successful read drops the history and the kept solution. The level
// number is taken from the chosen file's name.
bool Editor::Load()
{
    if (gs_.LevelModified && !Ask(gs_, LoadQuestion, MessageIcon::Exclamation))
        return false;
    const std::string chosen = view_.ChooseLevel();
    if (chosen.empty())
        return false;
    gs_.LevelFileName = chosen;
    gs_.LevelNumber = static_cast<std::int16_t>(LevelNumberOfFileName(chosen));
    const LevelRead read = ReadLevelFile(gs_, window_);
    ApplyGridIfOn(gs_, window_);
    // A level read starts a fresh history; the old check's answer belongs
    // to another board.
    if (read.Loaded()) {
        history_.Clear();
        solution_.clear();
    }
    ShowCaption(true);
    return true;
}

void Editor::Save()
{
    if (ValidateBoard()) {
        gs_.InfoDialogMode = 1;
        bool written = false;
        // The texts typed into the dialog are an edit, kept even when the
        // write does not happen.
        Recorded([&] {
            // Changes count as saved only once they are in the file: a
            // declined overwrite or a failed write keeps the Quit question.
            written = view_.ShowLevelInfo() && WriteLevelFile(gs_, window_, ".lev", "ne", false);
            if (written)
                gs_.LevelModified = false;
        });
        if (written) {
            // History is dropped only after a successful write. The recording offer comes next,
            // while solution_ still belongs to this board.
            history_.Clear();
            OfferRecording();
            view_.LevelSaved();
        }
    }
    if (gs_.PlayerRow > 0)
        ShowCaption(true);
}

void Editor::Info()
{
    gs_.InfoDialogMode = 0;
    // The texts typed into the dialog become one undo step, or nothing at all if none changed.
    Recorded([this] { view_.ShowLevelInfo(); });
    ShowCaption(true);
}

void Editor::Help()
{
    view_.ShowHelp();
}

void Editor::Quit()
{
    if (gs_.LevelModified && !Ask(gs_, QuitQuestion, MessageIcon::Exclamation))
        return;
    quitConfirmed_ = true;
    view_.CloseWindow();
}

bool Editor::MayClose()
{
    // The close box asks Quit's question: Yes always throws the changes away.
    return quitConfirmed_ || !gs_.LevelModified || Ask(gs_, QuitQuestion, MessageIcon::Exclamation);
}

void Editor::Undo()
{
    // With nothing to take back, the editor beeps and leaves the caption as it is.
    if (!history_.Undo(gs_, window_)) {
        Beep(gs_);
        return;
    }
    ShowCaption(captionShowsTitle_);
}

void Editor::Redo()
{
    if (!history_.Redo(gs_, window_)) {
        Beep(gs_);
        return;
    }
    ShowCaption(captionShowsTitle_);
}

// On an invalid board, level is left untouched and false is returned.
bool Editor::EditedLevelForPlay(LevelFileContent& level)
{
    if (!ValidateBoard())
        return false;
    level = EditedLevel(gs_, window_);
    return true;
}

// The paste is one undo step. The kept solution is dropped because it belongs to the board that
// was replaced.
void Editor::PasteLevel(const LevelFileContent& level)
{
    Recorded([&] {
        // Placed as a read places it, but the editor's level is now changed.
        PlaceLevel(gs_, window_, level);
        gs_.LevelModified = true;
    });
    ApplyGridIfOn(gs_, window_);
    solution_.clear();
    ShowCaption(true);
}

void Editor::KeepSolution(const std::string& keys)
{
    solution_ = keys;
    // The start position is kept alongside the keys. OfferRecording compares it with the saved
    // board to tell whether the keys still fit.
    solutionStart_ = LevelStartPosition(gs_, EditedLevel(gs_, window_));
}

void Editor::OfferRecording()
{
    if (solution_.empty())
        return;
    // Only a solution of the board just saved: an edit since the check makes
    // it a solution of another level.
    if (solutionStart_ != LevelStartPosition(gs_, EditedLevel(gs_, window_)))
        return;
    if (!Ask(gs_, RecordingQuestion, MessageIcon::Question))
        return;
    // The recording is named from the level number with the .rec extension and written into the
    // level folder. A failed write is reported by name together with the reason.
    const std::string name = LevelFileNameFor(gs_.LevelNumber, ".rec");
    const FileWrite written =
        ReplaceFileSafely(LevelFolderPath(gs_) + name, RecordingFileBytes(gs_.LevelTitle, solution_));
    if (written != FileWrite::Ok)
        ShowMessage(gs_, FileWriteMessage(name, written));
}

} // namespace kelvory
