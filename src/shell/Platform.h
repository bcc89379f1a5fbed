// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the outside world: boxes, beep, time, sound, random,
// the program folder. The Qt front-end implements it for real; tests and
// kelvory-cli use scripted versions that record every call.
#pragma once

#include <string>

#include "shell/PlayerOptions.h"

namespace kelvory {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo, RetryCancel, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Retry, Cancel };

struct LocalTime {
    int dayOfWeek = 1; // 1 = Sunday .. 7 = Saturday
    int hour = 12;     // 0..23
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual void Beep() = 0;
    // Texts and captions are Windows-1252 bytes.
    virtual MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                                     MessageIcon icon, MessageButtons buttons) = 0;
    // Empty when cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& caption,
                                 const std::string& defaultText) = 0;

    // Blocks for the given seconds, handling no events; what was painted
    // before is on screen meanwhile. The default waits on the clock below.
    virtual void Pause(double seconds);

    // Plays a wave file to its end; silent when it cannot be played. name is
    // what the game's code asked for, path the file it resolved to.
    virtual void PlayWave(const std::string& name, const std::string& path) = 0;

    virtual double SecondsSinceMidnight() = 0;
    virtual LocalTime Now() = 0;
    // The next number of the program's fixed, never seeded sequence, 0 <= x < 1.
    virtual double Random() = 0;

    // The folder the level folders and sounds live in (no trailing separator needed).
    virtual std::string ProgramFolder() = 0;

    // The player's options: the default Pause scales its waits by the
    // falling speed, and a sound player may keep silent. A platform that
    // is never given options keeps the described timing.
    void UsePlayerOptions(const PlayerOptions& options) { options_ = options; }
    const PlayerOptions& Options() const { return options_; }

protected:
    // Makes sure what was painted is visible before a pause starts.
    virtual void ShowPaintedChanges() {}
    // Sleeps a short while inside Pause's wait loop.
    virtual void Doze(double seconds) = 0;

private:
    PlayerOptions options_;
};

} // namespace kelvory
