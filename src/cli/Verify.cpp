// kelvory-cli verify: every level of a folder replayed from its recording, as
// the game's playback would, to show that each shipped level can be solved.
#include "cli/Verify.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "cli/HeadlessGame.h"
#include "board/LevelFile.h"
#include "game/Game.h"
#include "game/RecordingFile.h"
#include "game/ScriptedGameView.h"
#include "shell/Helpers.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/TextEncoding.h"
#include "solver/Solver.h"

namespace kelvory::cli {

namespace {

const char* const VerifyUsage = "usage: kelvory-cli verify FOLDER [--optimal]\n";

namespace fs = std::filesystem;

// "Kvry" + four digits + ".lev", nothing else.
bool IsLevelFileName(const std::string& name)
{
    const std::string prefix = LevelFilePrefix();
    if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(prefix.size() + 4, 4, ".lev") != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       name.begin() + static_cast<std::ptrdiff_t>(prefix.size() + 4),
                       [](char ch) { return ch >= '0' && ch <= '9'; });
}

struct Verdict {
    bool passed = false;
    std::string line;
};

// The level solved from its start: the recording's length beside the
// shortest. A level without a solution, or one the search could not finish,
// fails.
void SolveLevel(const fs::path& folder, const std::string& levelName, std::size_t recordedKeys, Verdict& verdict)
{
    HeadlessGame headless(folder, {});
    std::string why;
    if (!headless.Load(levelName, why))
        return;
    SolveLimits limits;
    limits.seconds = 120;
    const SolveOutcome outcome = Solve(CapturePosition(headless.gs, headless.game.Window()), limits);
    char figures[160];
    std::snprintf(figures, sizeof figures, ", %llu states, %.2f s, %.0f MB",
                  static_cast<unsigned long long>(outcome.states), outcome.seconds,
                  static_cast<double>(outcome.bytes) / (1024.0 * 1024.0));
    verdict.line += "; recording " + std::to_string(recordedKeys) + " keys, shortest ";
    if (outcome.result == SolveResult::Solved) {
        verdict.line += std::to_string(outcome.keys.size()) + figures;
    } else {
        verdict.line += std::string(outcome.result == SolveResult::Unsolvable ? "none (no solution)" : "not found (gave up)") + figures;
        verdict.passed = false;
    }
}

Verdict VerifyLevel(const fs::path& folder, const std::string& levelName, bool optimal)
{
    const int number = LevelNumberOfFileName(levelName);
    const std::string recordingName = LevelFileNameFor(number, ".rec");
    Verdict verdict;
    verdict.line = "level " + std::to_string(number) + " (" + levelName + "): ";

    HeadlessGame headless(folder, {});
    GameState& gs = headless.gs;
    Game& game = headless.game;
    std::string why;
    if (!headless.Load(levelName, why)) {
        verdict.line += "it cannot be loaded: " + why;
        return verdict;
    }

    std::error_code error;
    if (!fs::is_regular_file(folder / recordingName, error)) {
        verdict.line += "no recording " + recordingName;
        return verdict;
    }

    // Playback as the player starts it: k, then the space bar until the
    // recording has played out (the game answers its questions with Yes).
    // The game reads the recording; verify takes its title from there
    // rather than read the file twice.
    game.KeyPress('k');
    if (!game.PlaybackTitle()) {
        verdict.line += "the recording " + recordingName + " cannot be read";
        return verdict;
    }
    const bool titleMatches = *game.PlaybackTitle() == gs.LevelTitle;
    const std::size_t keys = gs.PlaybackKeys.size();
    for (std::size_t presses = 0; gs.PlaybackPos > 0 && presses <= keys; ++presses) {
        game.KeyDown(32, 0);
        game.KeyPress(' ');
    }
    const bool completed = game.Status() == LevelStatus::Completed;

    verdict.passed = titleMatches && completed;
    verdict.line += titleMatches ? "title matches" : "title differs (recording: \"" + Cp1252ToUtf8(*game.PlaybackTitle()) + "\")";
    verdict.line += completed ? ", completed" : game.Status() == LevelStatus::Lost ? ", lost" : ", not completed";
    verdict.line += ", " + std::to_string(game.MoveCount()) + " moves";
    if (optimal)
        SolveLevel(folder, levelName, keys, verdict);
    return verdict;
}

} // namespace

int RunVerify(int argc, char** argv)
{
    const bool optimal = argc == 4 && std::string(argv[3]) == "--optimal";
    if ((argc != 3 && !optimal) || std::string(argv[2]).empty() || argv[2][0] == '-') {
        std::cerr << VerifyUsage;
        return 2;
    }
    std::error_code error;
    const fs::path folder = fs::absolute(fs::path(argv[2]), error).lexically_normal();
    // "RivuRavu01/" names the folder too.
    const fs::path levelFolder = folder.has_filename() ? folder : folder.parent_path();
    if (error || !fs::is_directory(levelFolder, error)) {
        std::cerr << "kelvory-cli verify: " << argv[2] << " is not a folder\n";
        return 2;
    }

    std::vector<std::string> levels;
    for (const fs::directory_entry& entry : fs::directory_iterator(levelFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsLevelFileName(name) && entry.is_regular_file(error))
            levels.push_back(name);
    }
    if (error) {
        std::cerr << "kelvory-cli verify: cannot list " << argv[2] << "\n";
        return 1;
    }
    if (levels.empty()) {
        std::cerr << "kelvory-cli verify: no level files (Kvry####.lev) in " << argv[2] << "\n";
        return 1;
    }
    std::sort(levels.begin(), levels.end());

    int failing = 0;
    for (const std::string& level : levels) {
        const Verdict verdict = VerifyLevel(levelFolder, level, optimal);
        std::cout << (verdict.passed ? "ok    " : "FAIL  ") << verdict.line << "\n";
        failing += verdict.passed ? 0 : 1;
    }
    std::cout << "checked " << levels.size() << " level(s): " << levels.size() - static_cast<std::size_t>(failing)
              << " solved by the recording, " << failing << " failing\n";
    return failing == 0 ? 0 : 1;
}

} // namespace kelvory::cli
