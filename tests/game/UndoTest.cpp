// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// With a limit of 10, eleven moves overflow the ring by one step: ten undos walk the technician
// from column 12 back to column 2 and the move counter back to 1, so the oldest step, column 1 to
// 2, is gone and the eleventh undo only beeps.
TEST(Undo, TheRingKeepsAsManyStepsAsTheLimit)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    ASSERT_EQ(s.gs().UndoLimit, 10);
    for (int i = 0; i < 11; ++i)
        s.Press({Right});
    EXPECT_EQ(s.gs().PlayerCol, 12);
    // The recorded events are emptied here so that the checks below see only what the undos
    // produce.
    s.platform().events.clear();
    for (int i = 0; i < 10; ++i)
        s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.gs().PlayerCol, 2) << "the first turn can no longer be taken back";
    EXPECT_EQ(s.game.MoveCount(), 1);
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.gs().PlayerCol, 2);
}

// The first key's turn ends with the technician at row 14 after a fall, and the second only turns
// him round, which the ring keeps as a step of its own that changes neither the board nor the move
// count.
TEST(Undo, AFallIsTakenBackToEveryCellsContentBeforeTheTurn)
{
    GameSession s;
    const auto board = Level({"@...................", "b...................", "....................",
                              "....................", Floor});
    s.Start(board);
    s.Press({Up, Left});
    ASSERT_EQ(s.gs().PlayerRow, 14);
    ASSERT_EQ(s.game.MoveCount(), 1) << "turning round is no move";
    const auto fallen = s.Board();
    // The first undo takes back only the turn-around: the board is still as after the fall, he
    // faces east again and the move count stays at 1.
    s.game.KeyPress('u');
    EXPECT_EQ(s.Board(), fallen);
    EXPECT_EQ(s.gs().Facing, "e");
    EXPECT_EQ(s.game.MoveCount(), 1);
    // The cells he fell through changed twice in the turn; each gets back
    // what it held before it.
    s.game.KeyPress('u');
    EXPECT_EQ(s.Board(), board);
    EXPECT_EQ(s.gs().PlayerRow, 11);
    EXPECT_EQ(s.gs().PlayerCol, 1);
    EXPECT_EQ(s.game.MoveCount(), 0);
}

// The two turns change the board, and two undos must bring back every part of the position as it
// stood at the start.
TEST(Undo, RestoresFrozenLooksCountersAndCarrying)
{
    GameSession s;
    s.Start(Level({"..d.................", ".ded................", "g...................", "@...................",
                   "bbbb................", Floor}));
    const auto before = s.Board();
    // Carrying is set on the state directly before any turn, so the undo has to restore the flag
    // as it was then.
    s.gs().Carrying = true;
    s.Press({Right, Right});
    ASSERT_NE(s.Board(), before);
    s.game.KeyPress('u');
    s.game.KeyPress('u');
    EXPECT_EQ(s.Board(), before);
    EXPECT_TRUE(s.gs().Carrying);
    // After both undos the view's counters must read {2, 4, 2, 0} again, and the level must not be
    // left in a finished status.
    EXPECT_EQ(s.view.counters, (ScriptedGameView::Counters{2, 4, 2, 0}));
    EXPECT_EQ(s.game.Status(), LevelStatus::Playing);
}

// The 'b' beside the technician makes the move beep, and since a refused move records nothing, the
// undo that follows finds no step and beeps as well.
TEST(Undo, ARefusedMoveLeavesNoStep)
{
    GameSession s;
    s.Start(Level({"@b..................", Floor}));
    s.Press({Right});
    EXPECT_EQ(s.Events(), Events{"beep"});
    s.Press({});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"});
}

// Five moves at the default limit fill five slots, and then the limit drops to three.
TEST(Undo, ASmallerLimitRestartsTheRing)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    for (int i = 0; i < 5; ++i)
        s.Press({Right});
    ASSERT_EQ(s.gs().PlayerCol, 6);
    // A limit below the five recorded steps throws the whole ring away instead of keeping the
    // newest three: undo and redo both beep, and he stays at column 6.
    s.gs().UndoLimit = 3;
    s.Press({});
    s.game.KeyPress('u');
    s.game.KeyPress('y');
    EXPECT_EQ(s.Events(), (Events{"beep", "beep"})) << "the old steps lie beyond the new limit";
    EXPECT_EQ(s.gs().PlayerCol, 6);

    // The ring starts afresh and keeps three steps.
    for (int i = 0; i < 5; ++i)
        s.Press({Right});
    // Five more moves take him from column 6 to 11, but only the last three come back, 11 to 8, so
    // the fourth undo beeps.
    for (int i = 0; i < 3; ++i)
        s.game.KeyPress('u');
    EXPECT_EQ(s.gs().PlayerCol, 8);
    s.Press({});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.gs().PlayerCol, 8);
}

// The sixteen keys alternate Left and Right from column 1, so each is a turn-around that leaves
// the board as it was while still filling a slot.
TEST(Undo, ASmallerLimitBelowAWrappedBaseRestartsTheRing)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    // Sixteen steps in a ring of eleven: the oldest kept step lies in a
    // later slot than the next one to record.
    for (int i = 0; i < 16; ++i)
        s.Press({i % 2 == 0 ? Left : Right});
    const auto board = s.Board();
    // The next Play Game reads a smaller limit: the oldest step lies beyond
    // it, and undo would otherwise circle through the old slots for ever.
    s.gs().UndoLimit = 5;
    s.Press({});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"});
    EXPECT_EQ(s.Board(), board);

    // The sixteenth key was Right, so all seven presses move him, from column 1 to 8; five undos
    // bring him to column 3, and a sixth beeps.
    for (int i = 0; i < 7; ++i)
        s.Press({Right});
    ASSERT_EQ(s.gs().PlayerCol, 8);
    s.Press({});
    for (int i = 0; i < 5; ++i)
        s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.gs().PlayerCol, 3);
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"}) << "five steps and no more";
}

// ResetTurnState, the state reset a load or restart runs, is called directly: two moves were
// recorded, yet the undo afterwards beeps.
TEST(Undo, LoadingALevelEmptiesTheRing)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.Press({Right, Right});
    s.game.ResetTurnState();
    s.Press({});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"});
}

// What the game shows of a position: the board, the counters, the
// technician's situation and the move counter.
struct Shown {
    std::vector<std::string> board;
    ScriptedGameView::Counters counters;
    std::string facing;
    bool carrying;
    int moves;
    // The defaulted comparison lets EXPECT_EQ compare whole snapshots field by field, so any
    // difference in board, counters, facing, carrying or moves fails the check.
    bool operator==(const Shown&) const = default;
};

Shown Capture(GameSession& s)
{
    // The values follow the order of the fields in Shown.
    return {s.Board(), s.view.counters, s.gs().Facing, s.gs().Carrying, s.game.MoveCount()};
}

TEST(Redo, TakesBackEachUndoInTurnAndLeavesTheRingAsBefore)
{
    GameSession s;
    // A fall, a freeze, a carried diskette and a turn-around among the steps.
    s.Start(Level({"..d.................", ".ded................", "g...................", "@...................",
                   "bbbb................", Floor}));
    s.gs().Carrying = true;
    std::vector<Shown> shown{Capture(s)};
    // shown[k] is the position after k keys, so each undo and redo can be checked against the
    // exact snapshot it should land on.
    for (int key : {Right, Right, Left, Right}) {
        s.Press({key});
        shown.push_back(Capture(s));
    }
    // The second Right must change the board, so the redos below have to rebuild cells and not
    // just the technician's place.
    ASSERT_NE(shown[2].board, shown[1].board);

    for (int i = 0; i < 3; ++i)
        s.game.KeyPress('u');
    ASSERT_EQ(Capture(s), shown[1]);
    // Three undos took the position back to shown[1]; each redo should move it one snapshot
    // forward without a beep, up to shown[4].
    for (int i = 2; i <= 4; ++i) {
        s.Press({});
        s.game.KeyPress('y');
        EXPECT_EQ(s.Events(), Events{});
        EXPECT_EQ(Capture(s), shown[static_cast<std::size_t>(i)]) << "after redo " << i - 1;
    }
    s.Press({});
    // Upper-case Y redoes as well; with all three undos already redone it can only beep.
    s.game.KeyPress('Y');
    EXPECT_EQ(s.Events(), Events{"beep"}) << "nothing left to redo";
    EXPECT_EQ(Capture(s), shown[4]);

    // The ring holds all four steps again.
    for (int i = 3; i >= 0; --i) {
        s.game.KeyPress('u');
        EXPECT_EQ(Capture(s), shown[static_cast<std::size_t>(i)]);
    }
    s.Press({});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"});
}

TEST(Redo, AFullRingComesBackWhole)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    for (int i = 0; i < 11; ++i)
        s.Press({Right});
    // The eleventh undo beeps as in the first test, so ten steps are undone; all ten redos
    // succeed, bringing him back to column 12 and 11 moves.
    for (int i = 0; i < 11; ++i)
        s.game.KeyPress('u');
    ASSERT_EQ(s.gs().PlayerCol, 2);
    s.Press({});
    for (int i = 0; i < 10; ++i)
        s.game.KeyPress('y');
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.gs().PlayerCol, 12);
    EXPECT_EQ(s.game.MoveCount(), 11);
    s.game.KeyPress('y');
    EXPECT_EQ(s.Events(), Events{"beep"}) << "redo goes as far as undo went back";
    s.Press({});
    for (int i = 0; i < 10; ++i)
        s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{});
    s.game.KeyPress('u');
    EXPECT_EQ(s.Events(), Events{"beep"}) << "the undo limit holds after redo";
}

// One case of the parameterised test: an act run after two undos, and whether the two redos must
// still be there afterwards.
struct RedoAfter {
    const char* name;
    void (*act)(GameSession&);
    bool redoKept;
};

class RedoListAfter : public ::testing::TestWithParam<RedoAfter> {};

TEST_P(RedoListAfter, IsEmptiedOnlyByANewStepOrALoad)
{
    GameSession s;
    s.Start(Level({"..b.................", "@...................", Floor}));
    s.Press({Right, Right});
    const Shown two = Capture(s);
    s.game.KeyPress('u');
    s.game.KeyPress('u');
    const Shown none = Capture(s);
    // Each act runs at the starting position after both undos; Down is refused and records no
    // step, while Right, the turn-around Left and the state reset each empty the redo list.
    GetParam().act(s);
    s.Press({});
    s.game.KeyPress('y');
    // When the act emptied the list, the first redo beeps and the rest of the test is skipped.
    if (!GetParam().redoKept) {
        EXPECT_EQ(s.Events(), Events{"beep"});
        return;
    }
    EXPECT_EQ(s.Events(), Events{});
    s.game.KeyPress('y');
    EXPECT_EQ(Capture(s), two);
    // The steps are in the ring again, whatever the act wrote into its slot.
    s.game.KeyPress('u');
    s.game.KeyPress('u');
    EXPECT_EQ(Capture(s), none);
}

// The last argument names each instance after the case's name field, so those names must be usable
// as test names.
INSTANTIATE_TEST_SUITE_P(
    Redo, RedoListAfter,
    ::testing::Values(RedoAfter{"ARefusedMove", [](GameSession& s) { s.Press({Down}); }, true},
                      RedoAfter{"AMove", [](GameSession& s) { s.Press({Right}); }, false},
                      RedoAfter{"ATurnAround", [](GameSession& s) { s.Press({Left}); }, false},
                      RedoAfter{"ALoadOrRestart", [](GameSession& s) { s.game.ResetTurnState(); }, false}),
    [](const ::testing::TestParamInfo<RedoAfter>& c) { return std::string(c.param.name); });

TEST(Redo, PutsTheUndoneKeyBackIntoTheRecording)
{
    GameSession s;
    s.Start(Level({"@...................", Floor}));
    s.gs().RecordingOn = true;
    // With the buffer emptied first, the letters checked below come only from this test's turns.
    s.gs().KeystrokeBuffer.clear();
    // RunTurn appends each move letter while recording.
    s.Press({Right, Right});
    ASSERT_EQ(s.gs().KeystrokeBuffer, "ee");
    // Undo drops the last recorded letter and redo appends it again, so the recording matches the
    // turns that stand.
    s.game.KeyPress('u');
    EXPECT_EQ(s.gs().KeystrokeBuffer, "e");
    s.game.KeyPress('y');
    EXPECT_EQ(s.gs().KeystrokeBuffer, "ee");
}

} // namespace
} // namespace kelvory::test
