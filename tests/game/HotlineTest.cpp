// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "shell/RandomSequence.h"
#include "shell/Settings.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// Each expected event is the box's kind and title followed by its text; the Closed box is an input
// box, so the typed reply is appended after " -> ".
const std::string Hint = "message Technical Support Hotline: Lift the diskette first.";
const std::string NoHint = "message Technical Support Hotline: Welcome to the technical support hotline!\r"
                           "We are very sorry, but support for the current level does not exist.";
const std::string Busy = "message Technical Support Hotline: The line is busy. Try again later.";
const std::string Closed = "input Technical Support Hotline: Thank-you for calling, our hours of operation are "
                           "Monday to Friday, 9:00am to 5:00pm. Please call back during those hours or leave a "
                           "message below. -> ";
const std::string Operators = "message Technical Support Hotline: Thank-you for calling, all our operators are "
                              "currently busy. \rYour call is valuable to us. Please wait!";

// Days count from Sunday as 1; a LocalTime is written as day then hour.
constexpr int Sunday = 1, Monday = 2, Friday = 6, Saturday = 7;
// Draws that give 1..4 (of four) and 1..3 (of three).
constexpr double FirstOfFour = 0.0, SecondOfFour = 0.25, LastOfFour = 0.99;
constexpr double FirstOfThree = 0.1, SecondOfThree = 0.34, ThirdOfThree = 0.9;

// One call: the HotLine setting, the clock, the scripted draws and Retry or Cancel replies, the
// level's hint, and the expected log and result.
struct CallCase {
    const char* name;
    std::string hotLine; // the setting
    LocalTime now;
    std::vector<double> draws;
    std::vector<MessageAnswer> answers; // of the operators' box
    std::string hint;
    Events events;
    HotlineAnswer ending;
};

class CallingTheHotline : public testing::TestWithParam<CallCase> {};

// Calling never moves him or changes the board, and the check that randomNumbers ends empty proves
// each case takes exactly its listed draws.
TEST_P(CallingTheHotline, GivesTheHintOnlySometimes)
{
    const CallCase& c = GetParam();
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.gs().LevelHint = c.hint;
    WriteSetting(s.gs(), s.gs().SettingsSection, "HotLine", c.hotLine);
    s.platform().localTime = c.now;
    s.platform().randomNumbers.assign(c.draws.begin(), c.draws.end());
    s.platform().messageAnswers.assign(c.answers.begin(), c.answers.end());
    s.platform().inputAnswers = {"Please call me back"};
    // Events from Start are dropped so only the call's own boxes are compared.
    s.platform().events.clear();
    const auto board = s.Board();
    EXPECT_EQ(s.game.CallHotline(), c.ending);
    EXPECT_EQ(s.Events(), c.events);
    EXPECT_TRUE(s.platform().randomNumbers.empty()) << "each draw of the call is taken, no more";
    EXPECT_EQ(s.Board(), board);
    EXPECT_EQ(s.game.MoveCount(), 0);
}

const std::string HintText = "Lift the diskette first.";

// The cases show that only OFFSHIFT, in any case and with blanks around it, skips the draws.
// Otherwise the first draw of four must be 2, or the line is busy at any hour; the office is open
// Monday to Friday from 9 up to 5pm, and a second draw of three then gives the hint on 2 and the
// operators' box on 1 or 3. Retries repeat that box without drawing again, and an empty hint still
// ends as Hint, with the no-support text.
INSTANTIATE_TEST_SUITE_P(
    Hotline, CallingTheHotline,
    testing::Values(
        CallCase{"BypassGivesTheHintAtOnce", "OFFSHIFT", {Saturday, 3}, {}, {}, HintText,
                 {Hint}, HotlineAnswer::Hint},
        CallCase{"BypassInLowerCaseWithBlanks", "  offShift ", {Sunday, 23}, {}, {}, HintText,
                 {Hint}, HotlineAnswer::Hint},
        CallCase{"OtherSettingValuesDoNotBypass", "OFF SHIFT", {Monday, 10}, {FirstOfFour}, {}, HintText,
                 {Busy}, HotlineAnswer::LineBusy},
        CallCase{"BusyThreeTimesInFour", "", {Monday, 10}, {LastOfFour}, {}, HintText,
                 {Busy}, HotlineAnswer::LineBusy},
        CallCase{"BusyAlsoAtNight", "", {Saturday, 2}, {FirstOfFour}, {}, HintText, {Busy}, HotlineAnswer::LineBusy},
        CallCase{"SaturdayIsClosed", "", {Saturday, 12}, {SecondOfFour}, {}, HintText,
                 {Closed + "Please call me back"}, HotlineAnswer::OutOfHours},
        CallCase{"SundayIsClosed", "", {Sunday, 12}, {SecondOfFour}, {}, HintText,
                 {Closed + "Please call me back"}, HotlineAnswer::OutOfHours},
        CallCase{"FridayFourPmIsOpen", "", {Friday, 16}, {SecondOfFour, SecondOfThree}, {}, HintText,
                 {Hint}, HotlineAnswer::Hint},
        CallCase{"FridayFivePmIsClosed", "", {Friday, 17}, {SecondOfFour}, {}, HintText,
                 {Closed + "Please call me back"}, HotlineAnswer::OutOfHours},
        CallCase{"MondayEightAmIsClosed", "", {Monday, 8}, {SecondOfFour}, {}, HintText,
                 {Closed + "Please call me back"}, HotlineAnswer::OutOfHours},
        CallCase{"MondayNineAmIsOpen", "", {Monday, 9}, {SecondOfFour, SecondOfThree}, {}, HintText,
                 {Hint}, HotlineAnswer::Hint},
        CallCase{"ALevelWithoutAHint", "", {Monday, 9}, {SecondOfFour, SecondOfThree}, {}, "",
                 {NoHint}, HotlineAnswer::Hint},
        CallCase{"BypassWithoutAHint", "offshift", {Monday, 9}, {}, {}, "", {NoHint}, HotlineAnswer::Hint},
        CallCase{"OperatorsBusyUntilCancel", "", {Monday, 11}, {SecondOfFour, FirstOfThree},
                 {MessageAnswer::Retry, MessageAnswer::Retry, MessageAnswer::Retry, MessageAnswer::Cancel}, HintText,
                 {Operators, Operators, Operators, Operators}, HotlineAnswer::OperatorsBusy},
        CallCase{"OperatorsBusyOnTheThirdDrawToo", "", {Monday, 11}, {SecondOfFour, ThirdOfThree}, {}, HintText,
                 {Operators}, HotlineAnswer::OperatorsBusy}),
    [](const testing::TestParamInfo<CallCase>& p) { return p.param.name; });

// With no scripted draws queued, the game draws what a fresh, unseeded RandomSequence gives; on
// Saturday a first result of 2 reaches the closed box and any other is busy, so none of these
// calls can reach the hint.
TEST(Hotline, TheFirstCallsOfARunOnASaturdayNeverGiveTheHint)
{
    // The sequence is never seeded: every run draws these numbers.
    RandomSequence sequence;
    const double first = sequence.Next();
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.gs().LevelHint = HintText;
    s.platform().localTime = {Saturday, 11};
    for (int call = 0; call < 12; ++call)
        s.game.CallHotline();
    ASSERT_EQ(s.Events().size(), 12u);
    // For example a first draw of 0.3 gives int(2.2) = 2, so the first call meets the closed box.
    EXPECT_EQ(s.Events()[0], static_cast<int>(first * 4 + 1) == 2 ? Closed : Busy);
    for (const std::string& event : s.Events())
        EXPECT_TRUE(event == Busy || event == Closed) << event;
}

// Busy is 3 calls in 4, about 900 of 1200, and the hint 1 in 4 times 1 in 3, so 1 in 12, about
// 100; the margins allow for the spread of the sequence's draws.
TEST(Hotline, DuringOfficeHoursOneCallInTwelveGetsThrough)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.gs().LevelHint = HintText;
    s.platform().localTime = {Monday, 10};
    int hints = 0, busy = 0, operators = 0;
    for (int call = 0; call < 1200; ++call) {
        // Events are cleared before each call so at(0) is that call's first box.
        s.platform().events.clear();
        s.game.CallHotline();
        const std::string event = s.Events().at(0);
        hints += event == Hint;
        busy += event == Busy;
        operators += event == Operators;
    }
    EXPECT_EQ(hints + busy + operators, 1200);
    EXPECT_NEAR(busy, 900, 60);
    EXPECT_NEAR(hints, 100, 35);
}

// HotlineRings is off unless set; set, the ring and its 1-second pause come before whatever the
// line answers.
TEST(Hotline, TheRingingPhoneComesBeforeTheLineAnswers)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.platform().randomNumbers = {FirstOfFour};
    s.platform().events.clear();
    s.game.CallHotline();
    EXPECT_EQ(s.Events(), Events{Busy}) << "the game never lets it ring";

    s.game.HotlineRings = true;
    s.platform().randomNumbers = {FirstOfFour};
    s.platform().events.clear();
    s.game.CallHotline();
    EXPECT_EQ(s.Events(), (Events{"sound phone.wav", "pause 1.00", Busy}));
}

} // namespace
} // namespace kelvory::test
