// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli solve: a shortest solution of a level file or saved game, from
// the position the game would start it at, as one JSON line.
#include "cli/Solve.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "cli/HeadlessGame.h"
#include "cli/Json.h"
#include "game/RecordingFile.h"
#include "shell/SafeFile.h"
#include "shell/TextEncoding.h"
#include "solver/Solver.h"

namespace kelvory::cli {

namespace {

// The usage text that UsageError prints after each problem on the command line.
const char* const SolveUsage =
    "usage: kelvory-cli solve FILE [--answer TEXT]... [--max-states N] [--seconds S]\n"
    "                         [--max-memory MB] [--search walks|keys] [--rec OUT]\n";

// Exit code 2 keeps command-line mistakes apart from the exit codes of the search, which are 0, 3
// and 4.
int UsageError(const std::string& problem)
{
    std::cerr << "kelvory-cli solve: " << problem << "\n" << SolveUsage;
    return 2;
}

// strtod must use up the whole text, and the value must be above 0. When whole is set, the round
// trip through long long rejects fractions: "2.5" fails, while "1e3" passes as 1000. Leading
// blanks are skipped by strtod, but a trailing blank fails the end check.
bool ParseCount(const std::string& text, double& value, bool whole)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && value > 0 && (!whole || value == static_cast<double>(static_cast<long long>(value)));
}

} // namespace

const char* const StateLimitProblem = "--max-states takes a whole number from 1 to 4000000000";

// The upper bound admits "4000000000" and rejects "4000000001". limit is left untouched when the
// text is rejected.
bool ParseStateLimit(const std::string& text, std::uint64_t& limit)
{
    double value = 0;
    if (!ParseCount(text, value, true) || value > 4e9)
        return false;
    limit = static_cast<std::uint64_t>(value);
    return true;
}

const char* const SearchProblem = "--search takes walks or keys";

// The names are matched exactly and are case-sensitive. search is left untouched on failure.
bool ParseSearch(const std::string& text, SearchFunction& search)
{
    if (text == "walks")
        search = Solve;
    else if (text == "keys")
        search = SolveByKeys;
    else
        return false;
    return true;
}

// Ceiling is 4096 << 20, that is 4294967296 bytes. A 16 GiB machine gives 8 GiB as its half, which
// is capped at 4 GiB; a 4 GiB machine gives 2 GiB. If sysconf cannot tell (it returns -1 or 0),
// the ceiling is used.
std::uint64_t DefaultMaxMemory()
{
    constexpr std::uint64_t Ceiling = std::uint64_t{4096} << 20;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return Ceiling;
    return std::min(Ceiling, static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2);
}

// "limit" appears only when the search gave up at a named limit. "keys", "length" and "moves"
// appear only when solved, and "length" counts keys rather than moves. "states", "lost" and
// "seconds" are always present.
std::string SolveFields(const SolveOutcome& outcome)
{
    std::ostringstream fields;
    fields << R"("result": ")" << SolveResultName(outcome.result) << '"';
    if (outcome.result == SolveResult::GaveUp && outcome.limit != SolveLimit::None)
        fields << R"(, "limit": ")" << SolveLimitName(outcome.limit) << '"';
    if (outcome.result == SolveResult::Solved)
        fields << R"(, "keys": )" << JsonString(outcome.keys) << R"(, "length": )" << outcome.keys.size()
               << R"(, "moves": )" << outcome.moves;
    fields << R"(, "states": )" << outcome.states << R"(, "lost": )" << outcome.lost << R"(, "seconds": )"
           << outcome.seconds;
    return fields.str();
}

int RunSolve(int argc, char** argv)
{
    std::string file;
    std::string recordTo;
    SolveLimits limits;
    // The default memory limit is set before parsing, so --max-memory replaces it.
    limits.maxBytes = DefaultMaxMemory();
    SearchFunction search = Solve;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option that takes a value is checked here once, so a missing value is reported
        // before any ++i reads past argv.
        const bool takesValue = arg == "--answer" || arg == "--max-states" || arg == "--seconds" ||
                                arg == "--max-memory" || arg == "--search" || arg == "--rec";
        if (takesValue && i + 1 >= argc)
            return UsageError(arg + " needs a value");
        if (arg == "--answer") {
            limits.knownAnswers.push_back(Utf8ToCp1252(argv[++i]));
        } else if (arg == "--max-states") {
            if (!ParseStateLimit(argv[++i], limits.maxStates))
                return UsageError(StateLimitProblem);
        } else if (arg == "--seconds") {
            double value = 0;
            if (!ParseCount(argv[++i], value, false))
                return UsageError("--seconds takes a number above 0");
            limits.seconds = value;
        } else if (arg == "--max-memory") {
            double megabytes = 0;
            if (!ParseCount(argv[++i], megabytes, true) || megabytes > 1e9)
                return UsageError("--max-memory takes a whole number of megabytes from 1 to 1000000000");
            // Megabytes become bytes by shifting 20 bits: 512 becomes 536870912. The cap of 1e9
            // keeps the product near 1.05e15, well within 64 bits.
            limits.maxBytes = static_cast<std::uint64_t>(megabytes) << 20;
        } else if (arg == "--search") {
            if (!ParseSearch(argv[++i], search))
                return UsageError(SearchProblem);
        } else if (arg == "--rec") {
            recordTo = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        } else if (file.empty()) {
            file = arg;
        } else {
            return UsageError("more than one FILE");
        }
    }
    if (file.empty())
        return UsageError("no FILE given");

    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path = fs::absolute(fs::path(file), error);
    // No settings are passed to the game that is loaded for the search.
    HeadlessGame headless(path.parent_path(), {});
    std::string why;
    if (!headless.Load(path.filename().string(), why)) {
        std::cerr << "kelvory-cli solve: " << why << "\n";
        return 1;
    }

    // The search starts from the position that loading produces, so a saved game is solved from
    // where it stands.
    const SolveOutcome outcome = search(CapturePosition(headless.gs, headless.game.Window()), limits);
    // The result line is printed before --rec is written, so it appears even when that write
    // fails.
    std::cout << "{" << SolveFields(outcome) << "}\n";
    // The game's own recording of the solution, as if the player had won
    // with these keys: playback and verify read it like any other.
    if (outcome.result == SolveResult::Solved && !recordTo.empty()) {
        const FileWrite written = ReplaceFileSafely(recordTo, RecordingFileBytes(headless.gs.LevelTitle, outcome.keys));
        if (written != FileWrite::Ok) {
            // When FileInPlace holds, the message says the file was written but its folder could
            // not be flushed; otherwise it says the file could not be written.
            std::cerr << "kelvory-cli solve: " << recordTo
                      << (FileInPlace(written) ? ": written, but its folder could not be flushed to the disk\n"
                                               : ": cannot be written\n");
            return 1;
        }
    }
    // Solved gives 0, Unsolvable gives 3, and any other result, such as giving up, gives 4. A
    // failed --rec write returns 1 before this point, so a script can tell all of these apart.
    switch (outcome.result) {
    case SolveResult::Solved: return 0;
    case SolveResult::Unsolvable: return 3;
    default: return 4;
    }
}

} // namespace kelvory::cli
