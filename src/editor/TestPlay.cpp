// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TestPlay.h"

#include <cstdio>

#include "board/LevelFile.h"
#include "board/BoardWindow.h"
#include "solver/LevelStart.h"

namespace kelvory {

namespace {

// 1234567 as "1,234,567".
std::string Grouped(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string Plural(std::uint64_t count, const std::string& word)
{
    return Grouped(count) + " " + word + (count == 1 ? "" : "s");
}

} // namespace

LevelFileContent EditedLevel(const GameState& gs, const BoardWindow& board)
{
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
    gs.CurrentItem = 1;
    gs.Carrying = false;
    gs.Facing = "e";
    gs.LevelTouched = false;
    gs.RecordingOn = false;
    gs.PlaybackActive = false;
    gs.PlaybackPos = 0;
    gs.KeystrokeBuffer.clear();
    gs.PlaybackKeys.clear();
    return gs;
}

Position LevelStartPosition(const GameState& editor, const LevelFileContent& level)
{
    GameState start;
    BoardWindow board(BoardKind::Game);
    PlayLevelStart(TestPlayState(editor), level, start, board);
    return CapturePosition(start, board);
}

std::string SolvableReport(const SolveOutcome& outcome, const SolveLimits& limits)
{
    const std::string explored = Plural(outcome.states, "position") + " explored";
    switch (outcome.result) {
    case SolveResult::Solved:
        if (outcome.keys.empty())
            return "The level is already won at its start: it holds no copy of Windows to destroy.";
        return "Solvable: the shortest solution takes " + Plural(static_cast<std::uint64_t>(outcome.moves), "move") +
               " (" + explored + ").";
    case SolveResult::Unsolvable:
        // Lost before any move: nothing was searched, and saying so helps more.
        if (outcome.states == 0)
            return "No solution: the level is lost from its start, with copies of Windows but no boxed computer "
                   "or no rival O/S diskette to destroy them.";
        return "No solution: every reachable position was explored (" + explored + ").";
    case SolveResult::GaveUp:
        if (limits.seconds > 0 && outcome.states < limits.maxStates) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", limits.seconds);
            return std::string("Not decided within ") + seconds + " seconds (" + explored + ").";
        }
        return "Not decided within " + Plural(limits.maxStates, "position") + " (" + explored + ").";
    case SolveResult::Cancelled:
        return "Check stopped (" + explored + ").";
    }
    return {};
}

} // namespace kelvory
