// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Password gates: a message to read or a question to answer before the
// technician may pass.
#include "game/Gates.h"

#include <cctype>

#include "board/LevelFile.h"
#include "board/LevelTexts.h"
#include "game/Game.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/Wording.h"

namespace kelvory {

GateQandA ParseGateText(const std::string& text)
{
    const std::size_t separator = text.find(GateSeparator);
    if (separator == std::string::npos)
        return {text, {}};
    return {text.substr(0, separator), text.substr(separator + GateSeparator.size())};
}

bool Game::PassGate(int row, int column)
{
    const std::string& text = GateText(row, column);
    const GateQandA gate = ParseGateText(text);
    // The player reads the gate in his language and may answer in it too;
    // the level's own answer always opens the gate.
    const int entry = FindQandA(gs_, text);
    const GateQandA shown =
        entry > 0 ? ParseGateText(ShownLevelText(gs_, gs_.LevelNumber, "question " + std::to_string(entry), text))
                  : gate;
    if ((gate.question.empty() && gate.answer.empty()) || gs_.PlaybackActive)
        return true;
    if (ReadSettingUpper(gs_, "Passwords") == "JUMP PAST")
        return true;
    if (gate.answer.empty()) {
        if (gs_.platform)
            gs_.platform->MessageBox(shown.question, Say(KELVORY_TEXT("Gates", "Message")), MessageIcon::Information,
                                     MessageButtons::Ok);
        return true;
    }
    askingGate_ = {row, column};
    const std::string typed =
        gs_.platform ? gs_.platform->InputBox(shown.question, Say(KELVORY_TEXT("Gates", "Password Required")), "")
                     : std::string();
    askingGate_ = {};
    const bool allowed = PasswordMatches(typed, gate.answer) ||
                         (!shown.answer.empty() && PasswordMatches(typed, shown.answer));
    if (!allowed)
        Beep(gs_);
    return allowed;
}

bool Game::PasswordMatches(const std::string& typed, const std::string& stored)
{
    const auto squeeze = [](const std::string& text) {
        std::string out;
        for (char ch : text)
            if (ch != '-' && ch != ' ')
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    };
    return squeeze(typed) == squeeze(stored);
}

} // namespace kelvory
