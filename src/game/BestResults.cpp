/*
 * Keeps the fewest moves a player has taken for each level, keyed by level folder and level
 * number, in a text file. The file holds a header line, then one tab-separated line of folder,
 * level and moves for each entry. ReadBestResults turns the file into a table, skipping lines that
 * do not fit and keeping the lower count when a key repeats. BestResultsText writes a table back
 * in the same form. FindBestResult only reads, while RecordBestResult holds a lock file beside the
 * file, rereads it under that lock, and rewrites it only for a lower count.
 */
#include "game/BestResults.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "board/SafeFile.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kelvory {

namespace {

// The header has no tab, so the reader passes over it as a line that does not fit.
const char* const Header = "Kelvory best results 1";
constexpr int MaxLevel = 9999;
constexpr int MaxMoves = 32767;

// A whole number of at most maxDigits digits, nothing else; -1 otherwise.
int Number(const std::string& text, std::size_t maxDigits)
{
    // At most five digits keeps the value within int, since 99999 is the largest.
    if (text.empty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool FolderNameFits(const std::string& folder)
{
    // A tab or line break in a folder would split its line when written, so such names are refused
    // both on reading and on recording.
    return !folder.empty() && folder.find_first_of("\t\r\n") == std::string::npos;
}

void Keep(BestResultTable& table, const std::string& folder, int level, int moves)
{
    // try_emplace adds only a new key. For a repeat, the smaller count stays: "a\t3\t40" then
    // "a\t3\t35" keeps 35.
    auto [at, added] = table.try_emplace({folder, level}, moves);
    if (!added && moves < at->second)
        at->second = moves;
}

// Holds an exclusive lock beside the file while it lives, so that two copies
// of the game never read-modify-write the file at once.
class FileLock {
public:
    explicit FileLock(const std::string& path)
    {
#if !defined(_WIN32)
        // If opening or flock fails, no lock is held and the caller goes on unlocked. On Windows
        // nothing is locked.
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
    // A missing or unreadable file gives an empty table, the same as having no results.
    if (path.empty() || !ReadFileBytes(path, bytes))
        return table;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        // The carriage return is stripped so lines from CRLF files parse too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        // Only lines with exactly two tabs, that is three fields, are taken.
        if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos)
            continue; // the header, or a damaged line
        const std::string folder = line.substr(0, first);
        const int level = Number(line.substr(first + 1, second - first - 1), 4);
        const int moves = Number(line.substr(second + 1), 5);
        // Level 0 is refused, but 0 moves is accepted.
        if (!FolderNameFits(folder) || level < 1 || level > MaxLevel || moves < 0 || moves > MaxMoves)
            continue;
        Keep(table, folder, level, moves);
    }
    return table;
}

std::string BestResultsText(const BestResultTable& table)
{
    std::string text = std::string(Header) + "\n";
    for (const auto& [key, moves] : table)
        text += key.first + "\t" + std::to_string(key.second) + "\t" + std::to_string(moves) + "\n";
    return text;
}

BestResult FindBestResult(const std::string& path, const std::string& folder, int level)
{
    const BestResultTable table = ReadBestResults(path);
    const auto at = table.find({folder, level});
    if (at == table.end())
        return {};
    return {true, at->second};
}

bool RecordBestResult(const std::string& path, const std::string& folder, int level, int moves)
{
    // These are the same bounds the reader applies, so anything recorded reads back.
    if (path.empty() || !FolderNameFits(folder) || level < 1 || level > MaxLevel || moves < 0 || moves > MaxMoves)
        return false;
    std::error_code error;
    const std::filesystem::path folderOfFile = std::filesystem::path(path).parent_path();
    if (!folderOfFile.empty())
        std::filesystem::create_directories(folderOfFile, error);
    // The lock is taken before reading, so reading, comparing and writing run as one step against
    // other copies of the game.
    FileLock lock(path);
    BestResultTable table = ReadBestResults(path);
    const auto at = table.find({folder, level});
    // An equal count is no improvement: the result is false and the file is not touched.
    if (at != table.end() && at->second <= moves)
        return false;
    table[{folder, level}] = moves;
    return ReplaceFileSafely(path, BestResultsText(table));
}

} // namespace kelvory
