// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide state record: one instance, created by the program (or a
// test), handed by reference to everything that needs it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/Colour.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

constexpr std::int16_t RunModeEditor = 6;
constexpr std::int16_t RunModeGame = 7;

struct GameState {
    // Services the procedures reach the outside world through (not state).
    Platform* platform = nullptr;
    SettingsStore* settings = nullptr;
    // The player's best results file; empty keeps none (tests, kelvory-cli).
    std::string BestResultsFile;
    // Beside it, what the game remembers of each level's par; empty keeps
    // nothing.
    std::string ParFile;

    // Run mode and windows.
    std::int16_t RunMode = 0;
    BoardWindow* EditorWindow = nullptr;
    BoardWindow* GameWindow = nullptr;
    bool FromIntro = false;
    std::string SettingsSection;
    std::string NewLine;
    std::int16_t IntroPage = 0;

    // Settings taken over by the global initialisation.
    std::string LevelFolder;
    std::int16_t UndoLimit = 10;
    std::string PickUpKey = "X";
    std::string LastCompleted;
    bool SaveLockOption = false;
    std::array<std::string, 4> SkillNames{};
    std::array<std::string, 4> SkillColours{};
    std::int16_t SkillFilterIndex = 999;

    // Colours.
    Colour OpenSpaceColour = RGB(255, 224, 192);
    Colour FrozenColour = RGB(0, 0, 128);
    std::int16_t GridBorder = 0;

    // Level and board.
    std::string LevelTitle;
    std::string LevelAuthor;
    std::string LevelHint;
    std::int16_t SkillLevel = 0;
    std::int16_t LevelNumber = 0;
    std::string LevelFileName;
    std::string LoadedFileName;
    std::string LevelStateLine;
    std::array<std::string, 26> QandA{};
    std::int16_t QandACount = 0;
    bool LevelLocked = false;
    bool LevelModified = false;
    bool CopyToolTipOnce = false;
    bool BoardLoading = false;
    std::int16_t CurrentItem = 1;

    // Editor.
    std::int16_t FillAnchorRow = 0;
    std::int16_t FillAnchorCol = 0;
    std::int16_t InfoDialogMode = 0;
    std::string GateText;

    // Game.
    std::int16_t PlayerRow = 0;
    std::int16_t PlayerCol = 0;
    bool Carrying = false;
    std::string Facing = "e";
    std::int16_t TargetRow = 0;
    bool LevelTouched = false;
    bool RecordingOn = false;
    bool PlaybackActive = false;
    std::string KeystrokeBuffer;
    std::string PlaybackKeys;
    std::int16_t PlaybackPos = 0;
};

} // namespace kelvory
