// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Position.h"

#include "board/BoardWindow.h"
#include "shell/GameState.h"

namespace kelvory {

Position CapturePosition(const GameState& gs, const BoardWindow& board)
{
    Position position;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            // BoardWindow::Position counts from one; minus one gives the zero-based index that
            // codes, frozen and gateTexts use.
            const int index = BoardWindow::Position(row, column) - 1;
            const Cell& cell = board.At(row, column);
            position.codes[static_cast<std::size_t>(index)] = cell.Tag;
            position.frozen[static_cast<std::size_t>(index)] = IsFrozen(gs, cell);
            // A gate's tooltip holds its text; SearchGame::Load writes it back to the same cell by
            // this index, so each gate keeps its own answer.
            if (cell.Tag == CodePasswordGate)
                position.gateTexts.emplace_back(index, cell.ToolTipText);
        }
    position.carrying = gs.Carrying;
    // Any facing but "w" counts as east.
    position.facingEast = gs.Facing != "w";
    return position;
}

} // namespace kelvory
