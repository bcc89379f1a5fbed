// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as text, one character a cell: '.' open space, '@' the
// technician, '?' a password gate, 'D'/'E' a frozen copy of Windows /
// boxed computer, every other code as itself. The headless tool, the level
// text form and the tests all read and write boards this way.
#pragma once

#include <string>

#include "board/BoardWindow.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

char PictureChar(char code, bool frozen);
// False for a character that names no item.
bool CodeOfPictureChar(char c, char& code, bool& frozen);
// 300 characters, row 1 first.
std::string BoardPicture(const GameState& gs, const BoardWindow& window);

} // namespace kelvory
