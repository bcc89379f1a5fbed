// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "solver/Solver.h"

namespace kelvory::cli {

// kelvory-cli solve FILE [--answer TEXT]... [--max-states N] [--seconds S]
// [--max-memory MB] [--search walks|keys] [--rec OUT]: argv[1] is "solve".
int RunSolve(int argc, char** argv);

// The fields of solve's JSON line, without its braces: result, limit (states,
// seconds or memory) when it gave up at one, keys, length
// (keys) and moves (as the Moves counter counts them) when solved, states,
// lost (keys that lose the level at once), seconds. verify --json shows its searches so.
std::string SolveFields(const SolveOutcome& outcome);

// The memory a command-line search may hold unless told otherwise: half the
// machine's memory, at most 4096 MB.
std::uint64_t DefaultMaxMemory();

// The value of --max-states: a whole number from 1 to 4000000000.
bool ParseStateLimit(const std::string& text, std::uint64_t& limit);
extern const char* const StateLimitProblem;

// The value of --search: "walks" (Solve, walking folded into the moves, the
// default) or "keys" (SolveByKeys, every key a step and every position
// kept, whose "states" is the campaign's figure of positions explored).
using SearchFunction = SolveOutcome (*)(const Position&, const SolveLimits&);
bool ParseSearch(const std::string& text, SearchFunction& search);
extern const char* const SearchProblem;

} // namespace kelvory::cli
