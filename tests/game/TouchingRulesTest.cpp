// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// The level start applies the rules to every cell, so a board in the file
// shows each rule at work without a move.
struct StartCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> after;
    int pauses;
};

class RulesAtTheStart : public testing::TestWithParam<StartCase> {};

TEST_P(RulesAtTheStart, ActOnTheLoadedPosition)
{
    GameSession s;
    s.Start(GetParam().board);
    EXPECT_EQ(s.Board(), GetParam().after);
    std::vector<std::string> pauses(static_cast<std::size_t>(GetParam().pauses), "pause 0.04");
    EXPECT_EQ(s.Events(), pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RulesAtTheStart,
    testing::Values(
        StartCase{"CopyAndComputerFreeze", Level({"de..................", Floor}),
                  Level({"DE..................", Floor}), 0},
        StartCase{"SecondCopyFreezesToo", Level({"ded.................", Floor}),
                  Level({"DED.................", Floor}), 0},
        StartCase{"FrozenPairStaysInMidAir", Level({"de..................", "....................", Floor}),
                  Level({"DE..................", "....................", Floor}), 0},
        StartCase{"PiratesBecomeCopiesOneAfterTheOther", Level({"dffff...............", Floor}),
                  Level({"ddddd...............", Floor}), 0},
        StartCase{"PirateConvertedThenFreezes", Level({"dfe.................", Floor}),
                  Level({"dDE.................", Floor}), 0},
        StartCase{"TwoCopiesDoNothing", Level({"dd..................", Floor}),
                  Level({"dd..................", Floor}), 0},
        StartCase{"TwoComputersDoNothing", Level({"ee..................", Floor}),
                  Level({"ee..................", Floor}), 0},
        StartCase{"WormSpoilsDiskette", Level({"ig..................", Floor}),
                  Level({"ih..................", Floor}), 0},
        StartCase{"DisketteHandledInstallsThroughTheInstallingState", Level({"ge..................", Floor}),
                  Level({".j..................", Floor}), 2},
        StartCase{"ComputerHandledInstallsDirectly", Level({"eg..................", Floor}),
                  Level({"j...................", Floor}), 1},
        StartCase{"DiskettePassingTwoComputersInstallsOnBoth",
                  Level({"dgd.................", "e.e.................", Floor}),
                  Level({"....................", "j.j.................", Floor}), 3},
        StartCase{"WormWinsWhenTheDisketteIsHandled", Level({".g..................", "i.e.................", Floor}),
                  Level({"....................", "ihe.................", Floor}), 0}),
    [](const testing::TestParamInfo<StartCase>& p) { return p.param.name; });

TEST(Rules, ADisketteAgainstAFrozenComputerDestroysEveryTouchingCopy)
{
    GameSession s;
    s.Start(Level({"..d.................", ".ded................", "g...................", "@...................",
                   "bbbb................", Floor}));
    ASSERT_EQ(s.Board(), Level({"..D.................", ".DED................", "g...................",
                                "@...................", "bbbb................", Floor}));
    s.gs().Carrying = true;
    s.Press({Right, Right});
    EXPECT_EQ(s.Board(), Level({"....................", "....................", "..j.................",
                                "..@.................", "bbbb................", Floor}));
    // The diskette's step, the installation's step, the pass after the
    // queued rules. The rival computer's drop is not shown: both cells it
    // touches had already changed in this turn, so no new change is counted.
    EXPECT_EQ(s.Events(), (Events{"pause 0.04", "pause 0.04", "pause 0.04"}));
    EXPECT_EQ(s.view.counters.windows, 1);
}

TEST(Rules, ScanNeighboursFindsDistinctCodesInOrder)
{
    GameSession s;
    s.Paint(Level({".g..................", "dae.................", ".d..................", Floor}));
    const Neighbours all = s.game.ScanNeighbours(13, 2, "gde");
    EXPECT_EQ(all.found, "gde");
    EXPECT_EQ(all.count, 4);
    EXPECT_EQ(all.cells, (std::array<CellPosition, 4>{{{12, 2}, {14, 2}, {13, 1}, {13, 3}}}));
    // Corners look only at the cells on the board.
    const Neighbours corner = s.game.ScanNeighbours(1, 1, "a");
    EXPECT_EQ(corner.found, "a");
    EXPECT_EQ(corner.count, 2);
}

TEST(Rules, ALongPirateChainIsFollowedToItsEnd)
{
    // 280 pirates in one chain: far more cells wait to be checked at once
    // than the board has columns and rows.
    GameSession s;
    std::vector<std::string> board(15, std::string(20, 'f'));
    board[0][0] = 'd';
    board[14] = std::string(20, 'b');
    s.Start(board);
    std::vector<std::string> expected(15, std::string(20, 'd'));
    expected[14] = std::string(20, 'b');
    EXPECT_EQ(s.Board(), expected);
    EXPECT_EQ(s.view.counters.windows, 280);
}

} // namespace
} // namespace kelvory::test
