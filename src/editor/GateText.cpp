// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GateText.h"

#include "game/Gates.h"
#include "shell/Settings.h"

namespace kelvory {

// The setting is read upper-cased, so one search for UNMASK matches every letter case, and the
// word may sit anywhere in the setting.
bool EditorShowsAnswers(GameState& gs)
{
    return ReadSettingUpper(gs, "EditorPasswords").find("UNMASK") != std::string::npos;
}

GateFields SplitGateText(const std::string& text, bool showAnswer)
{
    // ParseGateText does the split, so the dialog divides a text where play does.
    const GateQandA gate = ParseGateText(text);
    return {gate.question, showAnswer ? gate.answer : std::string()};
}

std::string JoinGateText(const GateFields& fields)
{
    // Each part is trimmed before GateSeparator joins them.
    return Trim(fields.question) + std::string(GateSeparator) + Trim(fields.answer);
}

} // namespace kelvory
