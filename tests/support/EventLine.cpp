// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventLine.h"

#include <cstdio>

namespace kelvory::test {

// Builds the line from the fields each kind uses. A message shows its answer only when withAnswer
// is set; an input always shows it.
std::string EventLine(const PlatformEvent& event, bool withAnswer)
{
    switch (event.kind) {
    case PlatformEvent::Kind::Beep: return "beep";
    case PlatformEvent::Kind::Pause: {
        char text[32];
        // Two decimals make a 0.04-second pause read exactly "pause 0.04", the line GameSession
        // counts as an animation step.
        std::snprintf(text, sizeof text, "pause %.2f", event.seconds);
        return text;
    }
    case PlatformEvent::Kind::Sound: return "sound " + event.text;
    case PlatformEvent::Kind::Message:
        return "message " + event.caption + ": " + event.text + (withAnswer ? " -> " + event.answer : "");
    case PlatformEvent::Kind::Input: return "input " + event.caption + ": " + event.text + " -> " + event.answer;
    case PlatformEvent::Kind::Congratulations: return "congratulations";
    }
    // Reached only when kind holds a value outside the enumerators.
    return "?";
}

} // namespace kelvory::test
