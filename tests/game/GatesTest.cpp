// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Boards.h"
#include "game/Game.h"
#include "game/Gates.h"
#include "board/LevelTexts.h"
#include "shell/Settings.h"
#include "shell/Wording.h"
#include "support/GameSession.h"

#include <filesystem>
#include <fstream>

namespace kelvory::test {
namespace {

using Events = std::vector<std::string>;

// Lambdas, so every use builds a fresh board. SetGateText and Window().At take the row and then
// the column, both counted from 1, so this gate at zero-based row 13, column 1 is (14, 2).
const auto GateBoard = [] { return Level({"@?..................", Floor}); };
// After a pass he stands where the gate was and the gate is gone.
const auto PassedBoard = [] { return Level({".@..................", Floor}); };

// One gate text and the answers to queue for the input box; events is the expected log, and passes
// says whether he ends up on the gate's cell with the move counted.
struct GateCase {
    const char* name;
    std::string text;
    std::vector<std::string> answers;
    Events events;
    bool passes;
};

class WalkingIntoAGate : public testing::TestWithParam<GateCase> {};

TEST_P(WalkingIntoAGate, AsksShowsOrPasses)
{
    const GateCase& c = GetParam();
    GameSession s;
    s.Start(GateBoard());
    s.SetGateText(14, 2, c.text);
    for (const std::string& answer : c.answers)
        s.platform().inputAnswers.push_back(answer);
    s.Press({Right});
    EXPECT_EQ(s.Events(), c.events);
    EXPECT_EQ(s.Board(), c.passes ? PassedBoard() : GateBoard());
    EXPECT_EQ(s.game.MoveCount(), c.passes ? 1 : 0);
}

// The text splits at its first "//": with no answer part the question is only shown, or nothing
// happens when it is empty too; an answer part always asks, even under an empty question.
// "open-sesame" passes because case, blanks and hyphens are ignored; with no queued answer the
// prompt records an empty reply, which fails like a wrong one and beeps twice.
INSTANTIATE_TEST_SUITE_P(
    Gates, WalkingIntoAGate,
    testing::Values(
        GateCase{"NoText", "", {}, {}, true},
        GateCase{"OnlySlashes", "//", {}, {}, true},
        GateCase{"Message", "Mind the gap", {}, {"message Message: Mind the gap"}, true},
        GateCase{"MessageEndingInSlashes", "Mind the gap//", {}, {"message Message: Mind the gap"}, true},
        GateCase{"RightAnswer", "Magic word?//Open Sesame", {"open-sesame"},
                 {"input Password Required: Magic word? -> open-sesame"}, true},
        GateCase{"EmptyQuestion", "//xyzzy", {"XYZZY"}, {"input Password Required:  -> XYZZY"}, true},
        GateCase{"AnswerHoldsSlashes", "Path?//a//b", {"a//b"}, {"input Password Required: Path? -> a//b"}, true},
        GateCase{"ThirdSlashBelongsToTheAnswer", "Path?///", {"/"}, {"input Password Required: Path? -> /"}, true},
        GateCase{"WrongAnswerBeepsTwice", "Magic word?//Open Sesame", {"please"},
                 {"input Password Required: Magic word? -> please", "beep", "beep"}, false},
        GateCase{"CancelledBeepsTwice", "Magic word?//Open Sesame", {},
                 {"input Password Required: Magic word? -> ", "beep", "beep"}, false}),
    [](const testing::TestParamInfo<GateCase>& p) { return p.param.name; });

// The "s" literals keep embedded NUL bytes, and the cases show CR, LF and bytes above 0x7F pass
// through unchanged; only the first "//" splits, so "a//b//c" gives "b//c" as the answer and "///"
// gives "/".
TEST(Gates, TextSplitsAtTheFirstSeparator)
{
    using namespace std::string_literals;
    const struct {
        std::string text;
        GateQandA parsed;
    } cases[] = {
        {"", {"", ""}},
        {"Mind the gap", {"Mind the gap", ""}},
        {"One / slash", {"One / slash", ""}},
        {"//", {"", ""}},
        {"Mind the gap//", {"Mind the gap", ""}},
        {"//xyzzy", {"", "xyzzy"}},
        {"Magic word?//Open Sesame", {"Magic word?", "Open Sesame"}},
        {"a//b//c", {"a", "b//c"}},
        {"///", {"", "/"}},
        {"////", {"", "//"}},
        {"Q?///A", {"Q?", "/A"}},
        {" Q? // A ", {" Q? ", " A "}}, // blanks are kept: passwords ignore them
        {"Line\r\nbreak?\r//\xE9t\xE9\x80"s, {"Line\r\nbreak?\r", "\xE9t\xE9\x80"}},
        {"Q\0?//A\0"s, {"Q\0?"s, "A\0"s}},
    };
    // The streamed text names the failing input case.
    for (const auto& c : cases)
        EXPECT_EQ(ParseGateText(c.text), c.parsed) << c.text;
}

// Neither session queues an answer: the Passwords setting, written before Start and with blanks
// around its value, and an active playback both let him through without a prompt or a beep.
TEST(Gates, JumpPastAndPlaybackPassSilently)
{
    {
        GameSession s;
        WriteSetting(s.gs(), s.gs().SettingsSection, "Passwords", "  jump past ");
        s.Start(GateBoard());
        s.SetGateText(14, 2, "Magic word?//Open Sesame");
        s.Press({Right});
        EXPECT_EQ(s.Events(), Events{});
        EXPECT_EQ(s.Board(), PassedBoard());
    }
    {
        GameSession s;
        s.Start(GateBoard());
        s.SetGateText(14, 2, "Magic word?//Open Sesame");
        s.gs().PlaybackActive = true;
        s.Press({Right});
        EXPECT_EQ(s.Events(), Events{});
        EXPECT_EQ(s.Board(), PassedBoard());
    }
}

// A gate below is opened with Down. PlayerRow counts from 1 like the gate coordinates, so 12 is
// his unchanged zero-based row 11; note that a wrong answer here beeps once, not twice as when
// walking sideways into a gate.
TEST(Gates, DownOpensTheGateBelowAndHeFallsThrough)
{
    GameSession s;
    s.Start(Level({"@...................", "?...................", "....................", Floor}));
    s.SetGateText(13, 1, "Magic word?//Open Sesame");
    s.platform().inputAnswers = {"wrong", "Open Sesame"};
    s.Press({Down});
    EXPECT_EQ(s.Events(), (Events{"input Password Required: Magic word? -> wrong", "beep"}));
    EXPECT_EQ(s.gs().PlayerRow, 12);
    // The right answer opens the gate and he drops from row 11 through the gate's row 12 to row 13
    // on Floor, one 0.04 pause per row.
    s.Press({Down});
    EXPECT_EQ(s.Events(),
              (Events{"input Password Required: Magic word? -> Open Sesame", "pause 0.04", "pause 0.04"}));
    EXPECT_EQ(s.Board(), Level({"....................", "....................", "@...................", Floor}));
}

// The gate text is held as the cell's ToolTipText, so undo must bring it back with the '?' while
// the cell he walked from, (14, 1), keeps none.
TEST(Gates, UndoRestoresTheGateWithItsText)
{
    GameSession s;
    s.Start(GateBoard());
    s.SetGateText(14, 2, "Magic word?//Open Sesame", 3);
    s.platform().inputAnswers = {"open sesame"};
    s.Press({Right});
    ASSERT_EQ(s.Board(), PassedBoard());
    s.game.KeyPress('u');
    EXPECT_EQ(s.Board(), GateBoard());
    EXPECT_EQ(s.game.Window().At(14, 2).ToolTipText, "Magic word?//Open Sesame");
    EXPECT_EQ(s.game.Window().At(14, 1).ToolTipText, "");
}

// In another language the gate asks in the player's words and opens to
// the translated answer as well as to the level's own.
TEST(Gates, ATranslatedGateTakesBothAnswers)
{
    const struct {
        const char* language;
        const char* typed;
        const char* asked;
        bool passes;
    } cases[] = {
        {"de", "rot", "T\xFCrcode?", true},   {"de", "Red", "T\xFCrcode?", true},
        {"de", "blau", "T\xFCrcode?", false}, {"", "rot", "Door code?", false},
        {"", "red", "Door code?", true},
    };
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "Levels");
    // The file pairs level 7's question 2, given by its original text, with the translated text on
    // the next line; the session below uses level 7 and sets that same text as number 2.
    std::ofstream(folder.Path() / "Levels" / LevelTextsFileName("de"), std::ios::binary)
        << "level 7\nquestion 2: Door code?//red\n= T\xC3\xBCrcode?//rot\n";
    // The language is switched before each session is built, and each case gets a fresh session.
    for (const auto& c : cases) {
        UseLanguage(c.language);
        GameSession s;
        s.platform().programFolder = folder.Str();
        s.gs().LevelFolder = "Levels";
        s.gs().LevelNumber = 7;
        s.Start(GateBoard());
        // Two texts go to the same cell; the expected prompt shows the gate asks the one set with
        // 2, the one the file translates.
        s.SetGateText(14, 2, "Message one", 1);
        s.SetGateText(14, 2, "Door code?//red", 2);
        s.platform().inputAnswers = {c.typed};
        s.Press({Right});
        // Only the first event, the prompt, is checked, since the beeps after a failure are
        // already covered above.
        EXPECT_EQ(s.Events().front(), std::string("input Password Required: ") + c.asked + " -> " + c.typed)
            << c.language << " " << c.typed;
        EXPECT_EQ(s.Board(), c.passes ? PassedBoard() : GateBoard()) << c.language << " " << c.typed;
    }
    // Reset after the loop so later tests see the untranslated wording; the checks inside are
    // EXPECTs, so a failure does not skip this line.
    UseLanguage({});
}

// "" matches " - " because both are empty once blanks and hyphens are dropped, and "open sesam"
// fails, so a partial answer is not enough.
TEST(Gates, PasswordsIgnoreCaseBlanksAndHyphens)
{
    struct Case {
        const char* typed;
        const char* stored;
        bool matches;
    };
    const Case cases[] = {
        {"Open Sesame", "open sesame", true},   {"opensesame", "Open - Sesame", true},
        {"OPEN-SESAME", "open sesame", true},   {"open sesam", "open sesame", false},
        {"", " - ", true},                       {"", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::PasswordMatches(c.typed, c.stored), c.matches) << c.typed << " / " << c.stored;
}

} // namespace
} // namespace kelvory::test
