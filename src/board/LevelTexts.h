// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level texts of a level folder in another language. The level files
// stay English; beside them, "LevelTexts.<language>.txt" (UTF-8) gives the
// translation of each title, hint and gate text, keyed by level number and
// kind, under the English it translates:
//
//   level 2
//   title: Pirate Cove
//   = Piratenbucht
//   question 1: Door code: what does a pirate turn into?//Windows
//   = Türcode: Was wird aus einem Piraten?//Windows
//
// A translation is used only while its English still matches the level's
// text, so an edited level shows its own words rather than stale ones.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "shell/GameStateFwd.h"

namespace kelvory {

struct LevelTextEntry {
    std::string english;    // Windows-1252, as in the level file
    std::string translated; // Windows-1252
};

// Keyed by level number and kind ("title", "hint", "question 3").
using LevelTextCatalogue = std::map<std::pair<int, std::string>, LevelTextEntry>;

std::string LevelTextsFileName(const std::string& language);

// Reads the catalogue's text; problems lists the lines that could not be
// read (line number and why), for the check of the shipped catalogues.
LevelTextCatalogue ParseLevelTexts(const std::string& utf8, std::string* problems = nullptr);

// The wording of one of the level's texts in the player's language (see
// SpokenLanguage), read from the catalogue of the current level folder;
// english itself when there is none.
std::string ShownLevelText(GameState& gs, int level, const std::string& kind, const std::string& english);

} // namespace kelvory
