// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Reaper.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace kelvory {

namespace {

class Reaper {
public:
    Reaper() : worker_([this] { Work(); }) {}
    // At the program's end, once every thread handed over has ended.
    ~Reaper()
    {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
    Reaper(const Reaper&) = delete;
    Reaper& operator=(const Reaper&) = delete;

    void Take(std::thread thread)
    {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(thread));
        }
        wake_.notify_all();
    }

    void WaitUntilEmpty()
    {
        std::unique_lock lock(mutex_);
        emptied_.wait(lock, [this] { return waiting_.empty() && !joining_; });
    }

private:
    void Work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            if (waiting_.empty())
                return; // closing, and nothing left to wait for
            std::thread thread = std::move(waiting_.front());
            waiting_.pop_front();
            joining_ = true;
            lock.unlock();
            thread.join();
            lock.lock();
            joining_ = false;
            emptied_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable emptied_;
    std::deque<std::thread> waiting_;
    bool joining_ = false;
    bool closing_ = false;
    std::thread worker_; // last: starts once everything above is ready
};

// Made on first use, so it ends before anything made earlier that the
// threads it waits for may still be using.
Reaper& TheReaper()
{
    static Reaper reaper;
    return reaper;
}

} // namespace

void HandToReaper(std::thread thread)
{
    if (thread.joinable())
        TheReaper().Take(std::move(thread));
}

void WaitForReaped()
{
    TheReaper().WaitUntilEmpty();
}

} // namespace kelvory
