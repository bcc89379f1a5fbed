// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "solver/Advisor.h"
#include "solver/Reaper.h"
#include "support/GameSession.h"
#include "support/PitBoard.h"
#include "support/TwinGates.h"

namespace kelvory {

void PrintTo(Verdict verdict, std::ostream* out)
{
    constexpr const char* Names[] = {"None", "Pending", "Winnable", "Lost", "Unknown"};
    *out << Names[static_cast<int>(verdict)];
}

namespace test {
namespace {

// A wide room with a few objects: its shortest solution is millions of
// positions away, seconds of search; every search of it here is stopped
// long before.
std::vector<std::string> WideRoom()
{
    std::vector<std::string> rows(15, "b..................b");
    rows[0] = rows[14] = std::string(20, 'b');
    rows[13] = "bgd.@.be.e...d.d...b";
    return rows;
}

Position PositionAfter(const std::vector<std::string>& rows, std::initializer_list<int> keys = {})
{
    GameSession s;
    s.Start(rows);
    s.Press(keys);
    return CapturePosition(s.gs(), s.game.Window());
}

// Limits that let a search of the wide room find its way, given the time.
SolveLimits Unhurried()
{
    SolveLimits limits;
    limits.seconds = 120;
    return limits;
}

// An advisor on a clock the test moves by hand.
class AdvisorTest : public testing::Test {
protected:
    std::chrono::steady_clock::time_point now{};
    Advisor advisor{[this] { return now; }};

    // The keys pause long enough for the check to start.
    void Pause()
    {
        now += Advisor::Debounce;
        advisor.Poll();
    }
    void Settle(const Position& position, const SolveLimits& limits = {})
    {
        advisor.PositionChanged(position, limits);
        Pause();
        advisor.WaitUntilIdle();
    }
};

struct VerdictCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> keys;
    std::uint64_t maxStates;
    Verdict verdict;
};

class AdvisorVerdicts : public AdvisorTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(AdvisorVerdicts, APositionIsCheckedOnceTheKeysPause)
{
    const VerdictCase& c = GetParam();
    GameSession s;
    s.Start(c.rows);
    for (int key : c.keys)
        s.Press({key});
    SolveLimits limits;
    limits.maxStates = c.maxStates;
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::None);
    advisor.PositionChanged(CapturePosition(s.gs(), s.game.Window()), limits);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);
    EXPECT_TRUE(advisor.Busy());

    now += Advisor::Debounce - std::chrono::milliseconds(1);
    advisor.Poll();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 0u) << "the keys have not paused long enough";
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);

    now += std::chrono::milliseconds(1);
    advisor.Poll();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 1u);
    EXPECT_EQ(advisor.DeadEndVerdict(), c.verdict);
    EXPECT_FALSE(advisor.Busy());

    advisor.NoPosition();
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::None);
}

INSTANTIATE_TEST_SUITE_P(Advisor, AdvisorVerdicts,
                         testing::Values(VerdictCase{"Winnable", PitBoard(), {X}, 200'000, Verdict::Winnable},
                                         VerdictCase{"DeadEnd", PitBoard(), {X, Right, X}, 200'000, Verdict::Lost},
                                         VerdictCase{"OutOfRoom", WideRoom(), {}, 1'000, Verdict::Unknown}),
                         [](const testing::TestParamInfo<VerdictCase>& p) { return p.param.name; });

TEST_F(AdvisorTest, KeysInQuickSuccessionStartOneSearchForTheLastPosition)
{
    const Position start = PositionAfter(PitBoard());
    const Position lifted = PositionAfter(PitBoard(), {X});
    const Position stepped = PositionAfter(PitBoard(), {X, Right});
    const Position dropped = PositionAfter(PitBoard(), {X, Right, X});
    for (const Position* position : {&start, &lifted, &stepped, &dropped, &stepped, &dropped}) {
        advisor.PositionChanged(*position, {});
        now += std::chrono::milliseconds(40); // auto-repeat
        advisor.Poll();
    }
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 0u);

    Pause();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 1u);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);

    // The same position told again is no new question.
    advisor.PositionChanged(dropped, {});
    Pause();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 1u);
}

TEST_F(AdvisorTest, ASettledPositionIsAnsweredAtOnceWhoeverSettledIt)
{
    const Position start = PositionAfter(PitBoard());
    const Position dropped = PositionAfter(PitBoard(), {X, Right, X});
    Settle(start);
    Settle(dropped);
    ASSERT_EQ(advisor.SearchesStarted(), 2u);

    // Back to the start (undo): known, no search, no pause needed.
    advisor.PositionChanged(start, {});
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Winnable);
    EXPECT_FALSE(advisor.Busy());

    // Show me there: the check only knew a win is left, not the shortest
    // one, so Show me searches for it.
    advisor.ShowMe(start, {});
    EXPECT_TRUE(advisor.ShowMeRunning()) << "asked until the advice is taken";
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 3u);
    const std::optional<Advice> advice = advisor.TakeShowMeAdvice();
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->kind, Advice::Kind::Move);
    EXPECT_EQ(advice->move, 'x');
    EXPECT_EQ(advice->length, 3u);
    EXPECT_EQ(advice->moves, 2) << "x w x: the turn on the spot is no move";
    EXPECT_EQ(advice->next, (HintStep{HintStep::Kind::PickUp, 13, 5, 0})) << "the diskette beside him";
    EXPECT_FALSE(advisor.ShowMeRunning());
    EXPECT_FALSE(advisor.TakeShowMeAdvice()) << "given once";

    // A dead end's verdict answers Show me at once.
    advisor.ShowMe(dropped, {});
    const std::optional<Advice> lost = advisor.TakeShowMeAdvice();
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->kind, Advice::Kind::Lost);
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 3u);

    // Show me settles a position for the dead-end check too.
    const Position stepped = PositionAfter(PitBoard(), {X, Right});
    advisor.ShowMe(stepped, {});
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.TakeShowMeAdvice()->move, 'w') << "back west, then drop";
    advisor.PositionChanged(stepped, {});
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Winnable);
    EXPECT_EQ(advisor.SearchesStarted(), 4u);

    // A verdict holds under the passwords it was found with.
    const std::vector<std::string> gate = Level({"bb..................", "@?.g.ed.............", std::string(20, 'b')});
    GameSession s;
    s.Start(gate);
    s.SetGateText(14, 2, "Magic word?//please");
    const Position beforeGate = CapturePosition(s.gs(), s.game.Window());
    Settle(beforeGate);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Winnable);
    SolveLimits wrongAnswer;
    wrongAnswer.knownAnswers = {"thank you"};
    advisor.PositionChanged(beforeGate, wrongAnswer);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);
    Pause();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);
}

// Two gates ask the same question and want different answers: with both
// answers known, Show me leads through them and its search settles the
// position as winnable; with the first answer alone it is lost.
TEST_F(AdvisorTest, EachGateIsAnsweredWithItsOwnAnswer)
{
    GameSession s;
    s.Start(Level(TwinGateBottom));
    for (const GateText& gate : TwinGates)
        s.SetGateText(gate.row, gate.column, gate.text);
    const Position start = CapturePosition(s.gs(), s.game.Window());
    SolveLimits both;
    both.knownAnswers = {"alpha", "beta"};
    advisor.ShowMe(start, both);
    advisor.WaitUntilIdle();
    const std::optional<Advice> advice = advisor.TakeShowMeAdvice();
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->kind, Advice::Kind::Move);
    EXPECT_EQ(advice->move, 'e');
    EXPECT_EQ(advice->length, 7u);
    EXPECT_EQ(advice->moves, 7);
    advisor.PositionChanged(start, both);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Winnable);

    SolveLimits first;
    first.knownAnswers = {"alpha"};
    Settle(start, first);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);
}

TEST_F(AdvisorTest, ANewerPositionReplacesACheckAndOnlyItsVerdictShows)
{
    const Position wide = PositionAfter(WideRoom());
    advisor.PositionChanged(wide, Unhurried());
    Pause();
    advisor.WaitUntilStarted(1);

    // Replaced while searching: the old check stops, the window is not held.
    const Position dropped = PositionAfter(PitBoard(), {X, Right, X});
    advisor.PositionChanged(dropped, {});
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);
    Pause();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.SearchesStarted(), 2u);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);

    // Replaced by a quick one just as it may report: whichever finishes
    // first, the verdict shown is the newest position's.
    const Position start = PositionAfter(PitBoard());
    advisor.PositionChanged(start, {});
    Pause();
    advisor.PositionChanged(dropped, {});
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);

    // The stopped check settled nothing.
    advisor.PositionChanged(wide, {});
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);

    // From a dead end to a position whose check runs out of room: unknown,
    // never the dead end's verdict; back at the dead end it is known again.
    advisor.PositionChanged(dropped, {});
    ASSERT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);
    SolveLimits small;
    small.maxStates = 1'000;
    advisor.PositionChanged(wide, small);
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);
    Pause();
    advisor.WaitUntilIdle();
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Unknown);
    advisor.PositionChanged(dropped, {});
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Lost);
}

TEST_F(AdvisorTest, ShowMeGoesFirstAndAStoppedShowMeNeverAnswers)
{
    // Show me interrupts a check; the check runs again afterwards.
    const Position wide = PositionAfter(WideRoom());
    advisor.PositionChanged(wide, Unhurried());
    Pause();
    advisor.WaitUntilStarted(1);
    const Position start = PositionAfter(PitBoard());
    advisor.ShowMe(start, {});
    advisor.WaitUntilStarted(3);
    EXPECT_EQ(advisor.TakeShowMeAdvice()->move, 'x');
    EXPECT_EQ(advisor.DeadEndVerdict(), Verdict::Pending);
    advisor.NoPosition();
    advisor.WaitUntilIdle();

    // Stopped while it searches.
    advisor.ShowMe(wide, Unhurried());
    advisor.WaitUntilStarted(4);
    EXPECT_TRUE(advisor.ShowMeRunning());
    advisor.StopShowMe();
    EXPECT_FALSE(advisor.ShowMeRunning());
    advisor.WaitUntilIdle();
    EXPECT_FALSE(advisor.TakeShowMeAdvice());
    advisor.ShowMe(wide, {});
    EXPECT_FALSE(advisor.TakeShowMeAdvice()) << "the stopped search settled nothing";
    advisor.StopShowMe();

    // Stopped just as it may answer.
    const Position stepped = PositionAfter(PitBoard(), {X, Right});
    advisor.ShowMe(stepped, {});
    advisor.StopShowMe();
    advisor.WaitUntilIdle();
    EXPECT_FALSE(advisor.ShowMeRunning());
    EXPECT_FALSE(advisor.TakeShowMeAdvice());
    EXPECT_EQ(advisor.ShowMeProgress(), 0u);
}

TEST(Advisor, GoesWhileASearchRuns)
{
    auto advisor = std::make_unique<Advisor>();
    advisor->ShowMe(PositionAfter(WideRoom()), Unhurried());
    advisor->WaitUntilStarted(1);
    EXPECT_TRUE(advisor->ShowMeRunning());
    advisor.reset(); // stops the search rather than wait for its end
    WaitForReaped(); // and the search, asked to stop, ends on its own
    SUCCEED();
}
} // namespace
} // namespace test
} // namespace kelvory
