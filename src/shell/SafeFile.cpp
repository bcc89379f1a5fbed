// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SafeFile.h"
#include "shell/Wording.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <vector>

#include <dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvory {

namespace {

// Closes a descriptor on every way out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// O_NONBLOCK: opening a pipe that no one writes would otherwise wait for a
// writer for ever. It changes nothing for the regular files read here.
FileRead OpenRegular(const std::string& path, int& fd, std::uintmax_t& size)
{
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENXIO ? FileRead::NotAFile : FileRead::Unreadable; // ENXIO: a socket
    struct stat status {};
    FileRead result = FileRead::Ok;
    if (::fstat(fd, &status) != 0)
        result = FileRead::Unreadable;
    else if (!S_ISREG(status.st_mode))
        result = FileRead::NotAFile;
    if (result != FileRead::Ok) {
        ::close(fd);
        fd = -1;
        return result;
    }
    size = static_cast<std::uintmax_t>(status.st_size);
    return FileRead::Ok;
}

// Up to count bytes into bytes; fewer when the file ended sooner.
bool ReadUpTo(int fd, std::string& bytes, std::size_t count)
{
    bytes.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, bytes.data() + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

FileRead ReadFile(const std::string& path, std::string& bytes, std::uintmax_t limit, bool whole)
{
    bytes.clear();
    int fd = -1;
    std::uintmax_t size = 0;
    const FileRead opened = OpenRegular(path, fd, size);
    if (opened != FileRead::Ok)
        return opened;
    Descriptor file(fd);
    if (whole && size > limit)
        return FileRead::TooLarge;
    // One allocation of the file's own size: a recording of a few hundred
    // bytes is not read into a megabyte of zeros first.
    if (!ReadUpTo(file.Get(), bytes, static_cast<std::size_t>(std::min(size, limit)))) {
        bytes.clear();
        return FileRead::Unreadable;
    }
    return FileRead::Ok;
}

// A name beside the target that no other writer picks: a hidden file (no
// level list shows it) with a random ending, created exclusively.
constexpr char TemporaryDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t TemporarySuffixLength = 10;

std::string TemporaryName(const std::string& name)
{
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        (static_cast<std::uint64_t>(::getpid()) << 32)};
    std::string suffix;
    for (std::size_t i = 0; i < TemporarySuffixLength; ++i)
        suffix += TemporaryDigits[random() % 36];
    return "." + name + "." + suffix;
}

bool IsTemporaryNameOf(const std::string& entry, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    if (entry.size() != prefix.size() + TemporarySuffixLength || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return entry.find_first_not_of(TemporaryDigits, prefix.size()) == std::string::npos;
}

// A save cut short (the program killed, the machine off) leaves its
// temporary file behind. The next save of the same name removes those: only
// regular files of its own name's pattern, and only ones untouched for a
// minute, which no save still running can own.
void RemoveStaleTemporaries(int folder, const std::string& name)
{
    const int listing = ::dup(folder);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    ::rewinddir(dir);
    const std::time_t staleBefore = std::time(nullptr) - 60;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (!IsTemporaryNameOf(entryName, name))
            continue;
        struct stat status {};
        if (::fstatat(folder, entryName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_mtime < staleBefore)
            stale.push_back(entryName);
    }
    ::closedir(dir);
    for (const std::string& entryName : stale)
        ::unlinkat(folder, entryName.c_str(), 0);
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Some file systems cannot flush a folder at all (EINVAL); there a rename
// is as safe as it gets.
bool FlushOpenFolder(int folder)
{
    return ::fsync(folder) == 0 || errno == EINVAL;
}

} // namespace

FileRead ReadRegularFile(const std::string& path, std::string& bytes, std::uintmax_t limit)
{
    return ReadFile(path, bytes, limit, true);
}

FileRead ReadFileStart(const std::string& path, std::string& bytes, std::uintmax_t limit)
{
    return ReadFile(path, bytes, limit, false);
}

FileRead ReadStreamBytes(std::istream& in, std::string& bytes, std::uintmax_t limit)
{
    bytes.clear();
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > limit) {
            bytes.clear();
            return FileRead::TooLarge;
        }
    }
    return in.bad() ? FileRead::Unreadable : FileRead::Ok;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    return ReadRegularFile(path, bytes) == FileRead::Ok;
}

bool FileInPlace(FileWrite result)
{
    return result == FileWrite::Ok || result == FileWrite::FolderNotFlushed;
}

FileWrite ReplaceFileSafely(const std::string& path, const std::string& bytes, FolderFlush folderFlush)
{
    const std::filesystem::path target(path);
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return FileWrite::NotAFile;
    const std::string folderPath = target.has_parent_path() ? target.parent_path().string() : ".";

    // A file the user may not write was protected on purpose, and one that
    // no one may write even from root; the replacement keeps the mode the
    // user gave the old file. A folder, pipe or device is never replaced.
    mode_t mode = 0666; // less the umask, as for any new file
    bool replacing = false;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return FileWrite::NotAFile;
        if ((status.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return FileWrite::NotPermitted;
        mode = status.st_mode & 07777;
        replacing = true;
    } else if (errno != ENOENT) {
        return errno == EACCES ? FileWrite::NotPermitted : FileWrite::NoTemporary;
    }

    // The folder is held open: the temporary file, the rename and the flush
    // all happen in this one folder even if its path changes meanwhile.
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0)
        return FileWrite::NoTemporary;
    std::string temporary;
    int fd = -1;
    // O_EXCL never opens what is there, a planted link included.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(name);
        fd = ::openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      replacing ? 0600 : mode);
        if (fd < 0 && errno != EEXIST)
            return FileWrite::NoTemporary;
    }
    if (fd < 0)
        return FileWrite::NoTemporary;
    Descriptor file(fd);
    // fchmod does not apply the umask: the old mode comes back exactly.
    bool ok = (!replacing || ::fchmod(fd, mode) == 0) && WriteAll(fd, bytes);
    // The data must be on the disk before the rename makes it the file.
    ok = ok && ::fsync(fd) == 0;
    ok = file.Close() && ok;
    FileWrite result = ok ? FileWrite::Ok : FileWrite::NotWritten;
    if (ok && ::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) != 0)
        result = FileWrite::NotRenamed;
    if (result != FileWrite::Ok) {
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
        return result;
    }
    RemoveStaleTemporaries(folder.Get(), name);
    // The rename lives in the folder: until the folder is flushed a power
    // cut can take the new name away.
    if (folderFlush == FolderFlush::EachFile && !FlushOpenFolder(folder.Get()))
        return FileWrite::FolderNotFlushed;
    return FileWrite::Ok;
}

bool FlushFolder(const std::string& folder)
{
    Descriptor held(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return held.Get() >= 0 && FlushOpenFolder(held.Get());
}

std::string FileWriteMessage(const std::string& name, FileWrite result)
{
    switch (result) {
    case FileWrite::Ok:
        return {};
    case FileWrite::FolderNotFlushed:
        return Say(KELVORY_TEXT("Files", "The file %1 was saved, but its folder could not be flushed to the disk: "
                                         "a power cut may still lose it."),
                   {name});
    default:
        return Say(KELVORY_TEXT("Files", "The file %1 could not be written."), {name});
    }
}

} // namespace kelvory
