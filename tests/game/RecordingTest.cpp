// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "game/RecordingFile.h"

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// A row of 20 'b' cells that closes the boards below.
const std::string Walls(20, 'b');
// The title written into level 5 and into each well-formed recording; the title comparison sees
// "Gate keeper" as a different title.
const std::string Title = "Gate Keeper";
// The gate text placed at row 14, column 2 of level 5; tests that walk through the gate supply the
// answer through the platform's input answers.
const std::string Question = "Magic word?//Open Sesame";

// Walk through the gate (e), pick up the diskette (x), carry it to the
// frozen computer (e e): the copy of Windows is gone.
std::vector<std::string> GateLevel() { return Level({"....ed..............", "@?g.bb..............", Walls}); }
// The four keys of GateLevel's solution in recording letters, one per Space in playback.
const std::string Solution = "exee";

// Picking up the diskette (x), stepping on (e) and dropping it (x) beside
// the worm spoils the only diskette: the level is lost.
std::vector<std::string> PitLevel() { return Level({"@g.i................", "bbbbbbbbbbbbbbbd.e.b"}); }

// Exact texts of the questions and messages the game reports, compared event by event.
const std::string PlaybackMessage = "message Kelvory: You are now in playback mode. Just keep hitting\r"
                                    "the space bar to play the next recorded keystroke.\r"
                                    "Hit any other key to exit playback mode.";
const std::string RecordingRestartQuestion =
    "message Kelvory: Recording of keystrokes will restart your level. Do you wish to continue?";
const std::string PlaybackRestartQuestion =
    "message Kelvory: Playback of keystrokes will restart your level. Do you wish to continue?";
const std::string TitleQuestion = "message Kelvory: Title stored in playback file does not match title of current "
                                  "level. Do you want to continue?";
const std::string ExitQuestion = "message Kelvory: Do you want to exit playback mode?";

// Level 5 with the gate, level 6 after it; level 5 loaded.
struct RecordingSession : LevelFolderSession {
    // Level 6 exists only so that completing level 5 has a level to move on to; the tests then
    // check LevelNumber 6.
    RecordingSession()
    {
        WriteLevel(6, "After the Gate", Level({"@...................", Floor}));
        WriteLevel(5, Title, GateLevel(), {{14, 2, Question}});
        Load(5);
    }
    // The recording of level 5 is named after the level number padded to four digits.
    std::string Recording() const { return ReadBytes("Kvry0005.rec"); }
    bool HasRecording() const { return std::filesystem::exists(File("Kvry0005.rec")); }
};

TEST(Recording, CompletingALevelWritesTheEffectiveKeysAndTheNextLevelStartsWithRecordingOff)
{
    RecordingSession s;
    // A configured pick-up key that differs from X, to show that the recording stores the action
    // and not the key.
    s.gs().PickUpKey = "Z";
    s.Letter('c');
    EXPECT_EQ(s.Events(), Events{}) << "an untouched level starts recording without a question";
    EXPECT_TRUE(s.gs().RecordingOn);
    EXPECT_TRUE(s.view.recordingMark);

    // Trace of the buffer: Down records nothing, Left adds w, u removes it again, Left adds w,
    // Right adds e, the gate step adds e and Z adds x, giving "weex".
    s.Type(Down);     // changes nothing: its letter leaves again
    s.Type(Left);     // a turn-around is a step with its letter
    s.Letter('u');    // taken back together with its letter
    s.Type(Left);
    s.Type(Right);
    // The gate asks its question on the next step; this queued answer lets the technician through.
    s.platform().inputAnswers = {"open sesame"};
    s.Type(Right);    // through the gate
    s.Type('Z');      // the configured pick-up key is recorded as x
    ASSERT_TRUE(s.gs().Carrying);
    EXPECT_EQ(s.gs().KeystrokeBuffer, "weex");
    s.platform().events.clear();
    s.Type(Right);
    s.Type(Right);

    // The file is the title line and the key line, each ended by CR LF; the two final steps add
    // "ee" to "weex".
    EXPECT_EQ(s.Recording(), Title + "\r\nweexee\r\n");
    // Writing the recording adds no message and no sound; only the congratulation appears.
    EXPECT_EQ(s.EventsWithoutSteps(), Events{"congratulations"}) << "written without a message or a sound";
    EXPECT_EQ(s.gs().LevelNumber, 6);
    EXPECT_FALSE(s.gs().RecordingOn);
    EXPECT_FALSE(s.view.recordingMark);
    EXPECT_EQ(s.gs().KeystrokeBuffer, "");
}

TEST(Recording, StartingAfterAMoveAsksToRestart)
{
    // A fresh session for each answer to the restart question, since Yes reloads the level.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        RecordingSession s;
        s.Type(Left);
        s.platform().events.clear();
        s.platform().answerYes = yes;
        s.Letter('c');
        EXPECT_EQ(s.Events(), Events{RecordingRestartQuestion});
        EXPECT_EQ(s.gs().RecordingOn, yes);
        EXPECT_EQ(s.view.recordingMark, yes);
        // Yes restarts the level, so the earlier Left is undone and the later Left is recorded as
        // "w"; No keeps the level touched and recording off.
        EXPECT_EQ(s.gs().Facing, yes ? "e" : "w") << "Yes restarts the level, No leaves it as it is";
        EXPECT_EQ(s.gs().LevelTouched, !yes);
        s.Type(Left);
        EXPECT_EQ(s.gs().KeystrokeBuffer, yes ? "w" : "");
    }
}

TEST(Recording, SwitchingOffForgetsTheKeysAndWritesNothing)
{
    RecordingSession s;
    s.Letter('c');
    s.Type(Left);
    // A second 'c' switches recording off without asking and drops the keys gathered so far.
    s.Letter('c');
    EXPECT_EQ(s.Events(), Events{}) << "switching off never asks";
    EXPECT_FALSE(s.gs().RecordingOn);
    EXPECT_FALSE(s.view.recordingMark);
    EXPECT_EQ(s.gs().KeystrokeBuffer, "");
    s.Type(Right);
    s.platform().inputAnswers = {"Open Sesame"};
    for (int key : {Right, X, Right, Right})
        s.Type(key);
    EXPECT_EQ(s.gs().LevelNumber, 6);
    // Completing the level after recording was switched off writes no file.
    EXPECT_FALSE(s.HasRecording());
}

TEST(Recording, LosingTheLevelDiscardsTheKeys)
{
    LevelFolderSession s;
    s.WriteLevel(3, "Pit", PitLevel());
    s.Load(3);
    s.Letter('c');
    s.Type(X);
    s.Type(Right);
    s.Type(X);
    ASSERT_EQ(s.game.Status(), LevelStatus::Lost);
    EXPECT_FALSE(s.gs().RecordingOn);
    EXPECT_EQ(s.gs().KeystrokeBuffer, "");
    // The loss ends recording and drops the keys, so no file for level 3 appears.
    EXPECT_FALSE(std::filesystem::exists(s.File("Kvry0003.rec")));
}

TEST(Recording, AFailedWriteKeepsTheEarlierRecording)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\nee\r\n");
    // The player protected the recording: it may not be replaced.
    std::filesystem::permissions(s.File("Kvry0005.rec"), std::filesystem::perms::owner_read);
    s.Letter('c');
    s.platform().inputAnswers = {"Open Sesame"};
    for (int key : {Right, X, Right})
        s.Type(key);
    s.platform().events.clear();
    s.Type(Right);
    EXPECT_EQ(s.EventsWithoutSteps(),
              (Events{"congratulations", "message Kelvory: The file Kvry0005.rec could not be written."}));
    // The read-only file keeps the earlier recording unchanged.
    EXPECT_EQ(s.Recording(), Title + "\r\nee\r\n");
    EXPECT_EQ(s.gs().LevelNumber, 6);
}

TEST(Playback, WithoutARecordingSaysSoAndStaysOut)
{
    RecordingSession s;
    s.Letter('k');
    EXPECT_EQ(s.Events(), Events{"message Kelvory: Playback file not found for this level."});
    EXPECT_EQ(s.gs().PlaybackPos, 0);
    EXPECT_FALSE(s.view.playbackMark);
    // The earlier message is not cleared, so an unchanged list shows that Space outside playback
    // added nothing.
    s.Space();
    EXPECT_EQ(s.Events(), (Events{"message Kelvory: Playback file not found for this level."}))
        << "outside playback mode the space bar does nothing";
}

TEST(Playback, EachSpacePlaysOneKeyAndGatesStaySilentUntilTheLevelEnds)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\n" + Solution + "\r\n");
    // Recording is on before 'k', to show that entering playback turns it off.
    s.Letter('c'); // playback switches recording off
    s.platform().events.clear();
    s.Letter('k');
    EXPECT_EQ(s.Events(), Events{PlaybackMessage});
    EXPECT_FALSE(s.gs().RecordingOn);
    EXPECT_FALSE(s.view.recordingMark);
    EXPECT_TRUE(s.view.playbackMark);
    // The position counts from 1 and names the next recorded key to play; 0 means playback is off.
    EXPECT_EQ(s.gs().PlaybackPos, 1);

    s.platform().events.clear();
    s.Space();
    // No input answer is queued, yet the first key passes the gate: gates ask nothing while
    // playback runs.
    EXPECT_EQ(s.gs().PlayerCol, 2) << "through the gate without a question";
    // 'k' during playback neither asks the exit question nor plays a key, so the position stays at
    // 2.
    s.Letter('k'); // K neither asks nor plays
    EXPECT_EQ(s.gs().PlaybackPos, 2);
    s.Space();
    s.Space();
    EXPECT_TRUE(s.gs().PlaybackActive);
    s.Space();
    // The fourth Space plays the last key, which wins the level and ends playback at once.
    EXPECT_EQ(s.EventsWithoutSteps(), Events{"congratulations"});
    EXPECT_EQ(s.gs().LevelNumber, 6);
    EXPECT_EQ(s.gs().PlaybackPos, 0) << "the last key ended the level and the mode with it";
    EXPECT_FALSE(s.gs().PlaybackActive);
    EXPECT_FALSE(s.view.playbackMark);
}

TEST(Playback, ATouchedLevelIsRestartedFirst)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\n" + Solution + "\r\n");
    s.Type(Left);
    s.platform().events.clear();
    s.Letter('k');
    // With the session's default answer the restart is taken, so the board returns to its start
    // (facing "e", no moves) before playback begins.
    EXPECT_EQ(s.Events(), (Events{PlaybackRestartQuestion, PlaybackMessage}));
    EXPECT_EQ(s.gs().Facing, "e");
    EXPECT_EQ(s.game.MoveCount(), 0);
    // Set after the restart so that the completed level stays loaded and its move count can be
    // read.
    s.game.StayOnCompletedLevel = true;
    for (int i = 0; i < 4; ++i)
        s.Space();
    EXPECT_EQ(s.game.Status(), LevelStatus::Completed);
    EXPECT_EQ(s.game.MoveCount(), 4);
}

// One run of the questions asked by 'k': whether the level was touched first, the title stored in
// the file, the answers in the order the questions come, the expected events and whether playback
// starts.
struct DeclineCase {
    const char* name;
    bool touched;
    std::string recordedTitle;
    std::vector<MessageAnswer> answers;
    Events events;
    bool plays;
};

class PlaybackQuestions : public testing::TestWithParam<DeclineCase> {};

TEST_P(PlaybackQuestions, NoLeavesTheGameAsItWas)
{
    const DeclineCase& c = GetParam();
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", c.recordedTitle + "\r\n" + Solution + "\r\n");
    if (c.touched)
        s.Type(Left);
    s.platform().events.clear();
    const auto board = s.Board();
    // Answers are used in the order the questions are asked: the restart question always comes
    // before the title question.
    s.platform().messageAnswers.assign(c.answers.begin(), c.answers.end());
    s.Letter('k');
    EXPECT_EQ(s.Events(), c.events);
    EXPECT_EQ(s.gs().PlaybackPos, c.plays ? 1 : 0);
    EXPECT_EQ(s.view.playbackMark, c.plays);
    // A declined question must leave the board and the facing as they were, with no restart made.
    if (!c.plays) {
        EXPECT_EQ(s.Board(), board);
        EXPECT_EQ(s.gs().Facing, c.touched ? "w" : "e") << "no restart happened";
    }
}

// "Gate keeper" and "Gatekeeper" differ from the level title only in case or spacing, so the title
// question shows that the comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    Playback, PlaybackQuestions,
    testing::Values(
        DeclineCase{"RestartDeclined", true, Title, {MessageAnswer::No}, {PlaybackRestartQuestion}, false},
        DeclineCase{"OtherTitleAccepted", false, "Gate keeper", {MessageAnswer::Yes}, {TitleQuestion, PlaybackMessage},
                    true},
        DeclineCase{"OtherTitleDeclined", false, "Gate keeper", {MessageAnswer::No}, {TitleQuestion}, false},
        DeclineCase{"RestartAcceptedTitleDeclined", true, "Gatekeeper", {MessageAnswer::Yes, MessageAnswer::No},
                    {PlaybackRestartQuestion, TitleQuestion}, false}),
    [](const testing::TestParamInfo<DeclineCase>& p) { return p.param.name; });

TEST(Playback, OtherKeysAskToLeaveTheMode)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\n" + Solution + "\r\n");
    s.Letter('k');
    s.Space();
    ASSERT_EQ(s.gs().PlayerCol, 2);

    // No: the key is dropped, and letter commands are not taken meanwhile.
    s.platform().answerYes = false;
    s.platform().events.clear();
    s.Type(Left);
    s.Letter('r');
    s.Letter('c');
    EXPECT_EQ(s.Events(), (Events{ExitQuestion, ExitQuestion, ExitQuestion}));
    EXPECT_EQ(s.gs().Facing, "e");
    EXPECT_EQ(s.gs().PlayerCol, 2) << "no restart";
    EXPECT_FALSE(s.gs().RecordingOn);
    // The position still points at the second key, so playback can go on after the refused exits.
    EXPECT_EQ(s.gs().PlaybackPos, 2);
    EXPECT_TRUE(s.view.playbackMark);

    // Yes: the mode ends and the same key acts as usual.
    s.platform().answerYes = true;
    s.platform().events.clear();
    s.Type(Left);
    EXPECT_EQ(s.Events(), Events{ExitQuestion});
    EXPECT_EQ(s.gs().PlaybackPos, 0);
    EXPECT_FALSE(s.gs().PlaybackActive);
    EXPECT_FALSE(s.view.playbackMark);
    EXPECT_EQ(s.gs().Facing, "w");
    s.Letter('r');
    // 'r' is taken as a restart once playback is off, which puts the technician back at the start
    // column.
    EXPECT_EQ(s.gs().PlayerCol, 1) << "r restarts outside the mode";
}

TEST(Playback, ALosingKeyEndsTheMode)
{
    LevelFolderSession s;
    s.WriteLevel(3, "Pit", PitLevel());
    // The third key is the losing drop; the fourth is never played.
    s.WriteBytes("Kvry0003.rec", "Pit\r\nxexe\r\n");
    s.Load(3);
    s.Letter('k');
    for (int i = 0; i < 3; ++i)
        s.Space();
    EXPECT_EQ(s.game.Status(), LevelStatus::Lost);
    EXPECT_EQ(s.gs().PlaybackPos, 0);
    EXPECT_FALSE(s.view.playbackMark);
}

// A recording is whatever bytes the file holds.
struct FileCase {
    const char* name;
    std::string bytes;
    std::string keys;     // what playback takes from the file
    bool entersPlayback;
    bool completes;
};

class HostileRecording : public testing::TestWithParam<FileCase> {};

// Each case must agree with ParseRecordingFile, and playing must not go beyond the keys parsed.
TEST_P(HostileRecording, PlaysWhatItCanAndNeverMore)
{
    const FileCase& c = GetParam();
    RecordingSession s;
    s.game.StayOnCompletedLevel = true;
    s.WriteBytes("Kvry0005.rec", c.bytes);
    s.Letter('k');
    EXPECT_EQ(s.gs().PlaybackKeys, c.entersPlayback ? c.keys : std::string());
    EXPECT_EQ(s.gs().PlaybackPos, c.entersPlayback ? 1 : 0);
    // Two Spaces more than there are keys show that nothing plays past the end; the cap of 64
    // keeps the Garbage case from pressing thousands of times.
    for (std::size_t i = 0; i < c.keys.size() + 2 && i < 64; ++i)
        s.Space();
    EXPECT_EQ(s.game.Status(), c.completes ? LevelStatus::Completed : LevelStatus::Playing);
    EXPECT_EQ(ParseRecordingFile(c.bytes).keys, c.keys);
}

// A fixed seed makes the same 4096 bytes on every run; each byte is taken from bits 16 to 23 of
// the state, and unsigned overflow wraps as the language defines.
std::string Garbage()
{
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>((state >> 16) & 0xFF);
    }
    return bytes;
}

// CR LF, LF and CR alone all end the title line, and only the second line is taken as keys; the
// Garbage case takes its expectations from the parser itself, so it checks only that the game
// agrees and does not win.
INSTANTIATE_TEST_SUITE_P(
    Playback, HostileRecording,
    testing::Values(
        FileCase{"CrLf", Title + "\r\nexee\r\n", "exee", true, true},
        FileCase{"LfWithoutLastBreak", Title + "\nexee", "exee", true, true},
        FileCase{"CrOnly", Title + "\rexee\r", "exee", true, true},
        FileCase{"FurtherLinesIgnored", Title + "\r\nexee\r\nwwww\r\n", "exee", true, true},
        // Unknown letters, upper case among them, play no key.
        FileCase{"UnknownLettersDoNothing", Title + "\r\neQ" + std::string(1, '\0') + "x\xff" + "E ee\r\n",
                 "eQ" + std::string(1, '\0') + "x\xff" + "E ee", true, true},
        FileCase{"TitleOnly", Title, "", false, false},
        FileCase{"EmptyFile", "", "", false, false},
        FileCase{"EmptySecondLine", Title + "\r\n\r\nexee\r\n", "", false, false},
        FileCase{"Garbage", Garbage(), ParseRecordingFile(Garbage()).keys, !ParseRecordingFile(Garbage()).keys.empty(),
                 false}),
    [](const testing::TestParamInfo<FileCase>& p) { return p.param.name; });

TEST(Playback, ARecordingKeepsAtMostTheKeysThePositionCanCount)
{
    // 100000 keys are cut down to MaxRecordedKeys, which the session below shows to be 32767.
    const RecordingFile file = ParseRecordingFile(Title + "\r\n" + std::string(100000, 'w') + "\r\n");
    EXPECT_EQ(file.title, Title);
    EXPECT_EQ(file.keys.size(), MaxRecordedKeys);

    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\n" + std::string(100000, 'w'));
    s.Letter('k');
    ASSERT_EQ(s.gs().PlaybackKeys.size(), 32767u);
    // The step after the last key ends the mode instead of wrapping.
    s.gs().PlaybackPos = 32767;
    s.Space();
    EXPECT_EQ(s.gs().PlaybackPos, 0);
    EXPECT_FALSE(s.view.playbackMark);
    EXPECT_EQ(s.gs().Facing, "w");
}

TEST(Playback, ALevelWithoutEffectiveKeysWaitsInTheModeAfterARestart)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\n\r\n");
    s.Type(Left);
    // The level is touched, so 'k' restarts it and enters the mode even with no keys, at position
    // 1.
    s.Letter('k');
    EXPECT_EQ(s.gs().PlaybackPos, 1);
    EXPECT_EQ(s.gs().PlaybackKeys, "");
    s.platform().events.clear();
    s.Space();
    s.Space();
    // Spaces play nothing and ask nothing; the technician keeps facing "e" as the restart left
    // him.
    EXPECT_EQ(s.Events(), Events{});
    EXPECT_EQ(s.gs().PlaybackPos, 1);
    EXPECT_EQ(s.gs().Facing, "e");
}

TEST(Playback, ARecordingWithNothingToPlayStillEndsTheRunningRecording)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\n\r\n");
    s.Letter('c');
    ASSERT_TRUE(s.view.recordingMark);
    s.Letter('k');
    // Untouched and with no keys, 'k' has nothing to play and does not enter the mode, yet the
    // running recording is still ended.
    EXPECT_EQ(s.gs().PlaybackPos, 0) << "an untouched level with no keys: nothing to play";
    EXPECT_FALSE(s.gs().RecordingOn);
    EXPECT_FALSE(s.view.recordingMark) << "the mark follows the recording";
}

TEST(Playback, RecordedKeysBeginningWithRAreKeysOnAnUntouchedLevel)
{
    RecordingSession s;
    s.WriteBytes("Kvry0005.rec", Title + "\r\nRexee\r\n");
    s.game.StayOnCompletedLevel = true;
    s.Letter('k');
    // The leading R is kept as a key rather than treated as a restart; it plays as no key, and the
    // other four win.
    EXPECT_EQ(s.gs().PlaybackKeys, "Rexee");
    for (int i = 0; i < 5; ++i)
        s.Space();
    EXPECT_EQ(s.game.Status(), LevelStatus::Completed);
}

// Where the technician stands, faces and carries, with the board and the count.
std::vector<std::string> Situation(GameSession& s)
{
    std::vector<std::string> seen = s.Board();
    seen.push_back(s.gs().Facing + (s.gs().Carrying ? " carrying" : "") + " after " + std::to_string(s.game.MoveCount()));
    return seen;
}

TEST(Playback, EachRecordedLetterPlaysBackAsTheMoveItRecorded)
{
    // Each key does something on its board that no other key does there.
    const std::vector<std::string> walkway = Level({".@..................", Floor});
    const std::vector<std::string> ledge = Level({".@h.................", Floor});
    const std::vector<std::string> trapdoor = Level({".@..................", ".?..................", Floor});
    const struct {
        int key;
        std::vector<std::string> board;
    } cases[] = {{Right, walkway}, {Left, walkway}, {Up, ledge}, {X, ledge}, {Down, trapdoor}};
    for (const auto& c : cases) {
        GameSession recorded;
        recorded.Start(c.board);
        // Switched on directly, so the first move adds exactly one letter to the buffer.
        recorded.gs().RecordingOn = true;
        recorded.Press({c.key});
        const std::string letter = recorded.gs().KeystrokeBuffer;
        ASSERT_EQ(letter.size(), 1u) << c.key;

        GameSession played;
        played.Start(c.board);
        const std::vector<std::string> before = Situation(played);
        // The same board played from a fresh start with that one letter: the result must differ
        // from the start and equal the recorded session.
        played.game.BeginPlayback(letter);
        played.game.KeyPress(' ');
        EXPECT_NE(Situation(played), before) << letter;
        EXPECT_EQ(Situation(played), Situation(recorded)) << letter;
    }

    // Any other letter plays back as no key: nothing moves, nothing counts.
    for (const char letter : {'E', 'z', 'u', 'R', '\0'}) {
        GameSession played;
        played.Start(ledge);
        const std::vector<std::string> before = Situation(played);
        played.game.BeginPlayback(std::string(1, letter));
        played.game.KeyPress(' ');
        // Printed as a number so that the NUL letter shows in a failure.
        EXPECT_EQ(Situation(played), before) << static_cast<int>(letter);
    }
}

} // namespace
} // namespace kelvory::test
