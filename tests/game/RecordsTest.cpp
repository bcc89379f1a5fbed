// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's records of a level: a win with help is no best result, and
// a level's par is the moves of its recording as the counter counts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "board/BestResults.h"
#include "board/LevelFileFormat.h"
#include "game/Boards.h"
#include "game/LevelFolderSession.h"
#include "game/Par.h"
#include "game/RecordingFile.h"
#include "shell/SafeFile.h"

namespace kelvory::test {
namespace {

const std::string Walls(20, 'b');
const std::string Title = "Short Win";
// Three moves win: pick up the diskette, walk on to the frozen computer.
std::vector<std::string> ShortWin() { return Level({"...ed...............", "@g.bb...............", Walls}); }

// Level 4 of a folder whose best results and pars are kept; the game stays
// on a completed level so that what it showed can be read.
struct RecordsSession : LevelFolderSession {
    RecordsSession()
    {
        game.StayOnCompletedLevel = true;
        gs().LevelFolder = "RivuRavu01";
        gs().BestResultsFile = (folder.Path() / "best.txt").string();
        gs().ParFile = (folder.Path() / "par.txt").string();
        WriteLevel(4, Title, ShortWin());
    }
    void WriteRecording(const std::string& keys, const std::string& title = Title) const
    {
        WriteBytes("Kvry0004.rec", RecordingFileBytes(title, keys));
    }
    BestResult Best() { return FindBestResult(gs().BestResultsFile, "RivuRavu01", 4, Title); }
    std::map<int, int> Pars() { return FindPars(gs().ParFile, LevelFolder().string(), "RivuRavu01", {4}); }
};

TEST(Records, AWinWithHelpIsShownAsOneAndNeverReplacesThePlayersOwnBest)
{
    const struct {
        const char* name;
        std::function<void(RecordsSession&)> play;
        int best;                        // kept afterwards; the player's own was 5
        std::optional<int> wonWithHelp; // shown with the win
    } cases[] = {
        {"unaided", [](RecordsSession& s) { s.Press({X, Right, Right}); }, 3, std::nullopt},
        {"one move by Show me",
         [](RecordsSession& s) {
             s.game.PlayMoveForPlayer('x');
             s.Press({Right, Right});
         },
         5, 3},
        {"through playback",
         [](RecordsSession& s) {
             s.WriteRecording("xee");
             s.Letter('k');
             for (int key = 0; key < 3; ++key)
                 s.Space();
         },
         5, 3},
        {"a move by Show me taken back: the player saw it",
         [](RecordsSession& s) {
             s.game.PlayMoveForPlayer('x');
             s.Letter('u');
             ASSERT_EQ(s.game.MoveCount(), 0);
             s.Press({X, Right, Right});
         },
         5, 3},
        {"help, then a restart: a new attempt",
         [](RecordsSession& s) {
             s.game.PlayMoveForPlayer('x');
             s.Letter('r');
             s.Press({X, Right, Right});
         },
         3, std::nullopt},
        {"a game saved with help, restored after a restart",
         [](RecordsSession& s) {
             s.game.PlayMoveForPlayer('x');
             s.Letter('s');
             s.Letter('r');
             EXPECT_FALSE(s.game.Assisted());
             s.Letter('e');
             ASSERT_EQ(s.game.MoveCount(), 1);
             s.Press({Right, Right});
         },
         5, 3},
        {"a game saved without help, restored after help",
         [](RecordsSession& s) {
             s.Press({X});
             s.Letter('s');
             s.game.PlayMoveForPlayer('e');
             s.Letter('e');
             ASSERT_EQ(s.game.MoveCount(), 1);
             s.Press({Right, Right});
         },
         5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsSession s;
        ASSERT_TRUE(RecordBestResult(s.gs().BestResultsFile, "RivuRavu01", 4, Title, 5));
        s.Load(4);
        ASSERT_FALSE(s.game.Assisted());
        c.play(s);
        ASSERT_EQ(s.game.Status(), LevelStatus::Completed);
        EXPECT_EQ(s.Best().moves, c.best);
        ASSERT_TRUE(s.view.records);
        EXPECT_EQ(s.view.records->assisted, c.wonWithHelp.has_value());
        EXPECT_EQ(s.view.records->wonWithHelp, c.wonWithHelp);
        EXPECT_EQ(s.view.records->best.moves, c.best) << "the player's own best is what is shown";
    }
}

TEST(Records, TheMarkShowsFromTheFirstMovePlayedForThePlayerUntilAnotherLevelLoads)
{
    RecordsSession s;
    s.WriteLevel(5, "Another", ShortWin());
    s.Load(4);
    ASSERT_TRUE(s.view.records);
    EXPECT_FALSE(s.view.records->assisted);
    s.game.PlayMoveForPlayer('x');
    EXPECT_TRUE(s.view.records->assisted);
    EXPECT_EQ(s.game.MoveCount(), 1) << "the move counts as the player's";
    EXPECT_FALSE(s.view.records->wonWithHelp);
    s.Letter('n');
    ASSERT_EQ(s.gs().LevelNumber, 5);
    EXPECT_FALSE(s.game.Assisted());
    EXPECT_FALSE(s.view.records->assisted);
}

TEST(Records, ParIsTheRecordingsMovesAsTheCounterCountsThem)
{
    const struct {
        const char* name;
        std::optional<std::string> keys; // none: no recording
        std::string title;
        std::optional<int> par;
    } cases[] = {
        // Left and right only turn the technician round: five keys, three moves.
        {"turn-arounds are keys but no moves", "wexee", Title, 3},
        {"a recording that does not win", "xe", Title, std::nullopt},
        {"the recording of another level", "xee", "Some Other Level", std::nullopt},
        {"no recording", std::nullopt, Title, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsSession s;
        if (c.keys)
            s.WriteRecording(*c.keys, c.title);
        const std::map<int, int> pars = s.Pars();
        EXPECT_EQ(pars.count(4) ? std::optional<int>(pars.at(4)) : std::nullopt, c.par);
        s.Load(4);
        ASSERT_TRUE(s.view.records);
        EXPECT_EQ(s.view.records->par, c.par) << "shown in the side panel";
    }
}

TEST(Records, ThePlayersLongerRecordingDoesNotRaiseParButAChangedLevelStartsAfresh)
{
    RecordsSession s;
    s.WriteRecording("xxxee");
    EXPECT_EQ(s.Pars(), (std::map<int, int>{{4, 5}}));
    // The editor's check saves a shortest solution: par comes down.
    s.WriteRecording("xee");
    EXPECT_EQ(s.Pars(), (std::map<int, int>{{4, 3}}));
    // The player records his own way over it: par stays.
    s.WriteRecording("xxxee");
    EXPECT_EQ(s.Pars(), (std::map<int, int>{{4, 3}}));
    // Another version of the level: its recording is all there is.
    s.WriteLevel(4, Title, ShortWin(), {}, "a hint changes the file");
    EXPECT_EQ(s.Pars(), (std::map<int, int>{{4, 5}}));
    std::string kept;
    ASSERT_TRUE(ReadFileBytes(s.gs().ParFile, kept));
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 2) << "a line per level, beside the header: " << kept;
}

} // namespace
} // namespace kelvory::test
