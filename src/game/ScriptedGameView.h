// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game window without a screen: it keeps what it was last asked to show
// and counts the rest, for the tests and the headless tool.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/GameView.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

class ScriptedPlatform;

class ScriptedGameView : public GameView {
public:
    // platform receives the congratulations event; may be null.
    explicit ScriptedGameView(GameState& gs, ScriptedPlatform* platform = nullptr)
        : gs_(gs), platform_(platform) {}

    struct Counters {
        int computers = 0, windows = 0, diskettes = 0, moves = 0;
        bool operator==(const Counters&) const = default;
    };

    Counters counters;
    int countersShown = 0;
    int playerRow = 0, playerColumn = 0;
    bool playerShown = true;
    bool facingEast = true;
    bool blueScreen = false;
    int congratulations = 0;
    std::string caption;
    Colour phoneColour = 0;
    std::string phoneTooltip;
    bool recordingMark = false, playbackMark = false;
    bool closed = false;
    int helpShown = 0;
    int optionsShown = 0;
    std::vector<Notice> notices;
    // The last records shown; none before any.
    std::optional<LevelRecords> records;
    // What the level-load dialog chooses next: a file name, or empty for
    // a cancelled dialog. Each entry is used once.
    std::vector<std::string> levelChoices;

    void ShowCounters(int computers, int windows, int diskettes, int moves) override;
    void PlacePlayerPicture(int row, int column) override;
    void ShowPlayerPicture(bool shown) override { playerShown = shown; }
    void SetPlayerFacing(bool east) override { facingEast = east; }
    void ShowBlueScreen(bool shown) override { blueScreen = shown; }
    void ShowCongratulations() override;
    void SetCaption(const std::string& text) override { caption = text; }
    void SetPhone(Colour colour, const std::string& tooltip) override;
    void ShowRecordingMarks(bool recording, bool playback) override;
    std::string ChooseLevel() override;
    void ShowHelp() override { ++helpShown; }
    void CloseWindow() override { closed = true; }
    void ShowOptions() override { ++optionsShown; }
    void ShowNotice(Notice notice) override { notices.push_back(notice); }
    void ShowBestResult(const LevelRecords& shown) override { records = shown; }

private:
    GameState& gs_;
    ScriptedPlatform* platform_;
};

} // namespace kelvory
