// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's model: palette selection, painting, the board check and
// the commands of the editor's buttons, on the editor's board window. The Qt
// window frmEditor turns clicks into these calls; tests drive them directly.
#pragma once

#include <cstdint>
#include <string>

#include "board/BoardWindow.h"
#include "board/LevelFileFormat.h"
#include "editor/EditHistory.h"
#include "editor/EditorView.h"
#include "shell/GameStateFwd.h"
#include "shell/Keys.h"
#include "solver/Position.h"
#include "shell/Wording.h"

namespace kelvory {

enum class ShiftDirection { Up, Down, Left, Right };

// The cell under a point of the board in pixels at the normal size (32 per
// cell, rows and columns from 1); false beyond the 20 x 15 cells.
bool EditorCellAt(double x, double y, int& row, int& column);

// The status bar's text for a palette item.
std::string SelectionText(const BoardWindow& window, int index);

// "Kelvory Editor", or "Kelvory Editor - " + title.
std::string EditorCaption();
std::string EditorCaption(const std::string& title);

inline constexpr CoreText EditorBoxCaption = KELVORY_TEXT("Editor", "Kelvory Editor");
inline constexpr CoreText ClearQuestion = KELVORY_TEXT("Editor", "Are you sure you want to clear the playing field?");
inline constexpr CoreText LoadQuestion =
    KELVORY_TEXT("Editor", "Are you sure you want to load a new level\rwithout saving changes to the current level?");
inline constexpr CoreText QuitQuestion =
    KELVORY_TEXT("Editor", "Are you sure you want to quit without saving changes?");
inline constexpr CoreText RecordingQuestion =
    KELVORY_TEXT("Editor", "Save the solution found by the last check as this level's recording?");
inline constexpr CoreText TechnicianMessage =
    KELVORY_TEXT("Editor", "You must have 1 (and only 1) computer technician on the board.");

class Editor {
public:
    // The window's load: the editor's board becomes the active one, 300 open
    // cells, empty level information, OpenSpace selected.
    Editor(GameState& gs, EditorView& view);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    BoardWindow& Window() { return window_; }
    GameState& State() { return gs_; }

    void SelectItem(int index);
    void ResetEditor();
    // A mouse button pressed on the board at (x, y), normal-size pixels,
    // with the shift state of shell/Keys.h.
    void ClickBoard(int shift, double x, double y);
    void PaintAt(int shift, int row, int column);
    bool ValidateBoard();

    // The buttons.
    void New();
    void Shift(ShiftDirection direction);
    void Grid();
    bool Load();
    void Save();
    void Info();
    void Help();
    void Quit();

    // The window is going away (Quit or its close box).
    void Unload();

    // The window is asked to close. True at once after Quit's question or
    // without unsaved changes; otherwise Quit's question is asked, and Yes
    // closes without saving, as it does for Quit.
    bool MayClose();

    // Undo and redo of the edits; a beep when there is nothing to take.
    void Undo();
    void Redo();

    // Test-play and the check: the level being edited as its file would
    // hold it. False (with the board check's message) when the board has not
    // exactly one technician.
    bool EditedLevelForPlay(LevelFileContent& level);
    // A level pasted as text becomes the board being edited, with its title,
    // author, hint, skill and gate texts: one step of the history, unsaved.
    void PasteLevel(const LevelFileContent& level);
    // The check found keys that solve the board as it is now: a later save
    // of this same board offers them as the level's recording.
    void KeepSolution(const std::string& keys);
    const std::string& KeptSolution() const { return solution_; }

private:
    // Runs an edit as one step of the history.
    template <class Edit>
    void Recorded(Edit&& edit);
    void ShowCaption(bool withTitle);
    void Clear();
    void ShiftBoard(ShiftDirection direction);
    void OfferRecording();

    GameState& gs_;
    EditorView& view_;
    BoardWindow window_;
    EditHistory history_;
    bool captionShowsTitle_ = false;
    bool quitConfirmed_ = false;
    std::string solution_;
    Position solutionStart_;
};

} // namespace kelvory
