// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SavedHistory.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "board/LevelFile.h"
#include "game/ScriptedGameView.h"
#include "game/StandaloneGame.h"
#include "shell/Helpers.h"
#include "shell/SafeFile.h"
#include "shell/ScriptedPlatform.h"

namespace kelvory {

namespace {

const std::string HistoryHeader = "Kelvory keys played 1";
const std::string SavedGameExtension = ".sav";

} // namespace

std::string HistoryPathFor(const std::string& savedGamePath)
{
    std::string path = savedGamePath;
    if (path.size() >= SavedGameExtension.size() &&
        path.compare(path.size() - SavedGameExtension.size(), SavedGameExtension.size(), SavedGameExtension) == 0)
        path.resize(path.size() - SavedGameExtension.size());
    return path + ".keys";
}

std::string HistoryFileBytes(const std::string& keys)
{
    return HistoryHeader + "\n" + keys + "\n";
}

std::optional<std::string> ParseHistoryFile(const std::string& bytes)
{
    std::string text = bytes;
    // Lines may have come back with CR LF from an editor or another system.
    std::erase(text, '\r');
    if (text.compare(0, HistoryHeader.size() + 1, HistoryHeader + "\n") != 0)
        return std::nullopt;
    std::string keys = text.substr(HistoryHeader.size() + 1);
    if (!keys.empty() && keys.back() == '\n')
        keys.pop_back();
    for (char key : keys)
        if (Game::KeyCodeOfLetter(key) == KeyNone)
            return std::nullopt;
    return keys;
}

bool KeysLeadTo(const GameState& gs, const LevelFileContent& level, const std::string& keys,
                const Game::Checkpoint& position)
{
    GameState state = gs;
    // The quiet game reads and writes nothing of the player's.
    state.settings = nullptr;
    state.BestResultsFile.clear();
    state.RecordingOn = false;
    state.PlaybackPos = 0;
    StandaloneGame<ScriptedPlatform, ScriptedGameView> quiet(std::move(state));
    if (!quiet.game.PlayLevel(level))
        return false;
    for (char key : keys) {
        if (quiet.game.Status() != LevelStatus::Playing)
            return false;
        // Password gates pass: the player answered them on his way.
        quiet.gs.PlaybackActive = true;
        quiet.game.RunTurn(Game::KeyCodeOfLetter(key), 0);
    }
    if (quiet.game.Status() != LevelStatus::Playing)
        return false;
    const Game::Checkpoint reached = quiet.game.TakeCheckpoint();
    return reached.cells == position.cells && reached.state == position.state;
}

void Game::WriteSavedHistory(const std::string& savedGamePath)
{
    const std::string path = HistoryPathFor(savedGamePath);
    if (playedKeys_ && FileInPlace(ReplaceFileSafely(path, HistoryFileBytes(*playedKeys_))))
        return;
    // An earlier save's history does not lead to this one: tidied away, and
    // should that fail, the load finds it does not fit.
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
        std::filesystem::remove(path, error);
}

std::optional<std::string> Game::ReadSavedHistory(const std::string& savedGamePath) const
{
    std::string bytes;
    if (ReadRegularFile(HistoryPathFor(savedGamePath), bytes) != FileRead::Ok)
        return std::nullopt;
    std::optional<std::string> keys = ParseHistoryFile(bytes);
    if (!keys)
        return std::nullopt;
    // The level's start is its level file, as a restart reads it.
    std::string levelBytes, problem;
    LevelFileContent start;
    if (!ReadFileBytes(LevelFolderPath(gs_) + LevelFileNameFor(gs_.LevelNumber, ".lev"), levelBytes) ||
        !ParseLevelFile(levelBytes, start, problem))
        return std::nullopt;
    if (!KeysLeadTo(gs_, start, *keys, TakeCheckpoint()))
        return std::nullopt;
    return keys;
}

} // namespace kelvory
