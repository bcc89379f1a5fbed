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
    const std::string answer = ParseGateText(game->Window().At(asking.row, asking.column).ToolTipText).answer;
    bool known = knownAnswers.empty();
    for (const std::string& given : knownAnswers)
        known = known || Game::PasswordMatches(given, answer);
    return known ? answer : std::string();
}

namespace {
GameState& Prepared(GameState& gs, Platform& platform)
{
    gs.platform = &platform;
    gs.RunMode = RunModeGame;
    return gs;
}
} // namespace

SearchGame::SearchGame(const std::vector<std::string>& knownAnswers)
    : game_(Prepared(gs_, platform_), view_)
{
    platform_.knownAnswers = knownAnswers;
    platform_.game = &game_;
    game_.Lean = true;
    game_.StayOnCompletedLevel = true;
}

bool SearchGame::FrozenAt(int index) const
{
    return IsFrozen(gs_, game_.Window().At(index / BoardColumns + 1, index % BoardColumns + 1));
}

void SearchGame::PutCell(int index, char code, bool frozen)
{
    BoardWindow& board = game_.Window();
    const int row = index / BoardColumns + 1, column = index % BoardColumns + 1;
    Cell& cell = board.At(row, column);
    CopyCellLook(gs_, board.Kind(), cell, board.Prototype(ItemIndex(code)));
    if (frozen)
        GiveFrozenLook(gs_, board, row, column);
}

void SearchGame::SetSituation(bool carrying, bool facingEast)
{
    gs_.Carrying = carrying;
    gs_.Facing = facingEast ? "e" : "w";
}

void SearchGame::Load(const Position& position)
{
    gs_.BoardLoading = true;
    gs_.PlayerRow = 0;
    gs_.PlayerCol = 0;
    for (int index = 0; index < BoardCells; ++index) {
        const char code = position.codes[static_cast<std::size_t>(index)];
        PutCell(index, code, position.frozen[static_cast<std::size_t>(index)]);
        // The full path counts the board from this index after each turn.
        SetBoardIndex(gs_, index / BoardColumns + 1, index % BoardColumns + 1, ItemIndex(code));
        if (code == CodeTechnician) {
            gs_.PlayerRow = static_cast<std::int16_t>(index / BoardColumns + 1);
            gs_.PlayerCol = static_cast<std::int16_t>(index % BoardColumns + 1);
        }
    }
    gs_.BoardLoading = false;

    // Each gate keeps its own text: the platform reads the asking one's.
    for (const auto& [index, text] : position.gateTexts)
        game_.Window().At(index / BoardColumns + 1, index % BoardColumns + 1).ToolTipText = text;

    SetSituation(position.carrying, position.facingEast);
    game_.ResetBlueScreen();
    game_.LevelState = LevelStatus::Playing;
    game_.CountBoard();
    game_.CheckLevelStatus(false);
}

void SearchGame::Press(char letter)
{
    game_.RunTurn(Game::KeyCodeOfLetter(letter), 0);
}

} // namespace kelvory
