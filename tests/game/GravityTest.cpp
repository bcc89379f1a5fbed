// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

TEST(Gravity, LooseObjectsFallAtTheLevelStartWithoutPauses)
{
    GameSession s;
    s.Start(Level({"h...................", "....................", "....................",
                   "........h...........", Floor}));
    EXPECT_EQ(s.Board(), Level({"....................", "....................", "....................",
                                "h.......h...........", Floor}));
    EXPECT_EQ(s.Events(), Events{});
}

TEST(Gravity, ACarriedItemFallsWithHimAndFreezesOnTheWay)
{
    GameSession s;
    s.Start(Level({"d...................", "@...................", "b.e.................",
                   "..b.................", "....................", "....................", Floor}));
    s.gs().Carrying = true;
    s.Press({Right});
    // The copy freezes with the computer it passes; he falls on alone.
    EXPECT_EQ(s.Board(), Level({"....................", "....................", "bDE.................",
                                "..b.................", "....................", ".@..................", Floor}));
    EXPECT_EQ(s.Events(), (Events{"pause 0.04", "pause 0.04", "pause 0.04", "pause 0.04"}));
    EXPECT_FALSE(s.gs().Carrying);
}

TEST(Gravity, TwoStacksDropInTurnOnePassAtATime)
{
    GameSession s;
    // Walking from under the old diskette queues it behind him; both fall.
    s.Start(Level({"..h.................", "..@.................", "..b.................", "..b.................",
                   "....................", "....................", Floor}));
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({"....................", "..h.................", "..b.................",
                                "..b.................", "....................", "...@................", Floor}));
    // First pass: he drops, then the diskette drops into his old cell;
    // three more passes take him alone to the floor.
    EXPECT_EQ(s.StepPauses(), 5);
    EXPECT_EQ(s.gs().PlayerRow, 14);
}

TEST(Gravity, AnEntryForAnEmptiedCellClimbsToTheObjectAbove)
{
    GameSession s;
    // The rival diskette installs into the computer and is used up; its
    // emptied cell is queued, and the entry climbs to the old diskette
    // resting on it, which falls. The old diskette's own cell was visited
    // and settled before.
    s.Start(Level({"h...................", "ge..................", Floor}));
    EXPECT_EQ(s.Board(), Level({"....................", "hj..................", Floor}));
}

TEST(Gravity, AFloatingCrowdFallsWholeAtTheLevelStart)
{
    GameSession s;
    std::vector<std::string> board(15, std::string(20, '.'));
    for (int row = 0; row < 7; ++row)
        board[static_cast<std::size_t>(row)] = std::string(20, 'h');
    board[14] = std::string(20, 'b');
    s.Start(board);
    std::vector<std::string> expected(15, std::string(20, '.'));
    for (int row = 7; row < 14; ++row)
        expected[static_cast<std::size_t>(row)] = std::string(20, 'h');
    expected[14] = std::string(20, 'b');
    EXPECT_EQ(s.Board(), expected);
}

TEST(Gravity, NothingInTheBottomRowFalls)
{
    GameSession s;
    s.Start(Level({"....................", "h@.......d.e.g......"}));
    EXPECT_EQ(s.Board(), Level({"....................", "h@.......d.e.g......"}));
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({"....................", "h.@......d.e.g......"}));
    EXPECT_EQ(s.StepPauses(), 0);
}

TEST(Gravity, AFalseFloorBreaksWhenHeWalksOffNotWhenHeStepsOn)
{
    GameSession s;
    s.Start(Level({"@...................", "bnb.................", "..b.................", Floor}));
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({".@..................", "bnb.................", "..b.................", Floor}));
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({"..@.................", "b.b.................", "..b.................", Floor}));
}

} // namespace
} // namespace kelvory::test
