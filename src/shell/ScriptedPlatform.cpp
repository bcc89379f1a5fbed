// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ScriptedPlatform.h"

#include <algorithm>

namespace kelvory {

// Gives the lowercase word recorded as a message event's answer, so a script can compare answers
// as text.
const char* AnswerName(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return "ok";
    case MessageAnswer::Yes: return "yes";
    case MessageAnswer::No: return "no";
    case MessageAnswer::Retry: return "retry";
    case MessageAnswer::Cancel: return "cancel";
    }
    // Reached only for a value that none of the cases above names; it then reads as "ok".
    return "ok";
}

void ScriptedPlatform::Beep()
{
    events.push_back({PlatformEvent::Kind::Beep, {}, {}, MessageButtons::Ok, MessageIcon::None, {}, 0});
}

MessageAnswer ScriptedPlatform::MessageBox(const std::string& text, const std::string& caption,
                                           MessageIcon icon, MessageButtons buttons)
{
    // The answer starts from the buttons: Ok for an Ok box, Yes or No from answerYes for Yes/No
    // boxes, Cancel for Retry/Cancel. For example, with messageAnswers {No} and answerYes true,
    // the first Yes/No box answers No and empties the queue, and the next one answers Yes.
    MessageAnswer answer = MessageAnswer::Ok;
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel)
        answer = answerYes ? MessageAnswer::Yes : MessageAnswer::No;
    else if (buttons == MessageButtons::RetryCancel)
        answer = MessageAnswer::Cancel;
    // Only a box with more than an Ok button takes a scripted answer, so plain notices never use
    // up the queue.
    if (buttons != MessageButtons::Ok && !messageAnswers.empty()) {
        answer = messageAnswers.front();
        messageAnswers.pop_front();
    }
    events.push_back({PlatformEvent::Kind::Message, caption, text, buttons, icon, AnswerName(answer), 0});
    return answer;
}

std::string ScriptedPlatform::InputBox(const std::string& prompt, const std::string& caption,
                                       const std::string& /*defaultText*/)
{
    // The default text is never returned: with no scripted answer left, the box gives an empty
    // string.
    std::string answer;
    if (!inputAnswers.empty()) {
        answer = inputAnswers.front();
        inputAnswers.pop_front();
    }
    events.push_back({PlatformEvent::Kind::Input, caption, prompt, MessageButtons::Ok, MessageIcon::None, answer, 0});
    return answer;
}

void ScriptedPlatform::Pause(double seconds)
{
    // The pause is recorded first, then the clock moves on, so the paused hook already sees the
    // later time.
    events.push_back({PlatformEvent::Kind::Pause, {}, {}, MessageButtons::Ok, MessageIcon::None, {}, seconds});
    Doze(seconds);
    if (paused)
        paused(seconds);
}

void ScriptedPlatform::PlayWave(const std::string& name, const std::string& /*path*/)
{
    events.push_back({PlatformEvent::Kind::Sound, {}, name, MessageButtons::Ok, MessageIcon::None, {}, 0});
}

double ScriptedPlatform::Random()
{
    // Scripted numbers are returned as given, with no range check. The built-in sequence does not
    // advance while they last, so it starts from its own first value afterwards.
    if (!randomNumbers.empty()) {
        const double next = randomNumbers.front();
        randomNumbers.pop_front();
        return next;
    }
    return randomSequence_.Next();
}

void ScriptedPlatform::RecordCongratulations()
{
    events.push_back({PlatformEvent::Kind::Congratulations, {}, {}, MessageButtons::Ok, MessageIcon::None, {}, 0});
}

int ScriptedPlatform::Count(PlatformEvent::Kind kind) const
{
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [kind](const PlatformEvent& e) { return e.kind == kind; }));
}

void ScriptedPlatform::Doze(double seconds)
{
    // The clock wraps at midnight, like a time of day: 86000 plus a 600-second pause gives 86600,
    // which becomes 200.
    clockSeconds += seconds;
    if (clockSeconds >= 86400.0)
        clockSeconds -= 86400.0;
}

} // namespace kelvory
