// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's best results: per level folder and level number, that he has
// completed the level and in how few moves. One small text file per user,
// beside the settings, shared by every running copy of the game.
#pragma once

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

// Every sound line of the file. A missing, unreadable or oversized file
// reads as empty; damaged lines are skipped, and a level listed twice keeps
// its fewer moves.
BestResultTable ReadBestResults(const std::string& path);

// The file's text for a table (what ReadBestResults reads back).
std::string BestResultsText(const BestResultTable& table);

// True when a kept result belongs to the level of this title: a reworked
// campaign may put another level under the same number, and its results are
// not that level's. A result kept without a title belongs to any.
bool IsResultOf(const KeptResult& kept, const std::string& title);

BestResult FindBestResult(const std::string& path, const std::string& folder, int level, const std::string& title);

// Records a completed level: the file is read again, the result kept when it
// is the first for the level of this title or has fewer moves, and the file
// replaced safely. Copies of the game recording at once take turns. True
// when the result is the new best; false when an earlier one was as good, or
// it could not be written (no file, a folder name the file cannot hold, a
// failed write).
bool RecordBestResult(const std::string& path, const std::string& folder, int level, const std::string& title,
                      int moves);

} // namespace kelvory
