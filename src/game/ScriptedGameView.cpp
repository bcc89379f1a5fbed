// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ScriptedGameView.h"

#include "shell/GameState.h"
#include "shell/ScriptedPlatform.h"

namespace kelvory {

// Keeps only the latest four values. countersShown counts every call, repeats of the same values
// included.
void ScriptedGameView::ShowCounters(int computers, int windows, int diskettes, int moves)
{
    counters = {computers, windows, diskettes, moves};
    ++countersShown;
}

void ScriptedGameView::PlacePlayerPicture(int row, int column)
{
    playerRow = row;
    playerColumn = column;
}

void ScriptedGameView::ShowCongratulations()
{
    ++congratulations;
    // The platform is optional (the constructor defaults it to null); without one the event is
    // only counted here.
    if (platform_)
        platform_->RecordCongratulations();
}

void ScriptedGameView::SetPhone(Colour colour, const std::string& tooltip)
{
    phoneColour = colour;
    phoneTooltip = tooltip;
}

void ScriptedGameView::ShowRecordingMarks(bool recording, bool playback)
{
    recordingMark = recording;
    playbackMark = playback;
}

std::string ScriptedGameView::ChooseLevel()
{
    // The dialog empties the name when it opens.
    gs_.LevelFileName.clear();
    // An empty queue acts as a cancelled dialog: the name stays cleared and the empty result is
    // returned. Otherwise the front entry is taken and removed.
    if (levelChoices.empty())
        return {};
    const std::string choice = levelChoices.front();
    levelChoices.erase(levelChoices.begin());
    gs_.LevelFileName = choice;
    return choice;
}

} // namespace kelvory
