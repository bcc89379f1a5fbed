// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Startup.h"

#include <filesystem>
#include <system_error>

#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// The error_code overload turns a missing or unreadable path into false instead of throwing an
// exception.
bool FolderExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path), error);
}

// A subfolder name counts only when it is plain and the folder is there.
bool LevelSubfolderExists(GameState& gs, const std::string& name)
{
    // The name test runs first, so a name that isn't plain never reaches the filesystem.
    return IsPlainFolderName(name) && FolderExists(JoinPath(gs.platform->ProgramFolder()) + name);
}

} // namespace

void IntroLoad(GameState& gs)
{
    gs.SettingsSection = "Tarvenix";
    gs.NewLine = "\r\n";
}

void PrepareRunMode(GameState& gs, std::int16_t runMode)
{
    gs.FromIntro = true;
    gs.RunMode = runMode;
    // The run mode and the intro flag are set before GlobalInit reads the settings and possibly
    // asks for the level folder.
    GlobalInit(gs);
}

void GlobalInit(GameState& gs)
{
    gs.GridBorder = 0;
    gs.FrozenColour = RGB(0, 0, 128);
    gs.OpenSpaceColour = RGB(255, 224, 192);
    gs.UndoLimit = 10;
    gs.LevelFolder.clear();
    gs.PickUpKey = "X";
    gs.LevelModified = false;

    // The defaults above stand when a setting is absent or doesn't match. The undo limit rises
    // only for that exact upper-cased text, and the pick-up key changes only for a one-character
    // value.
    gs.LevelFolder = ReadSetting(gs, FolderKey(gs));
    if (ReadSettingUpper(gs, "UndoNumber") == "A GREAT STACK")
        gs.UndoLimit = 100;
    const std::string key = ReadSettingUpper(gs, "PickUpOrDropKey");
    if (key.size() == 1)
        gs.PickUpKey = key;
    gs.LastCompleted = ReadSetting(gs, "LastCompleted");

    // CheckLevelFolder may store the default name first, and the player is asked only if the named
    // subfolder still isn't found.
    if (!CheckLevelFolder(gs))
        AskLevelFolder(gs);

    // The English names are padded to twelve characters, the length of "Intermediate".
    gs.SkillNames = {Say(KELVORY_TEXT("Skill", "Beginner    ")), Say(KELVORY_TEXT("Skill", "Intermediate")),
                     Say(KELVORY_TEXT("Skill", "Advanced    ")), Say(KELVORY_TEXT("Skill", "Expert      "))};
    gs.SkillColours = {std::to_string(RGB(0, 128, 0)), std::to_string(RGB(0, 0, 255)),
                       std::to_string(RGB(255, 128, 0)), std::to_string(RGB(255, 0, 0))};
    gs.SkillFilterIndex = 999;

    gs.SaveLockOption = ReadSetting(gs, "SaveLockOption") == "On";
}

bool CheckLevelFolder(GameState& gs)
{
    // An empty name is replaced by the default and written back to the settings before the check,
    // so checking can change the stored settings.
    if (gs.LevelFolder.empty()) {
        gs.LevelFolder = DefaultLevelFolder;
        SaveLevelFolder(gs);
    }
    return LevelSubfolderExists(gs, gs.LevelFolder);
}

void AskLevelFolder(GameState& gs)
{
    // A stored name that could lead out of the program folder is never
    // offered or kept: it is replaced by the default.
    if (gs.LevelFolder.empty() || !IsPlainFolderName(Trim(gs.LevelFolder)))
        gs.LevelFolder = DefaultLevelFolder;
    const std::string prompt =
        Say(KELVORY_TEXT("Startup", "Game folder is: %1"), {gs.platform->ProgramFolder()}) + gs.NewLine + gs.NewLine +
        Say(KELVORY_TEXT("Startup", "Enter name of the subfolder containing game levels:")) + gs.NewLine +
        Say(KELVORY_TEXT("Startup", "e.g.  RivuRavu01"));
    for (;;) {
        const std::string answer = gs.platform->InputBox(prompt, ProductTitle(), gs.LevelFolder);
        // An empty answer leaves without saving and keeps whatever LevelFolder holds. Otherwise
        // the same prompt comes back after the message until an existing subfolder is named.
        if (answer.empty())
            return;
        if (LevelSubfolderExists(gs, Trim(answer))) {
            gs.LevelFolder = answer;
            SaveLevelFolder(gs);
            return;
        }
        gs.platform->MessageBox(Say(KELVORY_TEXT("Startup", "Specified Folder does not exist.")), ProductTitle(),
                                MessageIcon::Information,
                                MessageButtons::Ok);
    }
}

} // namespace kelvory
