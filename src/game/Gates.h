// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A password gate's text: its question and answer joined by "//". The game's
// gates, the solver's search and the editor's dialog all read it here.
#pragma once

#include <string>
#include <string_view>

namespace kelvory {

inline constexpr std::string_view GateSeparator = "//";

// The first "//" separates, so an answer may hold "//" itself; a text
// without one is all question. A gate with an answer asks for it; without
// one its question is a message to read, and a gate with neither passes in
// silence.
struct GateQandA {
    std::string question;
    std::string answer;
    bool operator==(const GateQandA&) const = default;
};

GateQandA ParseGateText(const std::string& text);

} // namespace kelvory
