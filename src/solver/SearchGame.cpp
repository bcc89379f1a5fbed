#include "solver/SearchGame.h"

#include "game/Gates.h"

namespace kelvory {

std::string SearchPlatform::InputBox(const std::string& prompt, const std::string&, const std::string&)
{
    const auto found = answers.find(prompt);
    return found == answers.end() ? std::string() : found->second;
}

SearchGame::SearchGame(const std::vector<std::string>& knownAnswers) : knownAnswers_(knownAnswers)
{
    game_.UseLeanPath();
    game_.StayOnCompletedLevel = true;
}

bool SearchGame::FrozenAt(int index) const
{
    return IsFrozen(gs_, game_.Window().At(index / BoardColumns + 1, index % BoardColumns + 1));
}

void SearchGame::Load(const Position& position)
{
    gs_.BoardLoading = true;
    for (int index = 0; index < BoardCells; ++index)
        game_.PlaceCell(index + 1, position.codes[static_cast<std::size_t>(index)],
                        position.frozen[static_cast<std::size_t>(index)]);
    gs_.BoardLoading = false;

    // A question gate passes when its answer is one the player knows.
    platform_.answers.clear();
    for (const auto& [index, text] : position.gateTexts) {
        game_.Window().At(index / BoardColumns + 1, index % BoardColumns + 1).ToolTipText = text;
        const GateQandA gate = ParseGateText(text);
        if (gate.answer.empty())
            continue; // a message, or nothing to answer
        bool known = knownAnswers_.empty();
        for (const std::string& given : knownAnswers_)
            known = known || Game::PasswordMatches(given, gate.answer);
        if (known)
            platform_.answers.emplace(gate.question, gate.answer);
    }

    game_.PlaceSituation(position.carrying, position.facingEast);
    game_.JudgePlacedBoard();
}

void SearchGame::Press(char letter)
{
    game_.RunTurn(Game::KeyCodeOfLetter(letter), 0);
}

} // namespace kelvory
