// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Par.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "game/Game.h"
#include "game/RecordingFile.h"
#include "game/ScriptedGameView.h"
#include "game/StandaloneGame.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Helpers.h"
#include "shell/SafeFile.h"
#include "shell/SmallText.h"

namespace kelvory {

namespace {

const char* const Header = "Kelvory par 1";
constexpr int MaxLevel = 9999;
constexpr int MaxMoves = 32767;

// What the par file keeps of a level: the version of its level file, and
// the fewest moves a recording has completed that version in.
struct KnownPar {
    std::string fingerprint;
    int moves = 0;
    bool operator==(const KnownPar&) const = default;
};
using ParTable = std::map<std::pair<std::string, int>, KnownPar>;

bool FitsOnALine(const std::string& folder)
{
    return !folder.empty() && folder.find_first_of("\t\r\n") == std::string::npos;
}

// The sound lines of the file (folder, level, fingerprint, moves); a
// missing or damaged file knows nothing, and costs only a replay.
ParTable ReadParFile(const std::string& path)
{
    ParTable table;
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return table;
    for (const std::string& line : SplitLines(bytes)) {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() != 4)
            continue; // the header, or a damaged line
        const std::optional<int> level = ParseDigits(fields[1], 4);
        const std::optional<int> moves = ParseDigits(fields[3], 5);
        if (!FitsOnALine(fields[0]) || !level || *level < 1 || !moves || *moves > MaxMoves ||
            fields[2].size() != 16)
            continue;
        table[{fields[0], *level}] = {fields[2], *moves};
    }
    return table;
}

std::string ParFileText(const ParTable& table)
{
    std::string text = std::string(Header) + "\n";
    for (const auto& [key, known] : table)
        text += key.first + "\t" + std::to_string(key.second) + "\t" + known.fingerprint + "\t" +
                std::to_string(known.moves) + "\n";
    return text;
}

// The moves in which the level's recording completes it; none when it has
// no recording, the recording's title names another level, or its keys do
// not complete this one.
std::optional<int> RecordingMoves(const std::string& folderPath, int level, const LevelFileContent& content)
{
    std::string bytes;
    if (!ReadRecordingBytes(JoinPath(folderPath) + LevelFileNameFor(level, ".rec"), bytes))
        return std::nullopt;
    const RecordingFile recording = ParseRecordingFile(bytes);
    if (recording.title != content.title)
        return std::nullopt;
    return MovesToComplete(content, recording.keys);
}

} // namespace

std::optional<int> MovesToComplete(const LevelFileContent& level, const std::string& keys)
{
    // A game of its own, without boxes or pauses; playback lets the
    // technician through the gates, as it does in the window.
    StandaloneGame<ScriptedPlatform, ScriptedGameView> own;
    Game& game = own.game;
    if (!game.PlayLevel(level, keys))
        return std::nullopt;
    for (std::size_t presses = 0; own.gs.PlaybackPos > 0 && presses <= keys.size(); ++presses)
        game.KeyPress(' ');
    if (game.Status() != LevelStatus::Completed)
        return std::nullopt;
    return game.MoveCount();
}

std::map<int, int> FindPars(const std::string& parFile, const std::string& folderPath, const std::string& folder,
                            const std::vector<int>& levels)
{
    const bool remembered = !parFile.empty() && FitsOnALine(folder);
    ParTable known = remembered ? ReadParFile(parFile) : ParTable{};
    bool changed = false;
    std::map<int, int> pars;
    for (const int level : levels) {
        if (level < 1 || level > MaxLevel)
            continue;
        std::string bytes;
        LevelFileContent content;
        std::string problem;
        if (!ReadFileBytes(JoinPath(folderPath) + LevelFileNameFor(level, ".lev"), bytes) ||
            !ParseLevelFile(bytes, content, problem))
            continue;
        const std::string fingerprint = Fingerprint(bytes);
        std::optional<int> par = RecordingMoves(folderPath, level, content);
        const auto at = known.find({folder, level});
        if (at != known.end() && at->second.fingerprint == fingerprint && (!par || at->second.moves < *par))
            par = at->second.moves;
        if (!par)
            continue;
        pars[level] = *par;
        const KnownPar now{fingerprint, *par};
        if (at == known.end() || !(at->second == now)) {
            known[{folder, level}] = now;
            changed = true;
        }
    }
    if (remembered && changed) {
        std::error_code error;
        const std::filesystem::path folderOfFile = std::filesystem::path(parFile).parent_path();
        if (!folderOfFile.empty())
            std::filesystem::create_directories(folderOfFile, error);
        // Should the write fail, the pars are found again next time.
        ReplaceFileSafely(parFile, ParFileText(known));
    }
    return pars;
}

bool MadePar(const BestResult& best, std::optional<int> par)
{
    return best.completed && par && best.moves <= *par;
}

} // namespace kelvory
