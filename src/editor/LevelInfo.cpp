// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/LevelInfo.h"

#include <algorithm>

#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "shell/Settings.h"

namespace kelvory {

LevelInfoForm OpenLevelInfo(GameState& gs)
{
    LevelInfoForm form;
    form.title = gs.LevelTitle;
    form.author = gs.LevelAuthor;
    form.hint = gs.LevelHint;
    // Only mode 1 opens the form in save mode.
    form.saveMode = gs.InfoDialogMode == 1;
    // The number is written into gs before any Okay: one past NextFreeLevelNumber, held at 9999.
    // For example, 41 gives 42, and 9999 stays 9999.
    if (gs.LevelNumber < LowestLevelNumber)
        gs.LevelNumber = static_cast<std::int16_t>(std::min(NextFreeLevelNumber(gs) + 1, HighestLevelNumber));
    // Only the form's copy is clamped. A stored number outside 1 to 9999 stays in gs until Okay.
    form.number = std::clamp<int>(gs.LevelNumber, LowestLevelNumber, HighestLevelNumber);
    form.skill = std::clamp<int>(gs.SkillLevel, 0, 3);
    form.folders = ListLevelFolders(gs);
    form.lockVisible = gs.SaveLockOption;
    // The lock box opens unticked each time, so a lock is set only by ticking it in this opening.
    form.lockTicked = false;
    return form;
}

void ChooseInfoFolder(GameState& gs, LevelInfoForm& form, int index)
{
    if (index < 0 || index >= static_cast<int>(form.folders.names.size()))
        return;
    form.folders.selected = index;
    gs.LevelFolder = form.folders.names[static_cast<std::size_t>(index)];
    SaveLevelFolder(gs);
}

void AcceptLevelInfo(GameState& gs, const LevelInfoForm& form)
{
    gs.LevelTitle = Trim(form.title);
    gs.LevelAuthor = Trim(form.author);
    gs.LevelHint = Trim(form.hint);
    // An empty folder list (the level folder is missing) names no folder:
    // the current one stays rather than becoming an empty name.
    const int folder = form.folders.selected;
    if (folder >= 0 && folder < static_cast<int>(form.folders.names.size())) {
        const std::string& name = form.folders.names[static_cast<std::size_t>(folder)];
        // An unchanged name skips the needless save, and a name IsPlainFolderName refuses leaves
        // the current folder in place.
        if (name != gs.LevelFolder && IsPlainFolderName(name)) {
            gs.LevelFolder = name;
            SaveLevelFolder(gs);
        }
    }
    // Okay leaves mode 1 whatever the dialog opened in, so the next OpenLevelInfo opens in save
    // mode.
    gs.InfoDialogMode = 1;
    gs.SkillLevel = static_cast<std::int16_t>(std::clamp(form.skill, 0, 3));
    gs.LevelNumber = static_cast<std::int16_t>(std::clamp(form.number, LowestLevelNumber, HighestLevelNumber));
    // Without a visible, ticked box the level is unlocked.
    gs.LevelLocked = form.lockVisible && form.lockTicked;
}

void CancelLevelInfo(GameState& gs)
{
    gs.InfoDialogMode = -1;
}

} // namespace kelvory
