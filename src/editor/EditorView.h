// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's commands ask of the editor window. The Qt window shows
// real dialogs; core tests answer them from a script.
#pragma once

#include <string>

namespace kelvory {

class EditorView {
public:
    virtual ~EditorView() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // The questions-and-answers dialog, modal: edits GateText (Okay) or
    // leaves it alone (Cancel).
    virtual void EditGateText() = 0;
    // The level-information dialog, modal, in the mode InfoDialogMode names:
    // true when accepted. It also leaves InfoDialogMode 1 (accepted) or -1
    // (cancelled).
    virtual bool ShowLevelInfo() = 0;
    // The level-load dialog, modal: the chosen file's name (the dialog has
    // set LevelFileName too), empty when cancelled.
    virtual std::string ChooseLevel() = 0;
    virtual void ShowHelp() = 0;
    virtual void CloseWindow() = 0;
    // The level was written to its file: a window may say so briefly.
    virtual void LevelSaved() {}
};

} // namespace kelvory
