// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessGame.h"

#include "shell/Helpers.h"
#include "shell/Keys.h"
#include "shell/Startup.h"
#include "shell/TextEncoding.h"

namespace kelvory::cli {

namespace {

// Play Game's start-up on the file's own folder, before the window loads.
void Prepare(GameState& gs, ScriptedPlatform& platform, MemorySettingsStore& settings,
             const std::filesystem::path& levelFolder, const HeadlessGame::Settings& values)
{
    platform.programFolder = levelFolder.parent_path().string();
    gs.settings = &settings;
    IntroLoad(gs);
    for (const auto& [key, value] : values)
        settings.Write(SettingsApplication, gs.SettingsSection, key, value);
    // The file's own folder is the level folder, whatever the settings say.
    const std::string folderName = levelFolder.filename().string();
    settings.Write(SettingsApplication, gs.SettingsSection, "GameFolder", folderName);
    gs.RunMode = RunModeGame;
    GlobalInit(gs);
    gs.LevelFolder = folderName;
}

} // namespace

HeadlessGame::HeadlessGame(const std::filesystem::path& levelFolder, const Settings& values)
    : StandaloneGame({},
                     [&](GameState& state, ScriptedPlatform& on, MemorySettingsStore& store) {
                         Prepare(state, on, store, levelFolder, values);
                     }),
      folder_(levelFolder)
{
    game.StayOnCompletedLevel = true;
    platform.events.clear();
}

bool HeadlessGame::Load(const std::string& fileName, std::string& why)
{
    // The game reaches its level folder by name below the program folder;
    // a name it cannot use (a colon, a backslash, blanks at either end, no
    // name at all) would lead it to another folder's file of that name.
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error)) {
        why = "cannot load " + fileName + ": there is no folder " + folder_.string();
        return false;
    }
    if (!std::filesystem::equivalent(LevelFolderPath(gs), folder_, error)) {
        why = "the folder " + folder_.string() +
              " cannot be used as a level folder: its name must be a plain folder name"
              " (no ':' or '\\', no blank at either end)";
        return false;
    }
    gs.LevelFileName = fileName;
    const LevelRead read =
        std::filesystem::path(fileName).extension() == ".sav" ? game.LoadSavedGame() : game.LoadLevelFile();
    if (read.Loaded())
        return true;
    why = read.problem.empty() ? "cannot load " + fileName : Cp1252ToUtf8(read.problem);
    return false;
}

bool HeadlessGame::IsKeyLetter(char key)
{
    return Game::KeyCodeOfLetter(key) != KeyNone || key == 'u' || key == 'R';
}

void HeadlessGame::Press(char key)
{
    if (key == 'u')
        game.KeyPress('u');
    else if (key == 'R')
        game.KeyDown(KeyR, ShiftKey | CtrlKey);
    else
        game.KeyDown(Game::KeyCodeOfLetter(key), 0);
}

} // namespace kelvory::cli
