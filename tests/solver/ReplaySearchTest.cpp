// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against a plain breadth-first search that knows nothing of its
// fast path: every position is rebuilt from scratch by loading the level and
// replaying its keys from the start through the ordinary game, with its undo
// ring, its pauses, its boxes and its full recount of the board. The search
// that folds walking into its moves, and the yes/no check, are then held to
// the solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "solver/SearchGame.h"
#include "solver/Solver.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

const std::string Question = "Word?//yes";
const std::string Note = "Mind the gap";

struct RandomBoard {
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> gates; // row, column (1-based)
    std::vector<std::string> gateTexts;
};

// A chamber of three rows by six columns in solid wall, holding the
// technician, a copy of Windows beside a computer, a diskette or two and a
// few other things: small enough to search by replaying, varied enough to
// be won, lost or stuck.
RandomBoard MakeBoard(std::mt19937& random)
{
    RandomBoard board;
    board.rows.assign(15, std::string(20, 'b'));
    constexpr int Top = 11, Left = 2, Height = 3, Width = 6;
    for (int row = Top; row < Top + Height; ++row)
        board.rows[static_cast<std::size_t>(row)].replace(Left, Width, Width, '.');
    const auto put = [&](char code) {
        for (;;) {
            const int row = Top + static_cast<int>(random() % Height);
            const int column = Left + static_cast<int>(random() % Width);
            char& cell = board.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (cell != '.')
                continue;
            if (code != 'd' && code != 'e') {
                // Nothing touches the pair at the start: the level begins
                // in play, and its copy still stands.
                const auto touchesPair = [&](int r, int c) {
                    const char near = board.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                    return near == 'd' || near == 'e';
                };
                if (touchesPair(row - 1, column) || touchesPair(row + 1, column) || touchesPair(row, column - 1) ||
                    touchesPair(row, column + 1))
                    continue;
                cell = code;
                return;
            }
            // The pair: the computer beside the copy, on either side.
            const int other = column + (random() % 2 ? 1 : -1);
            if (other < Left || other >= Left + Width)
                continue;
            char& beside = board.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(other)];
            if (beside != '.')
                continue;
            cell = 'd';
            beside = 'e';
            return;
        }
    };
    put('@');
    put('d');
    put('g');
    if (random() % 2)
        put('g');
    const std::string extras = "hhmncf?i";
    for (int k = static_cast<int>(random() % 4); k > 0; --k)
        put(extras[random() % extras.size()]);
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 20; ++column)
            if (board.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '?') {
                board.gates.emplace_back(row + 1, column + 1);
                board.gateTexts.push_back(random() % 2 ? Question : Note);
            }
    return board;
}

// A new ordinary game for every replay.
class Replay {
public:
    explicit Replay(const RandomBoard& board) : board_(board) {}

    // The level loaded and the keys played from its start, as the player
    // types them; every question is answered with its answer.
    void Play(const std::string& keys)
    {
        GameSession& s = session_.emplace();
        s.game.StayOnCompletedLevel = true;
        s.Paint(board_.rows);
        for (std::size_t i = 0; i < board_.gates.size(); ++i)
            s.SetGateText(board_.gates[i].first, board_.gates[i].second, board_.gateTexts[i]);
        s.game.ResetTurnState();
        s.game.StartLevel();
        s.game.CheckLevelStatus(true);
        for (char key : keys) {
            s.platform().events.clear();
            s.platform().inputAnswers.assign(4, "yes");
            s.game.KeyDown(Game::KeyCodeOfLetter(key), 0);
        }
    }
    LevelStatus Status() const { return session_->game.Status(); }
    // What the position is: the board and the technician's situation.
    std::string Key()
    {
        std::string key;
        for (const std::string& row : session_->Board())
            key += row;
        return key + (session_->gs().Carrying ? "y" : "n") + session_->gs().Facing;
    }
    Position Start()
    {
        Play("");
        return CapturePosition(session_->gs(), session_->game.Window());
    }

private:
    const RandomBoard& board_;
    std::optional<GameSession> session_;
};

// The solver's own order: the positions in the order they were found, each
// tried with the five keys in turn; a position none has seen before joins
// the queue, a lost one is a dead end, and the first key that completes the
// level ends the search before the new positions of its turn are counted.
// A new position beyond the limit gives up.
SolveOutcome BreadthFirst(Replay& replay, std::uint64_t limit)
{
    SolveOutcome outcome;
    replay.Play("");
    if (replay.Status() != LevelStatus::Playing) {
        outcome.result = replay.Status() == LevelStatus::Completed ? SolveResult::Solved : SolveResult::Unsolvable;
        return outcome;
    }
    std::set<std::string> seen{replay.Key()};
    std::vector<std::string> queue{""};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        std::vector<std::pair<std::string, std::string>> found; // position, keys
        for (char letter : MoveLetters) {
            const std::string keys = queue[next] + letter;
            replay.Play(keys);
            if (replay.Status() == LevelStatus::Completed) {
                outcome.result = SolveResult::Solved;
                outcome.keys = keys;
                outcome.states = queue.size();
                return outcome;
            }
            if (replay.Status() == LevelStatus::Playing)
                found.emplace_back(replay.Key(), keys);
        }
        for (const auto& [position, keys] : found) {
            if (seen.count(position) != 0)
                continue;
            if (queue.size() >= limit) {
                outcome.result = SolveResult::GaveUp;
                outcome.states = queue.size();
                return outcome;
            }
            seen.insert(position);
            queue.push_back(keys);
        }
    }
    outcome.result = SolveResult::Unsolvable;
    outcome.states = queue.size();
    return outcome;
}

TEST(Solver, AgreesWithABreadthFirstSearchThatReplaysEveryPosition)
{
    std::mt19937 random(20261213);
    SolveLimits limits;
    limits.maxStates = 600;
    int solved = 0, unsolvable = 0, deeper = 0, walksCompared = 0;
    for (int number = 0; number < 300; ++number) {
        const RandomBoard board = MakeBoard(random);
        Replay replay(board);
        const Position start = replay.Start();
        const SolveOutcome fast = SolveByKeys(start, limits);
        const SolveOutcome plain = BreadthFirst(replay, limits.maxStates);
        std::string where = "board " + std::to_string(number) + ":";
        for (const std::string& row : board.rows)
            where += "\n" + row;
        ASSERT_EQ(SolveResultName(fast.result), std::string(SolveResultName(plain.result))) << where;
        ASSERT_EQ(fast.keys.size(), plain.keys.size()) << where << "\nsolver: " << fast.keys << "\nplain: " << plain.keys;
        ASSERT_EQ(fast.keys, plain.keys) << where;
        ASSERT_EQ(fast.states, plain.states) << where;

        // Walking folded in: the same verdict and shortest length, in no
        // more positions kept, and its keys win when the player types them.
        if (fast.result == SolveResult::Solved || fast.result == SolveResult::Unsolvable) {
            const SolveOutcome walks = Solve(start);
            ASSERT_EQ(SolveResultName(walks.result), std::string(SolveResultName(fast.result))) << where;
            ASSERT_EQ(walks.keys.size(), fast.keys.size()) << where << "\nwalks: " << walks.keys << "\nkeys: " << fast.keys;
            EXPECT_LE(walks.states, fast.states) << where;
            if (!walks.keys.empty()) {
                replay.Play(walks.keys);
                ASSERT_EQ(replay.Status(), LevelStatus::Completed) << where << "\nwalks: " << walks.keys;
            }
            EXPECT_EQ(SolveResultName(CanBeWon(start).result), std::string(SolveResultName(fast.result))) << where;
            ++walksCompared;
        }
        solved += fast.result == SolveResult::Solved && !fast.keys.empty();
        unsolvable += fast.result == SolveResult::Unsolvable && fast.states > 0;
        deeper += fast.keys.size() >= 5;
    }
    // The boards must have put the search to work both ways.
    EXPECT_GE(solved, 30);
    EXPECT_GE(unsolvable, 30);
    EXPECT_GE(deeper, 10);
    EXPECT_GE(walksCompared, 200);
}

} // namespace
} // namespace kelvory::test
