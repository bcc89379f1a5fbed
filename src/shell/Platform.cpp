// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Platform.h"

namespace kelvory {

void Platform::Pause(double seconds)
{
    seconds = ScaledPause(seconds, options_.falling);
    if (seconds <= 0)
        return;
    ShowPaintedChanges();
    const double start = SecondsSinceMidnight();
    for (;;) {
        double elapsed = SecondsSinceMidnight() - start;
        // The clock restarts at midnight; a wait across it still ends on time.
        if (elapsed < 0)
            elapsed += 86400.0;
        if (elapsed >= seconds)
            return;
        const double left = seconds - elapsed;
        Doze(left < 0.005 ? left : 0.005);
    }
}

} // namespace kelvory
