// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A position of a level: what the solver starts from, taken from a board in
// play (the game in progress, a loaded level or saved game).
#pragma once

#include <array>
#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "board/Cell.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

class BoardWindow;

// Everything a later turn depends on. The move counter, the undo ring and
// the recording are left out: no turn reads them.
struct Position {
    std::array<char, BoardCells> codes{};   // in board order
    std::array<bool, BoardCells> frozen{};
    // The text of every password gate still on the board (index in board
    // order, text as the gate holds it).
    std::vector<std::pair<int, std::string>> gateTexts;
    bool carrying = false;
    bool facingEast = true;

    auto operator<=>(const Position&) const = default;
};

Position CapturePosition(const GameState& gs, const BoardWindow& board);

} // namespace kelvory
