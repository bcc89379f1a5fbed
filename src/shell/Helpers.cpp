// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Helpers.h"

#include <filesystem>

#include "shell/GameState.h"
#include "shell/Platform.h"
#include "shell/Settings.h"

namespace kelvory {

namespace {
constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);
}

std::string ProductTitle() { return "Kelvory"; }

std::string LevelFilePrefix() { return "Kvry"; }

std::string JoinPath(const std::string& path)
{
    if (!path.empty() && (path.back() == Separator || path.back() == '/'))
        return path;
    return path + Separator;
}

bool IsPlainFolderName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find(':') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string LevelFolderPath(GameState& gs)
{
    // The start-up never leaves a name that could lead out of the program
    // folder; should one get here anyway, the default folder is used.
    // The name may be stored with the blanks it was typed with.
    const std::string name = Trim(gs.LevelFolder);
    const std::string folder = IsPlainFolderName(name) ? name : DefaultLevelFolder;
    return JoinPath(JoinPath(gs.platform ? gs.platform->ProgramFolder() : std::string(".")) + folder);
}

void ShowMessage(GameState& gs, const std::string& text)
{
    if (gs.platform)
        gs.platform->MessageBox(text, ProductTitle(), MessageIcon::None, MessageButtons::Ok);
}

void PlaySoundFile(GameState& gs, const std::string& name)
{
    if (!gs.platform)
        return;
    if (name.find(':') != std::string::npos)
        gs.platform->PlayWave(name, name);
    else
        gs.platform->PlayWave(name, JoinPath(gs.platform->ProgramFolder()) + name);
}

void Beep(GameState& gs)
{
    if (gs.platform)
        gs.platform->Beep();
}

void Pause(GameState& gs, double seconds)
{
    if (gs.platform)
        gs.platform->Pause(seconds);
}

} // namespace kelvory
