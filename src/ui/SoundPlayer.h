// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Synchronous wave playback through SDL2's audio subsystem. Every failure is
// silent: a missing or unplayable file, no audio device, or only SDL's dummy
// or disk driver (nobody would hear it, and the game must not wait for it).
#pragma once

#include <string>

namespace kelvory {

class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the file to its end; false when nothing was played.
    bool Play(const std::string& path);

private:
    // Starts SDL's audio once; false when it is unusable.
    bool Ready();

    bool tried_ = false;
    bool ready_ = false;
};

} // namespace kelvory
