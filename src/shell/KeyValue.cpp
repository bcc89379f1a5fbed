// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyValue.h"

#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "shell/Settings.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// The spelling each setting is read under.
const char* const SettingNames[] = {"UndoNumber", "PickUpOrDropKey", "HotLine",
                                    "Passwords",  "EditorPasswords", "SaveLockOption"};

} // namespace

bool IsAcceptedKeyName(const std::string& name)
{
    const std::string probe = "/" + UpperCase(Trim(name)) + "/";
    return std::string(AcceptedKeyNames).find(probe) != std::string::npos;
}

std::string StoredKeyName(const std::string& name)
{
    const std::string upper = UpperCase(name);
    for (const char* setting : SettingNames)
        if (UpperCase(setting) == upper)
            return setting;
    // Names joined with their slash pass the check; they are kept as typed.
    return name;
}

bool StoreKeyValue(GameState& gs, const std::string& name, const std::string& value)
{
    const std::string key = Trim(name);
    if (!IsAcceptedKeyName(key)) {
        ShowMessage(gs, Say(KELVORY_TEXT("Settings", "Key not recognized.")));
        return false;
    }
    WriteSetting(gs, gs.SettingsSection, StoredKeyName(key), Trim(value));
    return true;
}

} // namespace kelvory
