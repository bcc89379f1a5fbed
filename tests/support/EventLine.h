// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One readable line per platform event, as the rule and window tests
// compare them.
#pragma once

#include <string>

#include "shell/ScriptedPlatform.h"

namespace kelvory::test {

// "beep", "pause 0.04", "sound NAME", "message CAPTION: TEXT" (with
// " -> ANSWER" when withAnswer), "input CAPTION: PROMPT -> ANSWER",
// "congratulations".
std::string EventLine(const PlatformEvent& event, bool withAnswer = false);

} // namespace kelvory::test
