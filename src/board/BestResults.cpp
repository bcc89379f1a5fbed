// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BestResults.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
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

// How long a copy of the game waits for another to finish its write: a
// write takes milliseconds, and the window waits meanwhile.
constexpr auto LockPatience = std::chrono::seconds(1);

// Holds an exclusive lock beside the file while it lives, so that two copies
// of the game never read-modify-write the file at once. The lock file is
// never reached through a link: a link planted there would have the game
// create or lock a file elsewhere.
class FileLock {
public:
    explicit FileLock(const std::string& path)
    {
#if !defined(_WIN32)
        fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd_ < 0)
            return;
        const auto giveUpAt = std::chrono::steady_clock::now() + LockPatience;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUpAt) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
    bool Held() const
    {
#if !defined(_WIN32)
        return fd_ >= 0;
#else
        return true;
#endif
    }

private:
    int fd_ = -1;
};

} // namespace

bool ReadBestResults(const std::string& path, BestResultTable& table)
{
    table.clear();
    if (path.empty())
        return true;
    std::string bytes;
    const FileRead read = ReadRegularFile(path, bytes, MaxBestResultsBytes);
    if (read != FileRead::Ok) {
        std::error_code error;
        return read == FileRead::Unreadable && !std::filesystem::exists(std::filesystem::symlink_status(path, error));
    }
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
    return true;
}

BestResultTable ReadBestResults(const std::string& path)
{
    BestResultTable table;
    if (!ReadBestResults(path, table))
        table.clear();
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

BestResultRecord RecordBestResultOf(const std::string& path, const std::string& folder, int level,
                                    const std::string& title, int moves)
{
    if (path.empty() || !FolderNameFits(folder) || level < 1 || level > MaxLevel || moves < 0 || moves > MaxMoves)
        return BestResultRecord::NotKept;
    std::error_code error;
    const std::filesystem::path folderOfFile = std::filesystem::path(path).parent_path();
    if (!folderOfFile.empty())
        std::filesystem::create_directories(folderOfFile, error);
    const FileLock lock(path);
    if (!lock.Held())
        return BestResultRecord::Refused;
    BestResultTable table;
    if (!ReadBestResults(path, table))
        return BestResultRecord::Refused;
    const auto at = table.find({folder, level});
    if (at != table.end() && IsResultOf(at->second, title) && at->second.moves <= moves)
        return BestResultRecord::NotBetter;
    table[{folder, level}] = {moves, TitleField(title)};
    return FileInPlace(ReplaceFileSafely(path, BestResultsText(table))) ? BestResultRecord::NewBest
                                                                        : BestResultRecord::NotWritten;
}

bool MoveBestResults(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (from.empty() || to.empty() || !std::filesystem::exists(std::filesystem::symlink_status(from, error)))
        return true;
    const std::filesystem::path folderOfFile = std::filesystem::path(to).parent_path();
    if (!folderOfFile.empty())
        std::filesystem::create_directories(folderOfFile, error);
    // An older copy of the game still running writes the old file under its
    // own lock; both are held.
    const FileLock oldLock(from);
    const FileLock newLock(to);
    BestResultTable old;
    BestResultTable table;
    if (!oldLock.Held() || !newLock.Held() || !ReadBestResults(from, old) || !ReadBestResults(to, table))
        return false;
    for (const auto& [key, kept] : old)
        Keep(table, key.first, key.second, kept);
    if (ReplaceFileSafely(to, BestResultsText(table)) != FileWrite::Ok)
        return false;
    std::filesystem::remove(from, error);
    std::filesystem::remove(from + ".lock", error);
    return !error;
}

bool RecordBestResult(const std::string& path, const std::string& folder, int level, const std::string& title,
                      int moves)
{
    return RecordBestResultOf(path, folder, level, title, moves) == BestResultRecord::NewBest;
}

} // namespace kelvory
