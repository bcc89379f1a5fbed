// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every fsync of a test program passes through here first: the order of the
// flushes is what keeps a save across a power cut, and nothing else shows
// it; and a flush that fails, which no disk does on demand, can be made to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kelvory::test {

struct Flush {
    bool folder = false;
    ino_t inode = 0;
    std::string targetBytes; // what the watched file held at that moment
};

// Watches the flushes while it lives (one watch at a time).
class FlushWatch {
public:
    // target: the file whose bytes each flush notes; none when empty.
    explicit FlushWatch(std::string target = {});
    ~FlushWatch();
    FlushWatch(const FlushWatch&) = delete;
    FlushWatch& operator=(const FlushWatch&) = delete;

    // Every flush so far, in order.
    std::vector<Flush> seen;
    // Asked before each flush (is it a folder's?): a result other than 0
    // makes the flush fail with that errno instead of happening.
    std::function<int(bool folder)> fault;

    std::string target;
};

} // namespace kelvory::test
