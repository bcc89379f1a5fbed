// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a search's thread goes once its owner is gone: the owner asks the
// search to stop and hands the thread over, and a thread of the reaper's own
// waits for it to end, so that closing a window never waits on a search.
// Whatever such a thread uses must be its own (held by a shared pointer),
// not its former owner's. The program's end waits for every thread handed
// over; each has been asked to stop by then.
#pragma once

#include <thread>

namespace kelvory {

void HandToReaper(std::thread thread);

// Until every thread handed over so far has ended: for tests.
void WaitForReaped();

} // namespace kelvory
