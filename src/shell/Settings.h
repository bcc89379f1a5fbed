// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store and the readers every Part uses.
#pragma once

#include <map>
#include <string>

#include "shell/GameStateFwd.h"

namespace kelvory {

// String values by application, section and key; a key never written reads
// as empty.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Read(const std::string& application, const std::string& section,
                             const std::string& key) = 0;
    virtual void Write(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& value) = 0;
};

// Kept in memory only: tests and kelvory-cli never touch the user's store.
// Key names compare without regard to letter case, as the native store does.
class MemorySettingsStore : public SettingsStore {
public:
    std::string Read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    void Write(const std::string& application, const std::string& section,
               const std::string& key, const std::string& value) override;

private:
    static std::string Address(const std::string& application, const std::string& section,
                               const std::string& key);
    std::map<std::string, std::string> values_;
};

inline const char* const SettingsApplication = "Kelvory";

std::string Trim(const std::string& text);
std::string UpperCase(const std::string& text);

std::string ReadSetting(GameState& gs, const std::string& key);
std::string ReadSettingUpper(GameState& gs, const std::string& key);
void WriteSetting(GameState& gs, const std::string& section, const std::string& key,
                  const std::string& value);
std::string FolderKey(const GameState& gs);
void SaveLevelFolder(GameState& gs);

} // namespace kelvory
