// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level-information dialog without its window: what it shows when it
// opens and what its Okay/Save and Cancel store.
#pragma once

#include <string>

#include "board/LevelFolders.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

constexpr int LowestLevelNumber = 1;
constexpr int HighestLevelNumber = 9999;

struct LevelInfoForm {
    bool saveMode = false;   // the spin control shows, the button reads "&Save"
    std::string title;
    std::string author;
    std::string hint;
    int number = 1;          // the spin control's value
    int skill = 0;           // position in the skill list
    FolderList folders;      // the folder list; selected is what Okay takes
    bool lockVisible = false;
    bool lockTicked = false;
};

// The dialog's loading: fields from GameState. A level without a number is
// given the first free one at once, even if the dialog is then cancelled.
LevelInfoForm OpenLevelInfo(GameState& gs);
// A folder picked in the folder list: current and stored at once (Cancel
// keeps it). Positions outside the list are ignored.
void ChooseInfoFolder(GameState& gs, LevelInfoForm& form, int index);
// Okay/Save: the fields trimmed and stored, InfoDialogMode 1.
void AcceptLevelInfo(GameState& gs, const LevelInfoForm& form);
// Cancel: nothing stored, InfoDialogMode -1.
void CancelLevelInfo(GameState& gs);

} // namespace kelvory
