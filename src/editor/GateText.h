// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A password gate's text: the question, "//", the answer.
#pragma once

#include <string>

#include "shell/GameStateFwd.h"

namespace kelvory {

struct GateFields {
    std::string question;
    std::string answer;
};

// True when the EditorPasswords setting holds the word UNMASK anywhere, in
// any letter case: the editor then shows stored answers.
bool EditorShowsAnswers(GameState& gs);

// The boxes of the questions-and-answers dialog for a gate text, split as
// the game splits it. The stored answer is shown only when showAnswer is
// true.
GateFields SplitGateText(const std::string& text, bool showAnswer);

// What Okay stores: question and answer without surrounding blanks.
std::string JoinGateText(const GateFields& fields);

} // namespace kelvory
