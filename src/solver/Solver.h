// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: a search over the five move keys on the game's own rules,
// from any position. It finds a shortest key sequence that completes the
// level, proves that none exists when every reachable position has been
// seen, or gives up at its limits. Walking is folded into its moves: from a
// position it finds every place the technician walks, climbs, falls and
// rides to without changing anything else, and keeps only the positions a
// key reaches from there that change something besides him.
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
    double seconds = 0;
    std::uint64_t bytes = 0;    // memory the search held at its end
};

// A shortest solution: positions are expanded in the order of the keys it
// takes to reach them, a walk counting its keys.
SolveOutcome Solve(const Position& start, const SolveLimits& limits = {});
// Whether the level can still be completed: Solved (with no keys) or
// Unsolvable, unless a limit came first. It counts no keys and follows the
// deepest positions first, so a win is usually found long before the
// search runs out of positions.
SolveOutcome CanBeWon(const Position& start, const SolveLimits& limits = {});
// The plain breadth-first search: every key a step, every position kept.
// Slower and hungrier, it is the reference the others are held to.
SolveOutcome SolveKeyByKey(const Position& start, const SolveLimits& limits = {});

const char* SolveResultName(SolveResult result);
// "states", "seconds", "memory"; empty for None.
const char* SolveLimitName(SolveLimit limit);

} // namespace kelvory
