// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "solver/WalkPath.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

// One click to plan: the board, the keys pressed first, the clicked cell as a 1-based row and
// column (the same numbering as PlayerRow and PlayerCol), and the block and keys the plan must
// give.
struct WalkCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> lead; // keys played before the click
    CellPosition target;
    WalkBlock block;
    std::string keys; // when it can
};

// Lets gtest name a failing parameter by its case name rather than dumping its fields.
void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.name;
}

class Walks : public testing::TestWithParam<WalkCase> {};

// The click's keys, played as the player's keys, take him to the target
// (or do the pick-up or drop) and leave the rest of the board as it was.
TEST_P(Walks, AClickPlansTheFewestSafeKeysOrSaysWhyNot)
{
    const WalkCase& c = GetParam();
    GameSession s;
    s.Start(c.rows);
    for (const int key : c.lead)
        s.Press({key});
    // Taken before planning so that the check after it can show that building a WalkMap left the
    // game in play unchanged.
    const Position before = CapturePosition(s.gs(), s.game.Window());
    const WalkPlan plan = WalkMap(before).To(c.target.row, c.target.column);
    EXPECT_EQ(plan.block, c.block);
    EXPECT_EQ(plan.keys, c.keys);
    EXPECT_EQ(CapturePosition(s.gs(), s.game.Window()), before) << "the game in play is not touched";
    // Nothing is left to play out when the plan is blocked, when he already stands on the target
    // (no keys), or when it ends in a pick-up or drop ('x'), where he stays put.
    if (!plan.Possible() || plan.keys.empty() || plan.keys.back() == 'x')
        return;
    ASSERT_FALSE(plan.cells.empty());
    EXPECT_EQ(plan.cells.back(), c.target);
    const std::vector<std::string> board = s.Board();
    // Played through KeyDown, the way a player's key presses arrive, not through RunTurn.
    for (const char letter : plan.keys)
        s.game.KeyDown(Game::KeyCodeOfLetter(letter), 0);
    EXPECT_EQ(s.gs().PlayerRow, c.target.row);
    EXPECT_EQ(s.gs().PlayerCol, c.target.column);
    EXPECT_EQ(s.EventsWithoutSteps(), std::vector<std::string>{}) << "no beep on the way";
    // Only he (and what he carries) moved.
    std::vector<std::string> after = s.Board();
    std::vector<std::string> expected = board;
    // Both boards have the technician blanked, so they compare only what is around him; his own
    // cell is checked by the row and column above.
    for (auto& row : expected)
        for (char& cell : row)
            if (cell == '@')
                cell = '.';
    for (auto& row : after)
        for (char& cell : row)
            if (cell == '@')
                cell = '.';
    // A carried item rides on the cell above him, so that cell is blanked above both the start and
    // the end. For example, '@' at board[13][1] (row 14, column 2) calls clear(expected, 13, 2),
    // which blanks rows[12][1], the cell above.
    if (before.carrying) {
        // The item moves with him: compare without the cells above both ends.
        const auto clear = [](std::vector<std::string>& rows, int row, int column) {
            // Takes a 1-based row and column, hence the minus ones.
            rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = '.';
        };
        const GameState& gs = s.gs();
        clear(after, gs.PlayerRow - 1, gs.PlayerCol);
        for (std::size_t row = 0; row < board.size(); ++row)
            for (std::size_t column = 0; column < board[row].size(); ++column)
                if (board[row][column] == '@')
                    clear(expected, static_cast<int>(row), static_cast<int>(column) + 1);
    }
    EXPECT_EQ(after, expected);
}

// Rows from the top; every board stands on the Floor of the rules tests.
const std::vector<std::string> Step = Level({"@.b.................", Floor});
const std::vector<std::string> Shaft =
    Level({"....................", "..c.................", "..c.................", "@...................", Floor});
// The wall is two cells high at column 6, too tall for one climb, so cells behind it cannot be
// reached and the wall cell itself is not open.
const std::vector<std::string> HighWall = Level({".....b..............", "@....b..............", Floor});
// The false floor lies under column 2: standing on it holds, but any walk that leaves it would
// break it, so every target past it is refused.
const std::vector<std::string> FalseFloorAhead = Level({"@...................", "bnbbbbbbbbbbbbbd.e.g"});
// Whatever rests above him would fall once he moved, so a walk that would disturb it is refused.
const std::vector<std::string> LoadOnHisHead = Level({"h...................", "@...................", Floor});
const std::vector<std::string> MouseInTheOpen = Level({"@m..................", Floor});
const std::vector<std::string> CorneredMouse = Level({"@mb.................", Floor});
const std::vector<std::string> DisketteBeside = Level({"@g..................", Floor});

// Each case is named after its first field, so a failure names its board.
INSTANTIATE_TEST_SUITE_P(
    Click, Walks,
    testing::Values(
        WalkCase{"AlongTheFloor", Level({"@...................", Floor}), {}, {14, 5}, WalkBlock::None, "eeee"},
        WalkCase{"TurnFirstToGoBack", Level({"...@................", Floor}), {}, {14, 1}, WalkBlock::None, "wwww"},
        WalkCase{"WhereHeStandsNeedsNoKey", Step, {}, {14, 1}, WalkBlock::None, ""},
        WalkCase{"UpAStep", Step, {}, {13, 3}, WalkBlock::None, "en"},
        WalkCase{"OverAStepAndDownTheOtherSide", Step, {}, {14, 5}, WalkBlock::None, "enee"},
        WalkCase{"UpAnElevatorShaft", Shaft, {}, {11, 3}, WalkBlock::None, "een"},
        WalkCase{"BehindAWallTooHighToClimb", HighWall, {}, {14, 8}, WalkBlock::NoWay, ""},
        WalkCase{"IntoAWall", HighWall, {}, {14, 6}, WalkBlock::NotOpen, ""},
        WalkCase{"InMidAir", Level({"@...................", Floor}), {}, {5, 5}, WalkBlock::NoWay, ""},
        WalkCase{"OntoAFalseFloorHolds", FalseFloorAhead, {}, {14, 2}, WalkBlock::None, "e"},
        WalkCase{"OffAFalseFloorWouldBreakIt", FalseFloorAhead, {}, {14, 3}, WalkBlock::FalseFloor, ""},
        WalkCase{"FarBeyondAFalseFloorToo", FalseFloorAhead, {}, {14, 9}, WalkBlock::FalseFloor, ""},
        WalkCase{"WhatRestsOnHisHeadWouldFall", LoadOnHisHead, {}, {14, 3}, WalkBlock::Disturbs, ""},
        WalkCase{"AMouseThatWouldRunOff", MouseInTheOpen, {}, {14, 2}, WalkBlock::Mouse, ""},
        WalkCase{"ACorneredMouseIsLifted", CorneredMouse, {}, {14, 2}, WalkBlock::None, "x"},
        WalkCase{"AnItemBesideIsLiftedAfterATurn", Level({"g@..................", Floor}), {}, {14, 1},
                 WalkBlock::None, "wx"},
        WalkCase{"TheCarriedItemIsDroppedBeside", DisketteBeside, {X}, {14, 2}, WalkBlock::None, "x"},
        WalkCase{"TheCarriedItemGoesAlong", DisketteBeside, {X}, {14, 5}, WalkBlock::None, "eeee"},
        WalkCase{"AnOpenCellTwoAwayIsNoDrop", DisketteBeside, {X}, {14, 3}, WalkBlock::None, "ee"}),
    [](const testing::TestParamInfo<WalkCase>& p) { return p.param.name; });

TEST(WalkPath, AGateOnTheWayIsNotOpenedForAWalk)
{
    GameSession s;
    // The wall over the gate keeps him from climbing it.
    s.Start(Level({"..b.................", "@.?.................", Floor}));
    s.SetGateText(14, 3, "Magic word?//Open Sesame");
    const WalkMap map(CapturePosition(s.gs(), s.game.Window()));
    EXPECT_EQ(map.To(14, 2).keys, "e");
    // The gate cell and every cell beyond it are refused, since passing would ask the gate's
    // question.
    EXPECT_EQ(map.To(14, 3).block, WalkBlock::Gate);
    EXPECT_EQ(map.To(14, 6).block, WalkBlock::Gate);
    // Planning must not raise the gate's question on the platform.
    EXPECT_TRUE(s.platform().events.empty()) << "no question is asked of the player";
}

TEST(WalkPath, WithoutATechnicianNothingWalks)
{
    GameSession s;
    // The board holds no '@', so no cell can be reached.
    s.Start(Level({"....................", Floor}));
    EXPECT_EQ(WalkMap(CapturePosition(s.gs(), s.game.Window())).To(14, 1).block, WalkBlock::NoTechnician);
}

} // namespace
} // namespace kelvory::test
