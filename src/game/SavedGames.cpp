// Saving the position of a level to its saved game, and restoring it.
#include "game/Game.h"

#include "board/LevelFile.h"
#include "shell/Helpers.h"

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
    if (WriteLevelFile(gs_, window_, ".sav", SavedStateLine(), true))
        view_.ShowNotice(Notice::Saved);
    else
        view_.ShowNotice(Notice::NotSaved);
}

void Game::RestoreGame()
{
    SetRecording(false);
    gs_.LevelFileName = LevelFileNameFor(gs_.LevelNumber, ".sav");
    LoadSavedGame();
}

LevelRead Game::LoadSavedGame()
{
    const LevelRead read = LoadLevelIntoWindow();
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
        long moves = 0;
        for (std::size_t i = 2; i < state.size() && moves < 32767; ++i)
            moves = moves * 10 + (state[i] - '0');
        Moves = static_cast<std::int16_t>(moves > 32767 ? 32767 : moves);
        gs_.LevelTouched = true;
        view_.ShowNotice(Notice::Restored);
    }
    CheckLevelStatus(true);
    return read;
}

} // namespace kelvory
