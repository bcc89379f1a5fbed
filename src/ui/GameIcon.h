// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon every window of the game shows.
#pragma once

#include <QIcon>

namespace kelvory {

// The desktop's icon theme first, so that a theme may restyle it; the SVG
// built into the program when the theme has none (a build, or an install
// without the icon files).
QIcon GameIcon();

} // namespace kelvory
