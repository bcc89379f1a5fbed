// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/LevelStart.h"

#include "game/StandaloneGame.h"
#include "solver/SearchGame.h"

namespace kelvory {

void PlayLevelStart(GameState state, const LevelFileContent& level, GameState& start, BoardWindow& board)
{
    // Boxes cannot come up at a level start; should one, it is answered as
    // a search answers it, never shown.
    StandaloneGame<SearchPlatform, SilentGameView> game(std::move(state));
    game.game.PlayLevel(level);
    start = game.gs;
    start.platform = nullptr;
    start.GameWindow = nullptr;
    start.EditorWindow = nullptr;

    const BoardWindow& played = game.game.Window();
    board.LoadPrototypes(start);
    board.ClearTexture();
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            board.At(row, column) = played.At(row, column);
            if (played.HasTexture(row, column))
                board.PaintTexture(row, column);
        }
    board.NotifyBoardChanged();
}

} // namespace kelvory
