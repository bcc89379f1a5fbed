// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// The view's column counts from 1, so one step right from the first cell shows column 2. A plain
// walk plays no sound and no pause.
TEST(MoveTurn, WalkingMovesTheTechnicianAndCountsAMove)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.Press({Right});
    EXPECT_EQ(s.Board(), Level({".@..................", Floor}));
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.game.MoveCount(), 1);
    EXPECT_EQ(s.view.counters.moves, 1);
    EXPECT_EQ(s.view.playerColumn, 2);
}

// The technician starts facing east, so the first Left only turns him. This turn changes Facing
// and the picture, but not the board or the move count.
TEST(MoveTurn, TurningAroundIsAnUndoStepButNotAMove)
{
    GameSession s;
    s.Start(Level({"....@...............", Floor}));
    s.Press({Left});
    EXPECT_EQ(s.gs().Facing, "w");
    EXPECT_FALSE(s.view.facingEast);
    EXPECT_EQ(s.game.MoveCount(), 0);
    EXPECT_EQ(s.Board(), Level({"....@...............", Floor}));

    s.Press({Left});
    EXPECT_EQ(s.Board(), Level({"...@................", Floor}));
    EXPECT_EQ(s.game.MoveCount(), 1);

    // Undo takes back one step per press. The first undo undoes the walk, and the second undoes
    // the turn, which brings back facing east and a count of 0.
    s.game.KeyPress('u');
    s.game.KeyPress('u');
    EXPECT_EQ(s.gs().Facing, "e");
    EXPECT_TRUE(s.view.facingEast);
    EXPECT_EQ(s.game.MoveCount(), 0);
    EXPECT_EQ(s.Board(), Level({"....@...............", Floor}));
}

// Every key but the last is set-up and is pressed directly with KeyDown. The last key is the one
// that must be refused.
struct RefusedCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<int> keys;
};

class RefusedMove : public testing::TestWithParam<RefusedCase> {};

// The state just before the last key is recorded, so the refused key must leave the board, the
// facing and the move count exactly as they were, with only a beep.
TEST_P(RefusedMove, BeepsAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    GameSession s;
    s.Start(c.board);
    const std::string facing = s.gs().Facing;
    for (std::size_t i = 0; i + 1 < c.keys.size(); ++i)
        s.game.KeyDown(c.keys[i], 0);
    const auto before = s.Board();
    const auto facingBefore = s.gs().Facing;
    const int movesBefore = s.game.MoveCount();
    s.Press({c.keys.back()});
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.Board(), before);
    EXPECT_EQ(s.gs().Facing, facingBefore);
    EXPECT_EQ(s.game.MoveCount(), movesBefore);

    // It leaves no undo step: undo takes back what came before it, as in a
    // game that never pressed it.
    GameSession twin;
    twin.Start(c.board);
    for (std::size_t i = 0; i + 1 < c.keys.size(); ++i)
        twin.game.KeyDown(c.keys[i], 0);
    twin.Press({});
    twin.game.KeyPress('u');
    s.Press({});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), twin.Events());
    EXPECT_EQ(s.Board(), twin.Board());
    EXPECT_EQ(s.gs().Facing, twin.gs().Facing);
}

// In WestEdge the first Left only turns him west, so it is the second Left that meets the edge.
// ClimbInTopRow gives all 15 rows, which puts the technician in row 1 with no row above to climb
// into. The NoTechnician cases have no '@' on the board, and each key beeps.
INSTANTIATE_TEST_SUITE_P(
    Moves, RefusedMove,
    testing::Values(
        RefusedCase{"WestEdge", Level({"@...................", Floor}), {Left, Left}},
        RefusedCase{"EastEdge", Level({"...................@", Floor}), {Right}},
        RefusedCase{"WallBeside", Level({"@b..................", Floor}), {Right}},
        RefusedCase{"ClimbInTopRow",
                    {"@h..................", "bbbbbbbbbbbbbbbbbbbb", "....................", "....................",
                     "....................", "....................", "....................", "....................",
                     "....................", "....................", "....................", "....................",
                     "....................", "....................", Floor},
                    {Up}},
        RefusedCase{"ClimbUnderCeiling", Level({"b...................", "@h..................", Floor}), {Up}},
        RefusedCase{"ClimbDiagonalBlocked", Level({".b..................", "@h..................", Floor}), {Up}},
        RefusedCase{"NoTechnicianWalk", Level({"....................", Floor}), {Right}},
        RefusedCase{"NoTechnicianUp", Level({"....................", Floor}), {Up}},
        RefusedCase{"NoTechnicianPickUp", Level({"h...................", Floor}), {X}},
        RefusedCase{"NoTechnicianDown", Level({"....................", Floor}), {Down}}),
    [](const testing::TestParamInfo<RefusedCase>& p) { return p.param.name; });

// Up climbs onto the object beside him and takes him diagonally to the cell above it. The object
// stays where it was.
TEST(MoveTurn, UpOntoTheSideObjectOrSidewaysIntoTheOpen)
{
    GameSession s;
    s.Start(Level({"@h..................", Floor}));
    s.Press({Up});
    EXPECT_EQ(s.Board(), Level({".@..................", ".h..................", Floor}));
    EXPECT_EQ(s.Events(), Events{});

    // An open side cell makes Up a sideways step; he then falls, one cell
    // per pass, each step shown.
    GameSession t;
    // The wall under him keeps him in place until Up takes him one cell sideways into open air.
    // From there he falls three cells, to the row above the floor, so there are three pauses, and
    // the whole turn counts as one move.
    t.Start(Level({"@...................", "b...................", "....................", "....................",
                   Floor}));
    t.Press({Up});
    EXPECT_EQ(t.Board(), Level({"....................", "b...................", "....................",
                                ".@..................", Floor}));
    EXPECT_EQ(t.Events(), (Events{"pause 0.04", "pause 0.04", "pause 0.04"}));
    EXPECT_EQ(t.game.MoveCount(), 1);
}

// Unlike the same key on a board without a technician, Down here is silent: no beep, no move and
// no change.
TEST(MoveTurn, DownDoesNothingWithoutAGateBelow)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.Press({Down});
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.game.MoveCount(), 0);
    EXPECT_EQ(s.Board(), Level({"@...................", Floor}));
}

// With PickUpKey set to "Z", 'Z' lifts the object beside him onto his head. X still works
// afterwards and puts it down again.
TEST(MoveTurn, TheConfiguredPickUpKeyActsLikeX)
{
    GameSession s;
    s.gs().PickUpKey = "Z";
    s.Start(Level({"@h..................", Floor}));
    s.Press({'Z'});
    EXPECT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.Board(), Level({"h...................", "@...................", Floor}));
    s.Press({X});
    EXPECT_FALSE(s.gs().Carrying);
    // The character typed with X is no command.
    s.platform().events.clear();
    // These are character presses, not key presses, and the check below expects no event from them
    // at all.
    s.game.KeyPress('x');
    s.game.KeyPress('X');
    EXPECT_EQ(s.Events(), Events{});
}

TEST(MoveTurn, RecordingKeepsTheLettersOfTurnsThatChangedSomething)
{
    GameSession s;
    s.gs().PickUpKey = "Z";
    s.Start(Level({"@h..................", Floor}));
    // Recording starts after Start, so only the keys pressed from here on can add letters.
    s.gs().RecordingOn = true;
    s.Press({Left, Right, Left, 'Z', Right});
    // Left turns, Right turns back, Left turns, Z picks nothing up (beep:
    // facing west at the edge, the letter is taken off again), Right turns.
    EXPECT_EQ(s.gs().KeystrokeBuffer, "wewe");
    // By now he faces east with the object beside him, so this 'Z' lifts it and is recorded as x.
    s.Press({'Z'});
    EXPECT_EQ(s.gs().KeystrokeBuffer, "wewex") << "the pick-up key records as x";
}

struct ElevatorCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<int> keys;
    std::vector<std::string> after;
    bool carrying;
};

class Elevator : public testing::TestWithParam<ElevatorCase> {};

// After one empty Press, the keys are sent straight to KeyDown. Riding the shaft and the cases
// where nothing rides must both pass without any beep.
TEST_P(Elevator, RidesOrStaysSilently)
{
    const ElevatorCase& c = GetParam();
    GameSession s;
    s.Start(c.board);
    s.Press(std::initializer_list<int>{});
    for (int key : c.keys)
        s.game.KeyDown(key, 0);
    EXPECT_EQ(s.Board(), c.after);
    EXPECT_EQ(s.gs().Carrying, c.carrying);
    EXPECT_EQ(s.platform().Count(PlatformEvent::Kind::Beep), 0);
}

// A column of 'c' cells is the shaft. In TechnicianRides he goes from the foot of the shaft to the
// cell above its top. If a diskette is being carried, it alone goes up the shaft and he stays, no
// longer carrying. Any other carried item stays on his head. A wall above the shaft, or a shaft
// reaching row 1, leaves everything as it was and gives no beep.
INSTANTIATE_TEST_SUITE_P(
    Moves, Elevator,
    testing::Values(
        ElevatorCase{"TechnicianRides",
                     Level({"....................", "..c.................", "..c.................",
                            "..@.................", Floor}),
                     {Up},
                     Level({"..@.................", "..c.................", "..c.................",
                            "....................", Floor}),
                     false},
        ElevatorCase{"CarriedDiskettesRideAlone",
                     Level({"....................", "..c.................", "..c.................",
                            "....................", "..@h................", Floor}),
                     {X, Up},
                     Level({"..h.................", "..c.................", "..c.................",
                            "....................", "..@.................", Floor}),
                     false},
        ElevatorCase{"OtherCarriedItemsStay",
                     Level({"....................", "..c.................", "..c.................",
                            "....................", "..@i................", Floor}),
                     {X, Up},
                     Level({"....................", "..c.................", "..c.................",
                            "..i.................", "..@.................", Floor}),
                     true},
        ElevatorCase{"ShaftUnderAWall",
                     Level({"..b.................", "..c.................", "..@.................", Floor}),
                     {Up},
                     Level({"..b.................", "..c.................", "..@.................", Floor}),
                     false},
        ElevatorCase{"ShaftReachingTheTopRow",
                     {"..c.................", "..c.................", "..c.................", "..c.................",
                      "..c.................", "..c.................", "..c.................", "..c.................",
                      "..c.................", "..c.................", "..c.................", "..c.................",
                      "..c.................", "..@.................", Floor},
                     {Up},
                     {"..c.................", "..c.................", "..c.................", "..c.................",
                      "..c.................", "..c.................", "..c.................", "..c.................",
                      "..c.................", "..c.................", "..c.................", "..c.................",
                      "..c.................", "..@.................", Floor},
                     false}),
    [](const testing::TestParamInfo<ElevatorCase>& p) { return p.param.name; });

struct WalkAwayCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> after;
};

class WalkingAway : public testing::TestWithParam<WalkAwayCase> {};

// Each case is a single step right from under an object, and the test compares only the board that
// results.
TEST_P(WalkingAway, FromUnderAnObject)
{
    GameSession s;
    s.Start(GetParam().board);
    s.Press({Right});
    EXPECT_EQ(s.Board(), GetParam().after);
}

// In Row2 the 15 rows are given in full, so the technician stands in row 2. The wall cells under
// both columns keep him from falling after the step, so the board shows only what becomes of the
// object above.
INSTANTIATE_TEST_SUITE_P(
    Moves, WalkingAway,
    testing::Values(
        // From row 3 or lower the object on his head falls into his place.
        WalkAwayCase{"Row3OrLower", Level({"h...................", "@...................", Floor}),
                     Level({"....................", "h@..................", Floor})},
        // From row 2 the object in row 1 is not queued and stays.
        WalkAwayCase{"Row2",
                     {"h...................", "@...................", "bb..................",
                      "....................", "....................", "....................", "....................",
                      "....................", "....................", "....................", "....................",
                      "....................", "....................", "....................", Floor},
                     {"h...................", ".@..................", "bb..................",
                      "....................", "....................", "....................", "....................",
                      "....................", "....................", "....................", "....................",
                      "....................", "....................", "....................", Floor}}),
    [](const testing::TestParamInfo<WalkAwayCase>& p) { return p.param.name; });

} // namespace
} // namespace kelvory::test
