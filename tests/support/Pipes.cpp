// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Pipes.h"

#include <chrono>
#include <future>

#include <fcntl.h>
#include <unistd.h>

namespace kelvory::test {

bool ReturnsWithoutWaiting(const std::filesystem::path& pipe, const std::function<void()>& work)
{
    using namespace std::chrono_literals;
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(10s) == std::future_status::ready) {
        done.get();
        return true;
    }
    do {
        // Succeeds only while a reader waits in its open; ENXIO otherwise.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    } while (done.wait_for(100ms) != std::future_status::ready);
    done.get();
    return false;
}

} // namespace kelvory::test
