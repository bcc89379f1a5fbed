/*
 * Reads whole files under a size cap and replaces files without ever leaving a half-written one in
 * their place. ReadFileBytes asks the file system for the size before opening, so a file over
 * MaxFileBytes is never read into memory. ReplaceFileSafely writes path plus ".tmp", flushes and
 * syncs it to disk, closes it, and only then renames it over path. On any failure it removes the
 * temporary file and leaves the old file as it was.
 */
#include "board/SafeFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kelvory {

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxFileBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // A file that grows after the size check is still read to its end; in.bad() reports only a
    // read error, not reaching the end.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReplaceFileSafely(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    // The data must be on the disk before the rename makes it the file.
#if defined(_WIN32)
    ok = ok && _commit(_fileno(file)) == 0;
#else
    ok = ok && fsync(fileno(file)) == 0;
#endif
    // fclose runs even when an earlier step failed, so the handle is closed on every path.
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (ok)
        std::filesystem::rename(temporary, path, error);
    if (!ok || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace kelvory
