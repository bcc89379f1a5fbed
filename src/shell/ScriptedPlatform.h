// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Platform without a screen or a speaker: it answers boxes from a script
// and records every call in order. kelvory-cli and the tests use it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/Platform.h"
#include "shell/RandomSequence.h"

namespace kelvory {

struct PlatformEvent {
    enum class Kind { Beep, Pause, Sound, Message, Input, Congratulations } kind;
    std::string caption;   // message / input
    std::string text;      // message text, input prompt, sound name
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string answer;    // "ok", "yes", ... for messages; the typed text for input
    double seconds = 0;    // pause
};

class ScriptedPlatform : public Platform {
public:
    // Answers typed into input boxes, in order; once used up, boxes are cancelled.
    std::deque<std::string> inputAnswers;
    // Yes/No (and Yes/No/Cancel) questions are answered Yes unless this is false.
    bool answerYes = true;
    // Answers for Yes/No and Retry/Cancel boxes, in order, before the rules
    // above and below apply.
    std::deque<MessageAnswer> messageAnswers;
    std::string programFolder = ".";
    double clockSeconds = 12 * 3600.0;
    LocalTime localTime{};
    std::deque<double> randomNumbers; // used first; then the built-in sequence
    std::vector<PlatformEvent> events;
    // Called after each pause is recorded: the moment a window would show
    // what the rules painted so far (the renderer takes a frame there).
    std::function<void(double seconds)> paused;

    void Beep() override;
    MessageAnswer MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    std::string InputBox(const std::string& prompt, const std::string& caption,
                         const std::string& defaultText) override;
    // Takes no time: the pause is recorded and the clock moved on.
    void Pause(double seconds) override;
    void PlayWave(const std::string& name, const std::string& path) override;
    double SecondsSinceMidnight() override { return clockSeconds; }
    LocalTime Now() override { return localTime; }
    double Random() override;
    std::string ProgramFolder() override { return programFolder; }

    // For windows that would show the congratulations window.
    void RecordCongratulations();

    int Count(PlatformEvent::Kind kind) const;

protected:
    void Doze(double seconds) override;

private:
    RandomSequence randomSequence_;
};

const char* AnswerName(MessageAnswer answer);

} // namespace kelvory
