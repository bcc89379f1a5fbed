// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys played since the level's start, kept beside a saved game: how
// turns, undo, redo and restarts keep them, and how a saved game loads when
// the file beside it is missing, damaged or leads somewhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "game/Replay.h"

namespace kelvory::test {
namespace {

using Notices = std::vector<Notice>;
using Keys = std::optional<std::string>;

const std::string Question = "Magic word?//Open Sesame";

// A diskette to carry and a gate to pass on the way right.
struct HistorySession : LevelFolderSession {
    HistorySession()
    {
        WriteLevel(6, "Next Door", Level({"@...................", Floor}));
        WriteLevel(5, "Way Through", Level({"@.g.?...............", Floor}), {{14, 5, Question}});
        Load(5);
    }
    // A key as the window hands it on; undo and redo are letters.
    void Play(const std::vector<int>& keys)
    {
        for (int key : keys) {
            if (key == 'u' || key == 'y')
                Letter(static_cast<char>(key));
            else
                Type(key);
        }
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
};

// Whatever way the position was reached, the keys kept are those that led
// to it, and the saved game restored later continues them: the restore
// believes them only because they lead to the saved position again.
TEST(SavedHistory, TheKeysThatLedToTheSavedPositionComeBackWithIt)
{
    const struct {
        const char* what;
        std::vector<int> keys;
        std::string played;
    } cases[] = {
        {"walks and turns on the spot", {Right, Left, Left, Right}, "ewwe"},
        {"refused keys leave nothing", {Left, Left, Down, Right, Right, Right}, "wee"},
        {"undo takes keys back and redo brings them again", {Right, X, Right, 'u', 'u', 'y', Right}, "exe"},
        {"a new key after undo ends what redo had", {Right, X, 'u', Left, 'y'}, "ew"},
        {"carrying through a password gate", {Right, X, Right, Right, Right}, "exeee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistorySession s;
        s.platform().inputAnswers = {"Open Sesame"};
        s.Play(c.keys);
        EXPECT_EQ(s.game.PlayedKeys(), Keys{c.played});
        const auto saved = s.Board();
        const int moves = s.game.MoveCount();
        s.Letter('s');
        ASSERT_TRUE(s.Exists("Kvry0005.keys"));

        // Another level in between, then the saved game.
        s.Load(6);
        s.Type(Right);
        s.Load(5);
        s.Letter('e');
        EXPECT_EQ(s.Board(), saved);
        EXPECT_EQ(s.game.MoveCount(), moves);
        EXPECT_EQ(s.game.PlayedKeys(), Keys{c.played});
        EXPECT_EQ(s.view.notices.back(), Notice::Restored);

        // Played on, the history goes on from there; undo cannot reach back
        // before the restore, and leaves it as it was.
        s.Type(Up);
        s.Letter('u');
        s.Letter('u');
        EXPECT_EQ(s.game.PlayedKeys(), Keys{c.played});
        s.Letter('r');
        EXPECT_EQ(s.game.PlayedKeys(), Keys{""}) << "a restart begins a new history";
    }
}

// The saved game holds no keys: reaching one position by different ways
// saves the same bytes, and only the file beside it differs.
TEST(SavedHistory, TheSavedGameIsTheSameWhateverWayLedToIt)
{
    const struct {
        std::vector<int> keys;
        std::string played;
    } ways[] = {
        {{Right}, "e"},
        {{Left, Right, Right}, "wee"},
        {{Right, X, 'u'}, "e"},
        {{Right, Right}, "e"},
    };
    std::optional<std::string> savedBytes;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.played);
        HistorySession s;
        s.Play(way.keys);
        s.Letter('s');
        const std::string bytes = s.ReadBytes("Kvry0005.sav");
        if (savedBytes) {
            EXPECT_EQ(bytes, *savedBytes);
        }
        savedBytes = bytes;
        EXPECT_EQ(s.ReadBytes("Kvry0005.keys"), "Kelvory keys played 1\n" + way.played + "\n");
    }
}

// A file beside the saved game that is missing, damaged or leads somewhere
// else is no history: the saved game loads as it always did, without one,
// and the next save leaves no such file behind.
TEST(SavedHistory, AHistoryThatDoesNotLeadToTheSavedGameIsIgnored)
{
    const std::string header = "Kelvory keys played 1\n";
    const struct {
        const char* what;
        std::optional<std::string> bytes; // none: no file
        bool folder;
        Keys played;
    } cases[] = {
        {"as written", header + "ex\n", false, "ex"},
        {"with CR LF lines", "Kelvory keys played 1\r\nex\r\n", false, "ex"},
        {"missing", std::nullopt, false, std::nullopt},
        {"empty", "", false, std::nullopt},
        {"another first line", "Kelvory keys played 2\nex\n", false, std::nullopt},
        {"a letter that is no key", header + "eq\n", false, std::nullopt},
        {"keys short of the position", header + "e\n", false, std::nullopt},
        {"keys beyond the position", header + "exe\n", false, std::nullopt},
        {"keys to another position with as many moves", header + "eww\n", false, std::nullopt},
        {"a folder in its place", std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistorySession s;
        s.Play({Right, X});
        const auto saved = s.Board();
        s.Letter('s');
        std::filesystem::remove(s.File("Kvry0005.keys"));
        if (c.bytes)
            s.WriteBytes("Kvry0005.keys", *c.bytes);
        if (c.folder)
            std::filesystem::create_directories(s.File("Kvry0005.keys") / "inside");

        s.Type(Left);
        s.view.notices.clear();
        s.Letter('e');
        EXPECT_EQ(s.Board(), saved);
        EXPECT_EQ(s.game.MoveCount(), 2);
        EXPECT_EQ(s.view.notices, Notices{Notice::Restored});
        EXPECT_EQ(s.game.PlayedKeys(), c.played);

        // Played on and saved: a history that was not known is not written,
        // and an old file does not stay behind to be mistaken for it.
        s.Type(Right);
        s.Letter('s');
        if (c.played) {
            EXPECT_EQ(s.ReadBytes("Kvry0005.keys"), header + *c.played + "e\n");
        } else if (!c.folder) {
            EXPECT_FALSE(s.Exists("Kvry0005.keys"));
        }
        EXPECT_TRUE(std::filesystem::is_directory(s.File("Kvry0005.keys")) == c.folder);
        s.Letter('r');
        EXPECT_EQ(s.game.PlayedKeys(), Keys{""}) << "the level's start is known again";
    }
}

// A replay of the history steps back through it: the keys are cut back to
// the position shown, and taking over from there goes on from them.
TEST(SavedHistory, AReplayStepsBackThroughTheHistoryAndTakingOverContinuesIt)
{
    HistorySession s;
    s.Play({Right, X, Right, Left});
    const std::string played = s.game.PlayedKeys().value_or("none");
    ASSERT_EQ(played, "exew");
    s.game.RestartLevel();
    Replay replay(s.game, s.gs(), played);
    replay.JumpTo(played.size());
    EXPECT_EQ(s.game.PlayedKeys(), Keys{played});
    ASSERT_TRUE(replay.StepBack());
    ASSERT_TRUE(replay.StepBack());
    EXPECT_EQ(s.game.PlayedKeys(), Keys{"ex"});

    s.Type(Left);
    EXPECT_EQ(s.game.PlayedKeys(), Keys{"exw"});
    const auto board = s.Board();
    s.Letter('s');
    s.Type(Right);
    s.Letter('e');
    EXPECT_EQ(s.Board(), board);
    EXPECT_EQ(s.game.PlayedKeys(), Keys{"exw"});
}

} // namespace
} // namespace kelvory::test
