// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden settings dialog's core: which names it accepts and how it
// stores them. Kept free of Qt so that it is tested without a display.
#pragma once

#include <string>

#include "shell/GameStateFwd.h"

namespace kelvory {

// The names the dialog accepts, as they are compared: upper case, each
// between slashes.
inline const char* const AcceptedKeyNames = "/UNDONUMBER/PICKUPORDROPKEY/HOTLINE/PASSWORDS/EDITORPASSWORDS/SAVELOCKOPTION/";

// True when "/" + the trimmed name in upper case + "/" occurs in the list.
bool IsAcceptedKeyName(const std::string& name);

// The key a trimmed, accepted name is stored under: the settings' own
// spelling when the name is one of them in any letter case, else the name.
std::string StoredKeyName(const std::string& name);

// Okay in the dialog: name and value are trimmed; an unknown name shows
// "Key not recognized." and stores nothing (false); otherwise the value is
// written under the name in the settings section (true).
bool StoreKeyValue(GameState& gs, const std::string& name, const std::string& value);

} // namespace kelvory
