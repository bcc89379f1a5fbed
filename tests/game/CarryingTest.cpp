// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// One refused pick-up; name becomes the test-name suffix through the instantiation's lambda, so
// each name must be unique and a valid identifier, and board is the full 15-row grid that Level
// builds.
struct PickUpRefusal {
    const char* name;
    std::vector<std::string> board;
};

class PickUpRefused : public testing::TestWithParam<PickUpRefusal> {};

// Each refused case must give exactly one beep and leave both the board and the carrying flag as
// they were; the snapshot is taken after Start, so only the X press is judged.
TEST_P(PickUpRefused, Beeps)
{
    GameSession s;
    s.Start(GetParam().board);
    const auto before = s.Board();
    // Press feeds its keys in order; X is the key that picks up or drops, as the other tests here
    // show.
    s.Press({X});
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.Board(), before);
    EXPECT_FALSE(s.gs().Carrying);
}

// In LowCeiling the 'b' sits over the player and in DiagonalBlocked over the item, so the lift is
// blocked from above either way; every other case puts a piece he cannot lift, or nothing, in the
// cell to his right.
INSTANTIATE_TEST_SUITE_P(
    Carrying, PickUpRefused,
    testing::Values(PickUpRefusal{"LowCeiling", Level({"b...................", "@h..................", Floor})},
                    PickUpRefusal{"DiagonalBlocked", Level({".b..................", "@h..................", Floor})},
                    PickUpRefusal{"FrozenCopy", Level({"@DE.................", Floor})},
                    PickUpRefusal{"Wall", Level({"@b..................", Floor})},
                    PickUpRefusal{"Shaft", Level({"@c..................", Floor})},
                    PickUpRefusal{"FalseFloor", Level({"@n..................", Floor})},
                    PickUpRefusal{"Gate", Level({"@?..................", Floor})},
                    PickUpRefusal{"NavyComputer", Level({"@k..................", Floor})},
                    PickUpRefusal{"Nothing", Level({"@...................", Floor})}),
    [](const testing::TestParamInfo<PickUpRefusal>& p) { return p.param.name; });

// The item in column 1 goes up over his head at column 0, and the 'n' under its old cell becomes
// '.', all within one move and without any event.
TEST(Carrying, PickingUpPutsTheItemOnHisHeadAndBreaksTheFalseFloorItLeft)
{
    GameSession s;
    s.Start(Level({"@h..................", "bnbbbbbbbbbbbbbd.e.g"}));
    s.Press({X});
    EXPECT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.Board(), Level({"h...................", "@...................", "b.bbbbbbbbbbbbbd.e.g"}));
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.game.MoveCount(), 1);
}

// The mouse runs right along row 13 from column 1 until the row below has a hole, here at column
// 4; the four 0.05 pauses match three sideways steps and the one drop into the hole.
TEST(Carrying, TheMouseRunsAwayAndDropsIntoTheFirstHole)
{
    GameSession s;
    s.Start(Level({"@m..................", "bbbb.b..............", Floor}));
    s.Press({X});
    EXPECT_EQ(s.Board(), Level({"@...................", "bbbbmb..............", Floor}));
    EXPECT_EQ(s.Events(), (Events{"sound mouse.wav", "pause 0.05", "pause 0.05", "pause 0.05", "pause 0.05"}));
    EXPECT_FALSE(s.gs().Carrying);
    EXPECT_EQ(s.game.MoveCount(), 1);
}

// Each 'n' the mouse runs across, at columns 1 to 3, is '.' afterwards, while the 'b' at column 5
// stays.
TEST(Carrying, AMouseLeavingFalseFloorsBreaksEachOne)
{
    GameSession s;
    s.Start(Level({"@m..................", "bnnn.b..............", Floor}));
    s.Press({X});
    EXPECT_EQ(s.Board(), Level({"@...................", "b...mb..............", Floor}));
    EXPECT_EQ(s.Events(), (Events{"sound mouse.wav", "pause 0.05", "pause 0.05", "pause 0.05", "pause 0.05"}));
}

// The 'b' right beside the mouse leaves it no room to run, so X lifts it like any other item and
// the 'b' stays at column 2.
TEST(Carrying, ABoxedInMouseIsPickedUp)
{
    GameSession s;
    s.Start(Level({"@mb.................", Floor}));
    s.Press({X});
    EXPECT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.Board(), Level({"m...................", "@.b.................", Floor}));
    EXPECT_EQ(s.Events(), Events{});
}

// He stays at column 1, so Left only turns him; the item is put into column 0 of his own row,
// which is open, and falls two rows onto Floor, one step pause per row.
TEST(Carrying, DroppingBesideAnOpenCellLetsTheItemFall)
{
    GameSession s;
    s.Start(Level({".@h.................", ".bb.................", "....................", Floor}));
    s.Press({X, Left, X});
    EXPECT_FALSE(s.gs().Carrying);
    EXPECT_EQ(s.Board(), Level({".@..................", ".bb.................", "h...................", Floor}));
    EXPECT_EQ(s.StepPauses(), 2);
}

// Here column 0 of his row holds a 'b', so the item is placed on top of it, one row up, and takes
// no fall at all.
TEST(Carrying, DroppingBesideABlockedCellPutsTheItemOnTop)
{
    GameSession s;
    s.Start(Level({"b@h.................", Floor}));
    s.Press({X, Left, X});
    EXPECT_EQ(s.Board(), Level({"h...................", "b@..................", Floor}));
    EXPECT_EQ(s.Events(), (Events{})) << "turning, then dropping: nothing falls";
}

// The copy lands in column 1 right against the computer in column 0; both turn to their upper-case
// frozen forms, as in the FrozenCopy board, and nothing falls.
TEST(Carrying, DroppingACopyBesideAComputerFreezesBoth)
{
    GameSession s;
    s.Start(Level({"e.@d................", Floor}));
    s.Press({X, Left, X});
    EXPECT_EQ(s.Board(), Level({"ED@.................", Floor}));
    EXPECT_FALSE(s.gs().Carrying);
    EXPECT_EQ(s.StepPauses(), 0);
    EXPECT_EQ(s.view.counters.computers, 2);
}

// Carrying is set by hand, so the 'd' above him counts as held without an X press; moving right
// brings it beside the 'e', where it freezes and stops being carried.
TEST(Carrying, AnItemThatFreezesOnHisHeadIsNoLongerCarried)
{
    GameSession s;
    s.Start(Level({"d.e.................", "@.b.................", Floor}));
    s.gs().Carrying = true; // the copy rests on his head
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({".DE.................", ".@b.................", Floor}));
    EXPECT_FALSE(s.gs().Carrying);
    // With the flag cleared X is read as a pick-up; he faces the 'b' in column 2, which is refused
    // just as in the Wall case.
    s.Press({X});
    EXPECT_EQ(s.Events(), Events{"beep"}) << "the next key tries to pick up, not to drop";
}

} // namespace
} // namespace kelvory::test
