// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Searches end away from the thread that gave them up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "game/Boards.h"
#include "solver/BackgroundSolve.h"
#include "solver/Reaper.h"
#include "support/GameSession.h"

namespace kelvory::test {
namespace {

TEST(Reaper, TakesAThreadWithoutWaitingForIt)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread busy([released, ended] {
        // Bounded, so that a reaper that waits fails the test rather than
        // hang it.
        released.wait_for(std::chrono::seconds(30));
        ended->store(true);
    });
    HandToReaper(std::move(busy));
    EXPECT_FALSE(busy.joinable());
    EXPECT_FALSE(ended->load()) << "the hand-over waited for the thread";
    release.set_value();
    WaitForReaped();
    EXPECT_TRUE(ended->load());
}

// The editor's check given up while it searches a wide room: its owner goes
// at once, and the search, asked to stop, ends on its own.
TEST(Reaper, AnAbandonedCheckEndsOnItsOwn)
{
    std::vector<std::string> rows(15, "b..................b");
    rows[0] = rows[14] = std::string(20, 'b');
    rows[13] = "bgd.@.be.e...d.d...b";
    GameSession s;
    s.Start(rows);
    SolveLimits limits;
    limits.seconds = 120;
    auto check = std::make_unique<BackgroundSolve>(CapturePosition(s.gs(), s.game.Window()), limits);
    while (check->StatesSoFar() == 0)
        std::this_thread::yield();
    check.reset();
    WaitForReaped();
    SUCCEED();
}

} // namespace
} // namespace kelvory::test
