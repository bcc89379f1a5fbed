// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtKeys.h"

#include <QKeyEvent>

#include "shell/Keys.h"

namespace kelvory {

int GameKeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return KeyLeftArrow;
    case Qt::Key_Up: return KeyUpArrow;
    case Qt::Key_Right: return KeyRightArrow;
    case Qt::Key_Down: return KeyDownArrow;
    case Qt::Key_Space: return KeySpaceBar;
    default: break;
    }
    // Letters and digits: Qt's key numbers are the capitals' codes.
    if ((event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) ||
        (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9))
        return event.key();
    return KeyNone;
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftKey : 0) + (modifiers & Qt::ControlModifier ? CtrlKey : 0) +
           (modifiers & Qt::AltModifier ? AltKey : 0);
}

} // namespace kelvory
