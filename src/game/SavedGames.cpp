// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the position of a level to its saved game, and restoring it.
#include "game/Game.h"

#include <algorithm>

#include "board/LevelFile.h"
#include "shell/Helpers.h"
#include "shell/SmallText.h"

namespace kelvory {

std::string Game::SavedStateLine() const
{
    return std::string(gs_.Carrying ? "y" : "n") + gs_.Facing + std::to_string(Moves);
}

void Game::SaveGame()
{
    if (LevelState != LevelStatus::Playing) {
        Beep(gs_);
        return;
    }
    if (!WriteLevelFile(gs_, window_, ".sav", SavedStateLine(), true)) {
        view_.ShowNotice(Notice::NotSaved);
        return;
    }
    // The file has no room for the help; the window remembers it.
    const std::string saved = LevelFolderPath(gs_) + LevelFileNameFor(gs_.LevelNumber, ".sav");
    WriteSavedHistory(saved);
    if (assisted_)
        assistedSaves_.insert(saved);
    else
        assistedSaves_.erase(saved);
    view_.ShowNotice(Notice::Saved);
}

void Game::RestoreGame()
{
    SetRecording(false);
    gs_.LevelFileName = LevelFileNameFor(gs_.LevelNumber, ".sav");
    LoadSavedGame();
}

LevelRead Game::LoadSavedGame()
{
    // What the player has been shown stays with the attempt, and a game
    // saved with help brings it along.
    const bool helped = assisted_ || assistedSaves_.count(LevelFolderPath(gs_) + gs_.LevelFileName) > 0;
    const LevelRead read = LoadLevelIntoWindow();
    if (read.Loaded() && helped)
        MarkAssisted();
    if (!read.Loaded()) {
        Beep(gs_);
        view_.ShowNotice(Notice::NothingToRestore);
    } else {
        StartLevel();
        ResetTurnState();
        const std::string& state = gs_.LevelStateLine;
        gs_.Carrying = state[0] == 'y';
        FaceDirection(state.substr(1, 1));
        // The reader lets only digits through after the first two characters.
        Moves = static_cast<std::int16_t>(std::min(ParseDigits(state.substr(2)).value_or(0), 32767));
        gs_.LevelTouched = true;
        view_.ShowNotice(Notice::Restored);
    }
    CheckLevelStatus(true);
    // The saved game continues the history that led to it, when it has one.
    if (read.Loaded())
        playedKeys_ = ReadSavedHistory(LevelFolderPath(gs_) + gs_.LevelFileName);
    return read;
}

} // namespace kelvory
