// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store of the platform (QSettings in its native
// format): application and organisation "Kelvory", one group per section.
#pragma once

#include "shell/Settings.h"

namespace kelvory {

class QtSettingsStore : public SettingsStore {
public:
    std::string Read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    void Write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;
};

} // namespace kelvory
