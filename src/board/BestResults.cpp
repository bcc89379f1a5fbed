// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BestResults.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "shell/SafeFile.h"
#include "shell/SmallText.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kelvory {

namespace {

// Version 2 added the title column; lines of version 1 are read as they are.
const char* const Header = "Kelvory best results 2";
constexpr int MaxLevel = 9999;
constexpr int MaxMoves = 32767;

bool FolderNameFits(const std::string& folder)
{
    return !folder.empty() && folder.find_first_of("\t\r\n") == std::string::npos;
}

// A title as one field of a line: the separators it could hold become blanks.
std::string TitleField(std::string title)
{
    for (char& c : title)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return title;
}

void Keep(BestResultTable& table, const std::string& folder, int level, const KeptResult& result)
{
    auto [at, added] = table.try_emplace({folder, level}, result);
    if (!added && result.moves < at->second.moves)
        at->second = result;
}

// Holds an exclusive lock beside the file while it lives, so that two copies
// of the game never read-modify-write the file at once.
class FileLock {
public:
    explicit FileLock(const std::string& path)
    {
#if !defined(_WIN32)
        fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
#else
        (void)path;
#endif
    }
    ~FileLock()
    {
#if !defined(_WIN32)
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
#endif
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace

BestResultTable ReadBestResults(const std::string& path)
{
    BestResultTable table;
    std::string bytes;
    if (path.empty() || !ReadFileBytes(path, bytes))
        return table;
    for (const std::string& line : SplitLines(bytes)) {
        // Folder, level, moves and, since version 2, the title.
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() != 3 && fields.size() != 4)
            continue; // the header, or a damaged line
        const std::optional<int> level = ParseDigits(fields[1], 4);
        const std::optional<int> moves = ParseDigits(fields[2], 5);
        if (!FolderNameFits(fields[0]) || !level || *level < 1 || *level > MaxLevel || !moves || *moves > MaxMoves)
            continue;
        Keep(table, fields[0], *level, {*moves, fields.size() == 4 ? fields[3] : std::string()});
    }
    return table;
}

std::string BestResultsText(const BestResultTable& table)
{
    std::string text = std::string(Header) + "\n";
    for (const auto& [key, kept] : table) {
        text += key.first + "\t" + std::to_string(key.second) + "\t" + std::to_string(kept.moves);
        if (!kept.title.empty())
            text += "\t" + TitleField(kept.title);
        text += "\n";
    }
    return text;
}

bool IsResultOf(const KeptResult& kept, const std::string& title)
{
    return kept.title.empty() || kept.title == TitleField(title);
}

BestResult FindBestResult(const std::string& path, const std::string& folder, int level, const std::string& title)
{
    const BestResultTable table = ReadBestResults(path);
    const auto at = table.find({folder, level});
    if (at == table.end() || !IsResultOf(at->second, title))
        return {};
    return {true, at->second.moves};
}

bool RecordBestResult(const std::string& path, const std::string& folder, int level, const std::string& title,
                      int moves)
{
    if (path.empty() || !FolderNameFits(folder) || level < 1 || level > MaxLevel || moves < 0 || moves > MaxMoves)
        return false;
    std::error_code error;
    const std::filesystem::path folderOfFile = std::filesystem::path(path).parent_path();
    if (!folderOfFile.empty())
        std::filesystem::create_directories(folderOfFile, error);
    FileLock lock(path);
    BestResultTable table = ReadBestResults(path);
    const auto at = table.find({folder, level});
    if (at != table.end() && IsResultOf(at->second, title) && at->second.moves <= moves)
        return false;
    table[{folder, level}] = {moves, TitleField(title)};
    return FileInPlace(ReplaceFileSafely(path, BestResultsText(table)));
}

} // namespace kelvory
