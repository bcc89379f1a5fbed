// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: a search over the five move keys on the game's own rules,
// from any position. It finds a shortest key sequence that completes the
// level, proves that none exists when every reachable position has been
// seen, or gives up at its limits.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/Position.h"

namespace kelvory {

enum class SolveResult { Solved, Unsolvable, GaveUp, Cancelled };

// Which limit made a search give up.
enum class SolveLimit { None, States, Seconds, Memory };

// The memory a search may hold when nobody says otherwise: well within a
// modest desktop, which would rather hear "gave up" than lose the game.
constexpr std::uint64_t DefaultSearchBytes = std::uint64_t{512} << 20;

struct SolveLimits {
    std::uint64_t maxStates = 30'000'000;
    double seconds = 0; // 0: no time limit
    // The bytes its tables may hold, a table being grown and the one it
    // replaces counted together; 0: no limit but the machine's. A search
    // the machine cannot give memory to gives up too, and says so.
    std::uint64_t maxBytes = DefaultSearchBytes;
    // The passwords the player knows; empty means the level's own answers.
    std::vector<std::string> knownAnswers;
    // Set from another thread to stop the search.
    const std::atomic<bool>* cancel = nullptr;
    // The positions found so far, for a progress indication.
    std::atomic<std::uint64_t>* progress = nullptr;
};

struct SolveOutcome {
    SolveResult result = SolveResult::GaveUp;
    SolveLimit limit = SolveLimit::None; // when it gave up: the limit it hit
    std::string keys;           // when solved: a shortest solution, letters e w n s x
    // When solved: the moves of those keys as the Moves counter counts them
    // (a turn-around on the spot is a key but no move).
    int moves = 0;
    std::uint64_t states = 0;   // distinct positions found and kept
    std::uint64_t expanded = 0; // positions whose five keys were tried
    // Keys tried from those positions that lose the level at once: a figure
    // of how many of the level's ways lead into a dead end.
    std::uint64_t lost = 0;
    double seconds = 0;
    std::uint64_t bytes = 0;    // memory the search held at its end
    // The bytes a position takes packed, as the search stores it: bytes /
    // states over this is what keeping a position costs beyond its key.
    std::uint64_t keyBytes = 0;
};

// A shortest solution, walking folded into the moves: from a position,
// every place the technician walks, climbs, falls and rides to without
// changing anything else is found at once, and only the positions a key
// reaches from there that change something besides him are kept ("states"
// counts those). Positions are expanded in the order of the keys that reach
// them, a walk counting its keys, so the solution is as short in keys as
// SolveByKeys finds it, in several times fewer positions kept.
SolveOutcome Solve(const Position& start, const SolveLimits& limits = {});

// A shortest solution by a breadth-first search over single keys: every key
// a step, every position kept ("states" counts every distinct position).
// The plain search the others are held to, and the figure of how much a
// level makes a search explore.
SolveOutcome SolveByKeys(const Position& start, const SolveLimits& limits = {});

// Whether the level can still be completed: Solved (with no keys) or
// Unsolvable, unless a limit came first. Counting no keys, it tries the
// positions with the most installed first, so a win is usually found long
// before the search runs out of room.
SolveOutcome CanBeWon(const Position& start, const SolveLimits& limits = {});

const char* SolveResultName(SolveResult result);
// "states", "seconds", "memory"; empty for None.
const char* SolveLimitName(SolveLimit limit);

} // namespace kelvory
