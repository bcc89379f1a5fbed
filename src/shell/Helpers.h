// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers every window uses: paths, boxes, sounds, the pause.
#pragma once

#include <string>

#include "shell/GameStateFwd.h"

namespace kelvory {

std::string ProductTitle();
std::string LevelFilePrefix();
inline const char* const DefaultLevelFolder = "RivuRavu01";

// path with one separator appended unless it already ends in one.
std::string JoinPath(const std::string& path);
// True when name can only mean a direct subfolder of the program folder.
bool IsPlainFolderName(const std::string& name);
// program folder, separator, level folder, separator.
std::string LevelFolderPath(GameState& gs);

void ShowMessage(GameState& gs, const std::string& text);
void PlaySoundFile(GameState& gs, const std::string& name);
void Beep(GameState& gs);
void Pause(GameState& gs, double seconds);

} // namespace kelvory
