// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A level's par: the fewest moves in which it can be completed, counted as
// the Moves counter counts them (a turn-around is a key but no move). It
// comes from the level's recording, which the shipped levels and the
// editor's check keep as a shortest solution; a level without a recording
// that completes it has no par.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/BestResults.h"
#include "board/LevelFileFormat.h"

namespace kelvory {

// Plays keys (the letters of a recording) from the start of level as
// playback plays them: the Moves counter when they complete the level, none
// when they do not.
std::optional<int> MovesToComplete(const LevelFileContent& level, const std::string& keys);

// The par of each of the given levels of one level folder (folderPath holds
// its files, folder is its name), from the level files and their
// recordings; levels without a par are left out. The par file remembers,
// for each level and version of its level file, the fewest moves any of its
// recordings has shown: the player's own longer recording, written over the
// shipped one, does not raise the par, and a changed level file starts
// afresh. An empty parFile remembers nothing.
std::map<int, int> FindPars(const std::string& parFile, const std::string& folderPath, const std::string& folder,
                            const std::vector<int>& levels);

// True when the player's best is as good as par.
bool MadePar(const BestResult& best, std::optional<int> par);

} // namespace kelvory
