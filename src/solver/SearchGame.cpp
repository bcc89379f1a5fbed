// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/SearchGame.h"

#include "game/Gates.h"

namespace kelvory {

std::string SearchPlatform::InputBox(const std::string&, const std::string&, const std::string&)
{
    // The question alone does not say which gate asks: two gates may ask the
    // same one and want different answers.
    const CellPosition asking = game ? game->AskingGate() : CellPosition{};
    if (asking.row == 0)
        return {};
    const std::string answer = ParseGateText(game->GateText(asking.row, asking.column)).answer;
    bool known = knownAnswers.empty();
    for (const std::string& given : knownAnswers)
        known = known || Game::PasswordMatches(given, answer);
    return known ? answer : std::string();
}

SearchGame::SearchGame(const std::vector<std::string>& knownAnswers)
{
    platform_.knownAnswers = knownAnswers;
    platform_.game = &game_;
    game_.UseLeanPath();
    game_.StayOnCompletedLevel = true;
}


void SearchGame::Load(const Position& position)
{
    gs_.BoardLoading = true;
    for (int index = 0; index < BoardCells; ++index)
        game_.PlaceCell(index + 1, position.codes[static_cast<std::size_t>(index)],
                        position.frozen[static_cast<std::size_t>(index)]);
    gs_.BoardLoading = false;

    // Each gate keeps its own text: the platform reads the asking one's.
    for (const auto& [index, text] : position.gateTexts)
        game_.Window().At(index / BoardColumns + 1, index % BoardColumns + 1).ToolTipText = text;

    game_.PlaceSituation(position.carrying, position.facingEast);
    game_.JudgePlacedBoard();
}

void SearchGame::Press(char letter)
{
    game_.RunTurn(Game::KeyCodeOfLetter(letter), 0);
}

} // namespace kelvory
