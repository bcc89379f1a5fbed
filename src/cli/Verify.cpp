// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli verify: every level of a folder replayed from its recording, as
// the game's playback would, to show that each shipped level can be solved.
#include "cli/Verify.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/HeadlessGame.h"
#include "cli/Json.h"
#include "cli/Solve.h"
#include "board/LevelFile.h"
#include "board/LevelFolders.h"
#include "game/Game.h"
#include "game/RecordingFile.h"
#include "game/ScriptedGameView.h"
#include "shell/Helpers.h"
#include "shell/Keys.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/TextEncoding.h"
#include "solver/Solver.h"

namespace kelvory::cli {

namespace {

// The usage text that UsageError prints, after a problem line when there is one.
const char* const VerifyUsage =
    "usage: kelvory-cli verify FOLDER [--optimal] [--json] [--max-states N] [--search walks|keys]\n";

namespace fs = std::filesystem;

// The settings of one verify run. ParseOptions seeds the limits with 120 seconds and the default
// memory limit before it reads the arguments.
struct VerifyOptions {
    std::string folder;
    bool optimal = false;
    bool json = false;
    SolveLimits limits;
    SearchFunction search = Solve;
};

// Missing means no regular file by the recording's name. Unreadable means the file is there, but
// the game gave no playback title after k. Played means the recording was run.
enum class RecordingFound { Missing, Unreadable, Played };

// What verify finds out about one level; the text line and the JSON line
// show the same findings.
struct LevelCheck {
    // The level number is taken from the file name, and the recording's name is built from that
    // number.
    int number = 0;
    std::string levelName;
    std::string recordingName;
    bool loaded = false;
    std::string loadProblem;
    // The loaded level's header (Windows-1252, as the game keeps it).
    std::string title;
    int skill = 0;
    std::string author;
    std::string hint;
    RecordingFound recording = RecordingFound::Missing;
    std::string recordingTitle;
    std::string recordingKeys;
    bool titleMatches = false;
    // state stays Playing and moves stays 0 unless a recording was played.
    LevelStatus state = LevelStatus::Playing;
    int moves = 0;
    // Stays empty unless --optimal asked for a search and the level loaded again for it.
    std::optional<SolveOutcome> solve;
};

// A recording's title as a report line quotes it: a title runs to the
// recording's whole size at most, which no line should.
std::string QuotedTitle(const std::string& cp1252)
{
    // The count is in Windows-1252 bytes, one byte per character. A 200-character title shows its
    // first 80 characters, then "... (200 characters)".
    constexpr std::size_t Shown = 80;
    if (cp1252.size() <= Shown)
        return "\"" + Cp1252ToUtf8(cp1252) + "\"";
    return "\"" + Cp1252ToUtf8(cp1252.substr(0, Shown)) + "\"... (" + std::to_string(cp1252.size()) +
           " characters)";
}

// Why the level fails, one text per fault; none when it passes.
std::vector<std::string> Problems(const LevelCheck& check)
{
    // A level that cannot load yields only this problem, since none of the other findings exist.
    if (!check.loaded)
        return {"it cannot be loaded: " + check.loadProblem};
    std::vector<std::string> problems;
    // The three recording checks are exclusive, so at most one of them adds a problem.
    if (check.recording == RecordingFound::Missing)
        problems.push_back("no recording " + check.recordingName);
    if (check.recording == RecordingFound::Unreadable)
        problems.push_back("the recording " + check.recordingName + " cannot be read");
    if (check.recording == RecordingFound::Played) {
        if (!check.titleMatches)
            problems.push_back("title differs (recording: " + QuotedTitle(check.recordingTitle) + ")");
        if (check.state != LevelStatus::Completed)
            problems.push_back(check.state == LevelStatus::Lost ? "the recording loses the level"
                                                                : "the recording does not complete the level");
    }
    // The solver's verdict counts even without a recording: a new level in JSON mode fails when it
    // has no solution, and giving up also counts as a failure.
    if (check.solve && check.solve->result == SolveResult::Unsolvable)
        problems.push_back("no solution");
    else if (check.solve && check.solve->result != SolveResult::Solved)
        problems.push_back("no shortest solution found (gave up)");
    return problems;
}

// The level solved from its start, as it loads, by a game of its own.
std::optional<SolveOutcome> SolveLevel(const fs::path& folder, const std::string& levelName,
                                       const SolveLimits& limits, SearchFunction search)
{
    // A fresh game is loaded, so the search starts from the level's start rather than from the
    // position left after playback in CheckLevel. std::nullopt is returned if this second load
    // fails.
    HeadlessGame headless(folder, {});
    std::string why;
    if (!headless.Load(levelName, why))
        return std::nullopt;
    return search(CapturePosition(headless.gs, headless.game.Window()), limits);
}

LevelCheck CheckLevel(const fs::path& folder, const std::string& levelName, const VerifyOptions& options)
{
    LevelCheck check;
    check.number = LevelNumberOfFileName(levelName);
    check.levelName = levelName;
    check.recordingName = LevelFileNameFor(check.number, ".rec");

    HeadlessGame headless(folder, {});
    GameState& gs = headless.gs;
    Game& game = headless.game;
    check.loaded = headless.Load(levelName, check.loadProblem);
    if (!check.loaded)
        return check;
    check.title = gs.LevelTitle;
    check.skill = gs.SkillLevel;
    check.author = gs.LevelAuthor;
    check.hint = gs.LevelHint;

    std::error_code error;
    // An error while checking the file counts the recording as missing.
    if (fs::is_regular_file(folder / check.recordingName, error)) {
        // Playback as the player starts it: k, then the space bar until the
        // recording has played out (the game answers its questions with Yes).
        // The game reads the recording; verify takes its title from there
        // rather than read the file twice.
        game.KeyPress('k');
        // k starts playback; the game reads the recording, and an empty PlaybackTitle means the
        // recording could not be read.
        check.recording = game.PlaybackTitle() ? RecordingFound::Played : RecordingFound::Unreadable;
    }
    if (check.recording == RecordingFound::Played) {
        check.recordingTitle = *game.PlaybackTitle();
        check.recordingKeys = gs.PlaybackKeys;
        check.titleMatches = *game.PlaybackTitle() == gs.LevelTitle;
        const std::size_t keys = gs.PlaybackKeys.size();
        // Each round sends the space bar as a key-down and a key press, until PlaybackPos reaches
        // 0. The limit of keys+1 presses ends the loop even if playback never runs out; 30 keys
        // allow at most 31 presses.
        for (std::size_t presses = 0; gs.PlaybackPos > 0 && presses <= keys; ++presses) {
            game.KeyDown(KeySpaceBar, 0);
            game.KeyPress(' ');
        }
        // These are read after the last press, when the recording has played out or the press
        // limit ended the loop.
        check.state = game.Status();
        check.moves = game.MoveCount();
    }
    // The text line stops at a missing or unreadable recording; the JSON
    // line still measures the level, so that a new level is solved before
    // it has a recording.
    if (options.optimal && (check.recording == RecordingFound::Played || options.json))
        check.solve = SolveLevel(folder, levelName, options.limits, options.search);
    return check;
}

std::string TextLine(const LevelCheck& check)
{
    // The verdict comes from Problems, so the ok/FAIL column always agrees with the JSON "ok".
    std::string line = (Problems(check).empty() ? "ok    " : "FAIL  ");
    line += "level " + std::to_string(check.number) + " (" + check.levelName + "): ";
    // The early returns follow the order of Problems, so the text ends at the first finding that
    // leaves nothing more to show.
    if (!check.loaded)
        return line + "it cannot be loaded: " + check.loadProblem;
    if (check.recording == RecordingFound::Missing)
        return line + "no recording " + check.recordingName;
    if (check.recording == RecordingFound::Unreadable)
        return line + "the recording " + check.recordingName + " cannot be read";
    line += check.titleMatches ? "title matches"
                               : "title differs (recording: " + QuotedTitle(check.recordingTitle) + ")";
    line += check.state == LevelStatus::Completed ? ", completed"
            : check.state == LevelStatus::Lost    ? ", lost"
                                                  : ", not completed";
    line += ", " + std::to_string(check.moves) + " moves";
    if (!check.solve)
        return line;
    // The recording's length beside the shortest.
    const SolveOutcome& outcome = *check.solve;
    // snprintf cuts the text to fit the buffer; the three numbers need far less than 160
    // characters. bytes is shown in MB rounded to whole numbers, for example ", 12345 states, 1.50
    // s, 3 MB".
    char figures[160];
    std::snprintf(figures, sizeof figures, ", %llu states, %.2f s, %.0f MB",
                  static_cast<unsigned long long>(outcome.states), outcome.seconds,
                  static_cast<double>(outcome.bytes) / (1024.0 * 1024.0));
    // The recording's size is counted in keys, the same unit as the shortest solution, so the two
    // numbers can be compared.
    line += "; recording " + std::to_string(check.recordingKeys.size()) + " keys, shortest ";
    if (outcome.result == SolveResult::Solved)
        line += std::to_string(outcome.keys.size());
    else
        line += outcome.result == SolveResult::Unsolvable ? "none (no solution)" : "not found (gave up)";
    return line + figures;
}

std::string JsonText(const std::string& cp1252)
{
    return JsonString(Cp1252ToUtf8(cp1252));
}

// A field appears only when it is known. The header fields need a loaded level, and the recording
// object needs a played recording. The solve object adds bytes to SolveFields. Several problems
// are joined with "; ".
std::string JsonLine(const LevelCheck& check)
{
    std::ostringstream line;
    line << R"({"level": )" << check.number << R"(, "file": )" << JsonString(check.levelName);
    if (check.loaded)
        line << R"(, "title": )" << JsonText(check.title) << R"(, "skill": )" << check.skill << R"(, "author": )"
             << JsonText(check.author) << R"(, "hint": )" << JsonText(check.hint);
    if (check.recording == RecordingFound::Played)
        line << R"(, "recording": {"title": )" << JsonText(check.recordingTitle)
             << R"(, "titleMatches": )" << (check.titleMatches ? "true" : "false")
             << R"(, "keys": )" << JsonText(check.recordingKeys) << R"(, "length": )" << check.recordingKeys.size()
             << R"(, "completed": )" << (check.state == LevelStatus::Completed ? "true" : "false")
             << R"(, "moves": )" << check.moves << "}";
    if (check.solve)
        line << R"(, "solve": {)" << SolveFields(*check.solve) << R"(, "bytes": )" << check.solve->bytes << "}";
    const std::vector<std::string> problems = Problems(check);
    line << R"(, "ok": )" << (problems.empty() ? "true" : "false");
    if (!problems.empty()) {
        std::string joined;
        for (const std::string& problem : problems)
            joined += (joined.empty() ? "" : "; ") + problem;
        line << R"(, "problem": )" << JsonString(joined);
    }
    line << "}";
    return line.str();
}

// The problem is empty when ParseOptions rejects a stray word, a second folder or a missing
// folder; then only the usage text is printed.
int UsageError(const std::string& problem)
{
    if (!problem.empty())
        std::cerr << "kelvory-cli verify: " << problem << "\n";
    std::cerr << VerifyUsage;
    return 2;
}

bool ParseOptions(int argc, char** argv, VerifyOptions& options, std::string& problem)
{
    // Verify has no --seconds or --max-memory option, so every search it runs gets these two
    // limits.
    options.limits.seconds = 120;
    options.limits.maxBytes = DefaultMaxMemory();
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--optimal") {
            options.optimal = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--max-states") {
            // A missing value and a bad value both report StateLimitProblem.
            if (i + 1 >= argc || !ParseStateLimit(argv[++i], options.limits.maxStates)) {
                problem = StateLimitProblem;
                return false;
            }
        } else if (arg == "--search") {
            if (i + 1 >= argc || !ParseSearch(argv[++i], options.search)) {
                problem = SearchProblem;
                return false;
            }
        } else if (arg.empty() || arg[0] == '-' || !options.folder.empty()) {
            // An unknown option, an empty word or a second folder fails with problem left empty.
            return false;
        } else {
            options.folder = arg;
        }
    }
    return !options.folder.empty();
}

} // namespace

int RunVerify(int argc, char** argv)
{
    VerifyOptions options;
    std::string problem;
    if (!ParseOptions(argc, argv, options, problem))
        return UsageError(problem);
    std::error_code error;
    const fs::path folder = fs::absolute(fs::path(options.folder), error).lexically_normal();
    // "RivuRavu01/" names the folder too.
    const fs::path levelFolder = folder.has_filename() ? folder : folder.parent_path();
    // An error from either absolute or is_directory gets the same "not a folder" answer and exit
    // code 2.
    if (error || !fs::is_directory(levelFolder, error)) {
        std::cerr << "kelvory-cli verify: " << options.folder << " is not a folder\n";
        return 2;
    }

    std::vector<std::string> levels;
    // On a failure the loop ends and error is set, which is checked below. Only regular files
    // whose names pass IsLevelFileName are kept.
    for (const fs::directory_entry& entry : fs::directory_iterator(levelFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsLevelFileName(name) && entry.is_regular_file(error))
            levels.push_back(name);
    }
    if (error) {
        std::cerr << "kelvory-cli verify: cannot list " << options.folder << "\n";
        return 1;
    }
    if (levels.empty()) {
        std::cerr << "kelvory-cli verify: no level files (Kvry####.lev) in " << options.folder << "\n";
        return 1;
    }
    // Sorting makes the order stable; with the zero-padded numbers in Kvry####, name order is also
    // level-number order.
    std::sort(levels.begin(), levels.end());

    int failing = 0;
    for (const std::string& level : levels) {
        const LevelCheck check = CheckLevel(levelFolder, level, options);
        // std::endl flushes each line, so results appear while long searches are still running.
        std::cout << (options.json ? JsonLine(check) : TextLine(check)) << std::endl;
        failing += Problems(check).empty() ? 0 : 1;
    }
    // The summary is printed only as text, so JSON output stays one object per line.
    if (!options.json)
        std::cout << "checked " << levels.size() << " level(s): " << levels.size() - static_cast<std::size_t>(failing)
                  << " solved by the recording, " << failing << " failing\n";
    // Any failing level makes the exit code 1.
    return failing == 0 ? 0 : 1;
}

} // namespace kelvory::cli
