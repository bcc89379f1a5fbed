// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay the window shows: keys played one at a time for the player,
// stepping back to exactly the position each key started from.
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "game/Replay.h"
#include "support/GameSession.h"
#include "support/TwinGates.h"

namespace kelvory::test {
namespace {

// What the window shows of a position: the board, the counters and the
// technician's picture.
struct Shown {
    std::vector<std::string> board;
    ScriptedGameView::Counters counters;
    int row, column;
    bool east, blue;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(GameSession& s)
{
    return {s.Board(), s.view.counters, s.view.playerRow, s.view.playerColumn, s.view.facingEast, s.view.blueScreen};
}

// The diskette carried there, back and there again: its drop on the frozen
// computer wins on the eighth key.
const std::vector<std::string> CarryAndWin = Level({
    "....................",
    "@g.ED...............",
    "bbbbbbbbbbbbbbbbbbbb",
});

TEST(Replay, StepsBackToEveryPositionItPassedAndJumpsBothWays)
{
    GameSession s;
    s.Start(CarryAndWin);
    Replay replay(s.game, s.gs(), "xeewwee");
    std::vector<Shown> seen = {ShownBy(s)};
    // Up to the key before the win, one at a time.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(replay.StepForward());
        seen.push_back(ShownBy(s));
    }
    EXPECT_EQ(replay.At(), 5u);
    EXPECT_EQ(s.view.counters.moves, 4) << "a turn on the spot is no move";
    EXPECT_TRUE(s.game.Assisted());

    for (int i = 4; i >= 0; --i) {
        ASSERT_TRUE(replay.StepBack());
        EXPECT_EQ(ShownBy(s), seen[static_cast<std::size_t>(i)]) << "back to key " << i;
    }
    EXPECT_FALSE(replay.StepBack()) << "nothing before the start";
    // Walls are not painted afresh: they keep the texture of the level start.
    EXPECT_TRUE(s.game.Window().HasTexture(15, 1));
    EXPECT_EQ(s.game.Window().At(15, 1).BackStyle, BackStyleTransparent);

    replay.JumpTo(4);
    EXPECT_EQ(ShownBy(s), seen[4]);
    replay.JumpTo(2);
    EXPECT_EQ(ShownBy(s), seen[2]);
    // The keys played after a step back are played again, with the rules.
    ASSERT_TRUE(replay.StepForward());
    EXPECT_EQ(ShownBy(s), seen[3]);
    EXPECT_TRUE(s.game.Assisted()) << "stepping back takes no help back";
}

TEST(Replay, EndsWithTheWinAndStepsBackOutOfALoss)
{
    GameSession s;
    s.gs().LevelNumber = 4;
    s.game.StayOnCompletedLevel = true;
    s.Start(CarryAndWin);
    Replay win(s.game, s.gs(), "xeewweexee");
    win.JumpTo(10);
    EXPECT_EQ(win.At(), 8u) << "the keys after the win are not played";
    EXPECT_EQ(s.game.Status(), LevelStatus::Completed);
    EXPECT_TRUE(win.LevelLeft());
    EXPECT_FALSE(win.StepBack());

    // The last diskette put down where nothing can reach it: lost.
    GameSession t;
    t.Start(Level({"..i.................", "@gb.................", "bbbbbbbbbbbbbbbd.e.b"}));
    const Shown start = ShownBy(t);
    Replay loss(t.game, t.gs(), "xee");
    ASSERT_TRUE(loss.StepForward());
    const Shown carrying = ShownBy(t);
    ASSERT_TRUE(loss.StepForward());
    ASSERT_TRUE(loss.Lost());
    EXPECT_TRUE(t.view.blueScreen);
    EXPECT_FALSE(loss.StepForward()) << "a lost level plays no more keys";
    ASSERT_TRUE(loss.StepBack());
    EXPECT_EQ(t.game.Status(), LevelStatus::Playing);
    EXPECT_EQ(ShownBy(t), carrying);
    loss.JumpTo(0);
    EXPECT_EQ(ShownBy(t), start);
}

TEST(Replay, PasswordGatesPassAsInPlayback)
{
    GameSession s;
    s.game.StayOnCompletedLevel = true;
    s.Start(Level(TwinGateBottom));
    for (const GateText& gate : TwinGates)
        s.SetGateText(gate.row, gate.column, gate.text);
    s.platform().events.clear();
    Replay replay(s.game, s.gs(), TwinGateKeys);
    replay.JumpTo(replay.Length());
    EXPECT_EQ(s.game.Status(), LevelStatus::Completed);
    EXPECT_EQ(s.platform().Count(PlatformEvent::Kind::Input), 0) << "no gate asked";
    EXPECT_FALSE(s.gs().PlaybackActive);
}

} // namespace
} // namespace kelvory::test
