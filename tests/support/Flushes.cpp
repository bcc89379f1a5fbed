// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Flushes.h"

#include <cerrno>
#include <utility>

#include <dlfcn.h>
#include <sys/stat.h>

#include "support/Cli.h"

namespace {
// The one live FlushWatch, set by its constructor and cleared by its destructor. While it is null,
// fsync goes straight to the real call.
kelvory::test::FlushWatch* watch = nullptr;
}

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    // The C library's own fsync is looked up once, with RTLD_NEXT, and then reused.
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (watch) {
        struct stat status {};
        // fstat tells whether the descriptor is a folder and gives its inode. The watched file's
        // bytes are read here, before the real flush runs.
        fstat(fd, &status);
        const bool folder = S_ISDIR(status.st_mode);
        watch->seen.push_back(
            {folder, status.st_ino, watch->target.empty() ? std::string() : kelvory::test::ReadBytes(watch->target)});
        // A nonzero answer from fault fails the flush with that errno and skips the real fsync.
        // The flush is still recorded in seen.
        if (watch->fault)
            if (const int error = watch->fault(folder)) {
                errno = error;
                return -1;
            }
    }
    return real(fd);
}

namespace kelvory::test {

FlushWatch::FlushWatch(std::string targetFile) : target(std::move(targetFile))
{
    // A second watch replaces the first, and destroying either one clears the pointer.
    watch = this;
}

FlushWatch::~FlushWatch()
{
    watch = nullptr;
}

} // namespace kelvory::test
