// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Settings.h"

#include <algorithm>
#include <cctype>

#include "shell/GameState.h"
#include "shell/Platform.h"

namespace kelvory {

// The application, section and key are joined with newlines and then uppercased as a whole, so
// every part compares without regard to case. For example, ("Kelvory", "Main", "GameFolder")
// becomes "KELVORY\nMAIN\nGAMEFOLDER".
std::string MemorySettingsStore::Address(const std::string& application, const std::string& section,
                                         const std::string& key)
{
    std::string address = application + '\n' + section + '\n' + key;
    std::transform(address.begin(), address.end(), address.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return address;
}

std::string MemorySettingsStore::Read(const std::string& application, const std::string& section,
                                      const std::string& key)
{
    auto it = values_.find(Address(application, section, key));
    // A key that was never written reads as an empty string.
    return it == values_.end() ? std::string() : it->second;
}

void MemorySettingsStore::Write(const std::string& application, const std::string& section,
                                const std::string& key, const std::string& value)
{
    values_[Address(application, section, key)] = value;
}

std::string Trim(const std::string& text)
{
    // Only spaces are removed, not tabs. A text of spaces alone gives an empty string. For
    // example, "  ab " has its first and last non-spaces at 2 and 3, so it gives "ab".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string UpperCase(const std::string& text)
{
    std::string upper = text;
    // ASCII letters only: Windows-1252 letters above 127 keep their case here.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string ReadSetting(GameState& gs, const std::string& key)
{
    // Without a settings store every setting reads as empty. Values are always read from the
    // game's own section and trimmed.
    if (!gs.settings)
        return {};
    return Trim(gs.settings->Read(SettingsApplication, gs.SettingsSection, key));
}

std::string ReadSettingUpper(GameState& gs, const std::string& key)
{
    return UpperCase(ReadSetting(gs, key));
}

void WriteSetting(GameState& gs, const std::string& section, const std::string& key,
                  const std::string& value)
{
    // Unlike ReadSetting, the caller names the section. Without a store the write is dropped.
    if (gs.settings)
        gs.settings->Write(SettingsApplication, section, key, value);
}

std::string FolderKey(const GameState& gs)
{
    // The editor and every other run mode remember their level folders under separate keys.
    return gs.RunMode == RunModeEditor ? "EditFolder" : "GameFolder";
}

void SaveLevelFolder(GameState& gs)
{
    WriteSetting(gs, gs.SettingsSection, FolderKey(gs), gs.LevelFolder);
}

} // namespace kelvory
