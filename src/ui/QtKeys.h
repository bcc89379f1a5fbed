// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's keys and modifiers as the core knows them (shell/Keys.h), one way for
// every window.
#pragma once

#include <Qt>

class QKeyEvent;

namespace kelvory {

// The key code a key event gives the game: the arrows and the space bar by
// the table, letters and digits as their capitals' codes, KeyNone otherwise.
int GameKeyCode(const QKeyEvent& event);

// The shift state of the modifiers held with a key or a click.
int ShiftState(Qt::KeyboardModifiers modifiers);

} // namespace kelvory
