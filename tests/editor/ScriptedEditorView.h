// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An editor window without a screen: it records captions and status texts
// and answers the editor's dialogs from a script, through the same core
// logic the Qt dialogs use.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorView.h"
#include "editor/GateText.h"
#include "editor/LevelInfo.h"
#include "shell/GameState.h"

namespace kelvory::test {

class ScriptedEditorView : public EditorView {
public:
    explicit ScriptedEditorView(GameState& gs) : gs_(gs) {}

    std::string caption;
    std::string status;
    bool closed = false;
    int helpShown = 0;

    // The questions-and-answers dialog: what it showed, and the answer to
    // give (nothing = Cancel).
    std::vector<GateFields> gateDialogs;
    std::deque<std::optional<GateFields>> gateAnswers;

    // The level-information dialog: what it showed; an edit to make before
    // Okay/Save, or nothing for Cancel.
    std::vector<LevelInfoForm> infoDialogs;
    std::deque<std::optional<std::function<void(LevelInfoForm&)>>> infoAnswers;

    // The level-load dialog: file names chosen, "" for Cancel.
    std::deque<std::string> levelChoices;

    void SetCaption(const std::string& text) override { caption = text; }
    void SetStatusText(const std::string& text) override { status = text; }
    void EditGateText() override
    {
        GateFields shown = SplitGateText(gs_.GateText, EditorShowsAnswers(gs_));
        gateDialogs.push_back(shown);
        if (gateAnswers.empty())
            return;
        const auto answer = gateAnswers.front();
        gateAnswers.pop_front();
        if (answer)
            gs_.GateText = JoinGateText(*answer);
    }
    bool ShowLevelInfo() override
    {
        LevelInfoForm form = OpenLevelInfo(gs_);
        infoDialogs.push_back(form);
        std::optional<std::function<void(LevelInfoForm&)>> answer;
        if (!infoAnswers.empty()) {
            answer = infoAnswers.front();
            infoAnswers.pop_front();
        }
        if (!answer) {
            CancelLevelInfo(gs_);
            return false;
        }
        if (*answer)
            (*answer)(form);
        AcceptLevelInfo(gs_, form);
        return true;
    }
    std::string ChooseLevel() override
    {
        gs_.LevelFileName.clear();
        if (levelChoices.empty())
            return {};
        gs_.LevelFileName = levelChoices.front();
        levelChoices.pop_front();
        return gs_.LevelFileName;
    }
    void ShowHelp() override { ++helpShown; }
    void CloseWindow() override { closed = true; }

private:
    GameState& gs_;
};

} // namespace kelvory::test
