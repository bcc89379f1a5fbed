// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/HintStep.h"

#include "solver/SearchGame.h"

namespace kelvory {

std::optional<HintStep> NextHintStep(const Position& from, const std::string& keys,
                                     const std::vector<std::string>& knownAnswers)
{
    SearchGame search(knownAnswers);
    search.Load(from);
    Game& rules = search.Rules();
    const GameState& gs = search.State();
    const auto codeAt = [&](int row, int column) { return rules.CodeAt(row, column); };
    for (std::size_t step = 0; step < keys.size(); ++step) {
        const int row = gs.PlayerRow, column = gs.PlayerCol;
        if (keys[step] == 'x') {
            // The pick-up key acts in the facing direction, as its turn does.
            const int dx = gs.Facing == "w" ? -1 : 1;
            if (!gs.Carrying)
                return HintStep{HintStep::Kind::PickUp, row, column + dx, step};
            // Put into the open side cell, or on top of what stands there.
            const int side = column + dx;
            const bool sideOpen = side >= 1 && side <= BoardColumns && codeAt(row, side) == CodeOpenSpace;
            return HintStep{HintStep::Kind::Drop, sideOpen ? row : row - 1, column + dx, step};
        }
        if (keys[step] == 'n') {
            // Up rides when a shaft stands over the technician, or over the
            // diskette he carries (which then rides alone).
            const int shaft = gs.Carrying ? row - 2 : row - 1;
            if (shaft >= 1 && codeAt(shaft, column) == 'c')
                return HintStep{HintStep::Kind::Ride, shaft, column, step};
        }
        search.Press(keys[step]);
    }
    return std::nullopt;
}

} // namespace kelvory
