// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TestPlay.h"

#include <cstdio>

#include "board/LevelFile.h"
#include "game/StandaloneGame.h"
#include "solver/SearchGame.h"
#include "shell/Wording.h"
#include "board/BoardWindow.h"
#include "solver/LevelStart.h"

namespace kelvory {

namespace {

// 1234567 as "1,234,567".
std::string Grouped(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    // Commas go in from the right, so earlier positions do not shift. For "1234567" (size 7), i=4
    // gives "1234,567", i=1 gives "1,234,567", and i=-2 ends the loop.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

// one and many are the count's words with %1 for the number.
std::string Plural(std::uint64_t count, CoreText one, CoreText many)
{
    // Only a count of exactly 1 takes the singular, so zero reads "0 positions".
    return Say(count == 1 ? one : many, {Grouped(count)});
}

std::string Positions(std::uint64_t count)
{
    return Plural(count, KELVORY_TEXT("Check", "%1 position"), KELVORY_TEXT("Check", "%1 positions"));
}

} // namespace

LevelFileContent EditedLevel(const GameState& gs, const BoardWindow& board)
{
    // The copy, not gs, loses its platform, which leaves the editor's own state as it was.
    GameState quiet = gs;
    quiet.platform = nullptr;
    return CollectLevelFile(quiet, board, "ne", false);
}

GameState TestPlayState(const GameState& editor)
{
    GameState gs = editor;
    gs.RunMode = RunModeGame;
    gs.EditorWindow = nullptr;
    gs.GameWindow = nullptr;
    gs.FromIntro = false;
    gs.GridBorder = 0;
    // The game starts with item 1 current, facing "e", the same letter Game::StartLevel faces.
    gs.CurrentItem = 1;
    gs.Carrying = false;
    gs.Facing = "e";
    gs.LevelTouched = false;
    gs.RecordingOn = false;
    gs.PlaybackActive = false;
    // A playback position of 0 means no replay: Game::KeyDown and KeyPress treat any other value
    // as playback.
    gs.PlaybackPos = 0;
    gs.KeystrokeBuffer.clear();
    gs.PlaybackKeys.clear();
    return gs;
}

Position LevelStartPosition(const GameState& editor, const LevelFileContent& level)
{
    // PlayLevelStart fills a fresh state and a throwaway game board, so the editor's board is
    // untouched.
    GameState start;
    BoardWindow board(BoardKind::Game);
    PlayLevelStart(TestPlayState(editor), level, start, board);
    return CapturePosition(start, board);
}

std::string SolvableReport(const SolveOutcome& outcome, const SolveLimits& limits)
{
    // The explored count is built once and joins every report except the two early ones.
    const std::string explored = Say(KELVORY_TEXT("Check", "%1 explored"), {Positions(outcome.states)});
    switch (outcome.result) {
    case SolveResult::Solved:
        // An empty key list with a solved result means no move was needed.
        if (outcome.keys.empty())
            return Say(KELVORY_TEXT("Check",
                                    "The level is already won at its start: it holds no copy of Windows to destroy."));
        return Say(KELVORY_TEXT("Check", "Solvable: the shortest solution takes %1 (%2)."),
                   {Plural(static_cast<std::uint64_t>(outcome.moves), KELVORY_TEXT("Check", "%1 move"),
                           KELVORY_TEXT("Check", "%1 moves")),
                    explored});
    case SolveResult::Unsolvable:
        // Lost before any move: nothing was searched, and saying so helps more.
        if (outcome.states == 0)
            return Say(KELVORY_TEXT("Check", "No solution: the level is lost from its start, with copies of Windows but "
                                             "no boxed computer or no rival O/S diskette to destroy them."));
        return Say(KELVORY_TEXT("Check", "No solution: every reachable position was explored (%1)."), {explored});
    case SolveResult::GaveUp:
        if (outcome.limit == SolveLimit::Memory)
            return "Not decided within the memory a check may take, " +
                   std::to_string(limits.maxBytes >> 20) + " MB (" + explored + ").";
        // An outcome that does not say which limit it hit: the clock's when
        // it stopped short of the positions.
        if (outcome.limit == SolveLimit::Seconds ||
            (outcome.limit == SolveLimit::None && limits.seconds > 0 && outcome.states < limits.maxStates)) {
            char seconds[32];
            // %g drops trailing zeros, so 30 prints as "30" and 2.5 as "2.5".
            std::snprintf(seconds, sizeof seconds, "%g", limits.seconds);
            return Say(KELVORY_TEXT("Check", "Not decided within %1 seconds (%2)."), {seconds, explored});
        }
        return Say(KELVORY_TEXT("Check", "Not decided within %1 (%2)."), {Positions(limits.maxStates), explored});
    case SolveResult::Cancelled:
        return Say(KELVORY_TEXT("Check", "Check stopped (%1)."), {explored});
    }
    // Only a result outside the four cases reaches this, giving an empty report.
    return {};
}

} // namespace kelvory
