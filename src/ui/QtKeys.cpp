// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtKeys.h"

#include <QKeyEvent>
#include <array>

#include "shell/Keys.h"
#include "ui/QtText.h"

namespace kelvory {

namespace {

// The rows of letters and digits by their scan codes: X11 and Wayland give
// the kernel's key numbers plus 8, and the kernel numbers the US keyboard's
// rows from its left end.
struct PlaceRow {
    quint32 first;
    const char* keys;
};
constexpr std::array<PlaceRow, 4> PlaceRows = {{
    {10, "1234567890"}, // KEY_1 = 2
    {24, "QWERTYUIOP"}, // KEY_Q = 16
    {38, "ASDFGHJKL"},  // KEY_A = 30
    {52, "ZXCVBNM"},    // KEY_Z = 44
}};

} // namespace

int KeyAtPlace(quint32 nativeScanCode)
{
    for (const PlaceRow& row : PlaceRows) {
        const std::string_view keys(row.keys);
        if (nativeScanCode >= row.first && nativeScanCode < row.first + keys.size())
            return keys[nativeScanCode - row.first];
    }
    return KeyNone;
}

KeyChord PressedChord(const QKeyEvent& event)
{
    const int shift = ShiftState(event.modifiers());
    switch (event.key()) {
    case Qt::Key_Left: return {KeyLeftArrow, shift};
    case Qt::Key_Up: return {KeyUpArrow, shift};
    case Qt::Key_Right: return {KeyRightArrow, shift};
    case Qt::Key_Down: return {KeyDownArrow, shift};
    case Qt::Key_Space: return {KeySpaceBar, shift};
    case Qt::Key_Backspace: return {KeyBackspace, shift};
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return {KeyTab, shift};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {KeyEnter, shift};
    case Qt::Key_Escape: return {KeyEscape, shift};
    case Qt::Key_PageUp: return {KeyPageUp, shift};
    case Qt::Key_PageDown: return {KeyPageDown, shift};
    case Qt::Key_End: return {KeyEnd, shift};
    case Qt::Key_Home: return {KeyHome, shift};
    case Qt::Key_Insert: return {KeyInsert, shift};
    case Qt::Key_Delete: return {KeyDelete, shift};
    // Signs go by what the layout types: a "+" is a plus wherever it sits.
    case Qt::Key_Plus:
    case Qt::Key_Equal: return {KeyPlus, shift};
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return {KeyMinus, shift};
    case Qt::Key_Comma: return {KeyComma, shift};
    case Qt::Key_Period: return {KeyPeriod, shift};
    case Qt::Key_Slash:
    case Qt::Key_Question: return {KeySlash, shift};
    default: break;
    }
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12)
        return {KeyF1 + (event.key() - Qt::Key_F1), shift};
    // The keypad's digits are no letters' places.
    if (!(event.modifiers() & Qt::KeypadModifier))
        if (const int placed = KeyAtPlace(event.nativeScanCode()); placed != KeyNone)
            return {placed, shift};
    // Letters and digits: Qt's key numbers are the capitals' codes.
    if ((event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) ||
        (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9))
        return {event.key(), shift};
    return {KeyNone, shift};
}

int RulesKeyCode(int key)
{
    const bool known = key == KeyLeftArrow || key == KeyUpArrow || key == KeyRightArrow || key == KeyDownArrow ||
                       key == KeySpaceBar || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    return known ? key : KeyNone;
}

int GameKeyCode(const QKeyEvent& event)
{
    return RulesKeyCode(PressedChord(event).key);
}

int CommandCharacter(const QKeyEvent& event)
{
    // With Ctrl or Alt held a letter types a control character, which no
    // command takes (Ctrl+Shift+R must not also restart the level).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QString text = event.text();
    if (text.size() != 1 || text[0] < QChar(' '))
        return 0;
    // A letter of any script, or a plain character typed without AltGr,
    // stands for the letter at its key's place.
    const bool altGr = event.modifiers() & Qt::GroupSwitchModifier;
    const bool letterPlace = text[0].isLetter() || (text[0].unicode() < 0x80 && !altGr);
    if (const int placed = KeyAtPlace(event.nativeScanCode());
        placed >= 'A' && placed <= 'Z' && letterPlace && !(event.modifiers() & Qt::KeypadModifier))
        return placed - 'A' + 'a';
    // A character the game's code page lacks comes back as "?": no help.
    const std::string typed = ToCp1252(text);
    if (typed.size() != 1 || (typed[0] == '?' && text[0] != QChar('?')))
        return 0;
    return static_cast<unsigned char>(typed[0]);
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftKey : 0) + (modifiers & Qt::ControlModifier ? CtrlKey : 0) +
           (modifiers & Qt::AltModifier ? AltKey : 0);
}

} // namespace kelvory
