// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's keys and modifiers as the core knows them (shell/Keys.h), one way for
// every window.
#pragma once

#include <Qt>

#include "shell/KeyBindings.h"

class QKeyEvent;

namespace kelvory {

// The key a key event stands for, with the modifiers held: letters and
// digits by their place as GameKeyCode gives them, the other keys a player
// may choose on the Keys page by Qt's key; KeyNone for any other key.
KeyChord PressedChord(const QKeyEvent& event);

// The key code a key event gives the game: the arrows and the space bar by
// the table, letters and digits as their capitals' codes, KeyNone otherwise.
// Letters and digits go by the key's place on the keyboard when the event
// tells it (its scan code), so that the described letters sit where they
// always did whatever layout types the text; by Qt's key otherwise.
int GameKeyCode(const QKeyEvent& event);
// A chord's key as the rules take it: KeyNone unless an arrow, the space
// bar, a letter or a digit.
int RulesKeyCode(int key);

// The letter or digit (as its capital's code) at the place of a key of the
// US keyboard, given the key's native scan code as Linux keyboards report
// it; KeyNone for any other key or an unknown code.
int KeyAtPlace(quint32 nativeScanCode);

// The character a key types for the game's letter commands: the letter at
// the key's place when the layout types a letter there (so a Cyrillic or
// Greek layout still gives the commands), the typed character otherwise;
// 0 when it types nothing the game could take, or with Ctrl or Alt held.
int CommandCharacter(const QKeyEvent& event);

// The shift state of the modifiers held with a key or a click.
int ShiftState(Qt::KeyboardModifiers modifiers);

} // namespace kelvory
