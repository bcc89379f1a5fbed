// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "solver/HintStep.h"
#include "support/GameSession.h"

namespace kelvory {

// Lets gtest print a HintStep in failure messages; the names are indexed by the kind's value, so
// they must stay in the order PickUp, Drop, Ride.
void PrintTo(const HintStep& step, std::ostream* out)
{
    constexpr const char* Kinds[] = {"PickUp", "Drop", "Ride"};
    *out << Kinds[static_cast<int>(step.kind)] << " at (" << step.row << ", " << step.column << ") after "
         << step.keysBefore << " keys";
}

namespace test {
namespace {

using Kind = HintStep::Kind;

// One case: a board, key codes played by the session before the position is captured, the solver's
// key letters from there, and the step expected first, or nullopt when the letters only walk.
struct HintCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> lead; // keys played before the position is taken
    std::string keys;
    std::optional<HintStep> step;
};

// Prints the name alone, so a failing case is told by the name it is instantiated under rather
// than by its rows.
void PrintTo(const HintCase& c, std::ostream* out)
{
    *out << c.name;
}

class HintSteps : public testing::TestWithParam<HintCase> {};

TEST_P(HintSteps, TheFirstStepThatIsNotWalkingAndItsCell)
{
    const HintCase& c = GetParam();
    GameSession s;
    s.Start(c.rows);
    for (int key : c.lead)
        s.Press({key});
    // NextHintStep gets this captured copy; a second capture after the call must equal it, so the
    // hint never plays its keys on the live game.
    const Position position = CapturePosition(s.gs(), s.game.Window());
    EXPECT_EQ(NextHintStep(position, c.keys), c.step);
    EXPECT_EQ(CapturePosition(s.gs(), s.game.Window()), position) << "the game in play is not touched";
}

// Rows from the top: a shaft (c) two cells high stands over column 3, or
// over column 2 with room for a carried diskette under it.
const std::vector<std::string> ShaftOverColumnThree =
    Level({"....................", "..c.................", "..c.................", "@...................", Floor});
const std::vector<std::string> ShaftOverACarriedDiskette =
    Level({"....................", ".c..................", ".c..................", "....................",
           "@g..................", Floor});

// Cells are 1-based row and column with keysBefore counting the keys ahead of the step: "@...g"
// puts the diskette in column 5 of row 14, and three keys come before x picks it up, giving (14,
// 5, 3); in the third case the drop lands on the h in column 2, so one row up, at row 13.
INSTANTIATE_TEST_SUITE_P(
    Hint, HintSteps,
    testing::Values(
        HintCase{"AWalkThenAPickUpOfTheItemAhead", Level({"@...g...............", Floor}), {}, "eeex",
                 HintStep{Kind::PickUp, 14, 5, 3}},
        HintCase{"ATurnThenADropIntoTheOpenCell", Level({"..@g................", Floor}), {X}, "wx",
                 HintStep{Kind::Drop, 14, 2, 1}},
        HintCase{"ADropOntoWhatStandsBeside", Level({".h@g................", Floor}), {X}, "wx",
                 HintStep{Kind::Drop, 13, 2, 1}},
        HintCase{"UpOntoAnObjectIsWalking", Level({"@h.g................", Floor}), {}, "nex",
                 HintStep{Kind::PickUp, 14, 4, 2}},
        HintCase{"UpUnderAShaftRidesIt", ShaftOverColumnThree, {}, "een", HintStep{Kind::Ride, 13, 3, 2}},
        HintCase{"ACarriedDisketteRidesAlone", ShaftOverACarriedDiskette, {X}, "en",
                 HintStep{Kind::Ride, 12, 2, 1}},
        HintCase{"OnlyWalking", ShaftOverColumnThree, {}, "eew", std::nullopt}),
    [](const testing::TestParamInfo<HintCase>& p) { return p.param.name; });

} // namespace
} // namespace test
} // namespace kelvory
