// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's best results: per level folder and level number, that he has
// completed the level and in how few moves. One small text file per user,
// with his data (the XDG data home), shared by every running copy of the
// game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace kelvory {

struct BestResult {
    bool completed = false;
    int moves = 0;
    bool operator==(const BestResult&) const = default;
};

// What the file keeps of a level: the fewest moves, and the title of the
// level they were made on (empty on lines from before titles were kept).
struct KeptResult {
    int moves = 0;
    std::string title;
    bool operator==(const KeptResult&) const = default;
};

// (level folder, level number) -> the kept result.
using BestResultTable = std::map<std::pair<std::string, int>, KeptResult>;

// The file holds a few dozen bytes a level: this is room for far more
// results than anyone plays, and still a moment's read.
constexpr std::uintmax_t MaxBestResultsBytes = std::uintmax_t{16} << 20;

// Every sound line of the file into table. False when a file is there but
// cannot be read whole (unreadable, oversized, not a regular file): such a
// file must never be replaced by what little was read. A missing file holds
// no results yet. Damaged lines are skipped, and a level listed twice keeps
// its fewer moves.
bool ReadBestResults(const std::string& path, BestResultTable& table);
// The same for those who only show results: a file that cannot be read
// shows none.
BestResultTable ReadBestResults(const std::string& path);

// The file's text for a table (what ReadBestResults reads back).
std::string BestResultsText(const BestResultTable& table);

// True when a kept result belongs to the level of this title: a reworked
// campaign may put another level under the same number, and its results are
// not that level's. A result kept without a title belongs to any.
bool IsResultOf(const KeptResult& kept, const std::string& title);

BestResult FindBestResult(const std::string& path, const std::string& folder, int level, const std::string& title);

// How recording a result ended.
enum class BestResultRecord {
    NewBest,
    NotBetter,  // an earlier result was as good
    NotKept,    // no file, or a folder name, level or count the file cannot hold
    // Refused: the file is there but cannot be read whole, or another copy of
    // the game held it too long. Nothing is written, so nothing is lost.
    Refused,
    NotWritten, // the write failed; the old file stands
};

// Records a completed level: the file is read again, the result kept when it
// is the first for the level of this title or has fewer moves, and the file
// replaced safely. Copies of the game recording at once take turns, each
// waiting a moment at most.
BestResultRecord RecordBestResultOf(const std::string& path, const std::string& folder, int level,
                                    const std::string& title, int moves);
// The name of the file, in the player's folder of the data home.
inline const char* const BestResultsName = "BestResults.txt";

// The results of the file at from, where earlier versions kept them (beside
// the settings), moved into the file at to: the results of both are kept
// (the fewer moves where both hold a level), the file at to written safely,
// and only then the old one removed. Nothing happens without an old file.
// False, with both files left as they are, when either cannot be read whole
// or the new one cannot be written.
bool MoveBestResults(const std::string& from, const std::string& to);

// True when the result is the new best.
bool RecordBestResult(const std::string& path, const std::string& folder, int level, const std::string& title,
                      int moves);

} // namespace kelvory
