// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPicture.h"

namespace kelvory {

char PictureChar(char code, bool frozen)
{
    if (code == CodeOpenSpace)
        return '.';
    if (code == CodeTechnician)
        return '@';
    if (code == CodePasswordGate)
        return '?';
    // A frozen copy of Windows or boxed computer keeps its lower-case code and differs only in
    // look, so the picture marks it by case: 'd' becomes 'D' and 'e' becomes 'E'.
    if ((code == 'd' || code == 'e') && frozen)
        return static_cast<char>(code - 'a' + 'A');
    return code;
}

bool CodeOfPictureChar(char c, char& code, bool& frozen)
{
    frozen = c == 'D' || c == 'E';
    // 'a' is never taken as itself, since open space is written '.'; only 'b' to 'n' pass through
    // unchanged.
    if (c == '.')
        code = CodeOpenSpace;
    else if (c == '@')
        code = CodeTechnician;
    else if (c == '?')
        code = CodePasswordGate;
    else if (frozen)
        code = static_cast<char>(c - 'A' + 'a');
    else if (c >= 'b' && c <= 'n')
        code = c;
    else
        return false;
    return true;
}

std::string BoardPicture(const GameState& gs, const BoardWindow& window)
{
    std::string picture;
    picture.reserve(BoardCells);
    // Row by row, so the character for (row, column) sits at (row - 1) * 20 + column - 1, which is
    // BoardWindow::Position less one.
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const Cell& cell = window.At(row, column);
            picture += PictureChar(cell.Tag, IsFrozen(gs, cell));
        }
    return picture;
}

} // namespace kelvory
