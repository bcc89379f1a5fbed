// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level file format alone: the bytes of a level file or saved game to
// the lines they hold and back, with every check and its message as a value.
// No game state, no boxes, no sounds: the reader of the game, the tools, the
// solver and the fuzzers share it.
#pragma once

#include <array>
#include <string>

namespace kelvory {

constexpr int MaxQandA = 25;

// The lines of a level file, as stored (texts unscrambled).
struct LevelFileContent {
    int version = 1;            // 1 or 2 (locked)
    int skill = 0;              // 0..3
    std::string title;
    std::string gateLine = "n";
    std::string flagLine;       // 300 characters
    std::string codeLine;       // 300 codes, in board order (not reversed)
    std::string stateLine = "ne";
    std::string author;
    std::string hint;
    int qandaCount = 0;
    std::array<std::string, 26> qanda{}; // entries 1..qandaCount
};

int LevelFileVersion(const std::string& header);
std::string ScrambleLine(const std::string& text, bool encode);

// Parses the bytes of a level file. On failure returns false and sets
// problem to what is wrong (without the file's name).
bool ParseLevelFile(const std::string& bytes, LevelFileContent& content, std::string& problem);

// Why a parse failed. Unreadable: the header names no known version.
// NoBoard: the code line is empty (the reader refuses it without a word).
// Damaged: anything else the reader cannot use.
enum class LevelFileFault { None, Unreadable, NoBoard, Damaged };
// ParseLevelFile with the kind of failure. problem completes a sentence
// that starts with the file's name: "is damaged: its code line holds 120
// cells instead of 300", "is not readable by this version of the game level
// loader". content is only changed on success.
LevelFileFault ExamineLevelFile(const std::string& bytes, LevelFileContent& content, std::string& problem);

// Every character below 32 (line breaks, tabs, other control characters)
// becomes a blank: what a scrambled text line can hold.
std::string LevelTextForFile(const std::string& text);
// The bytes of a level file. Fails (with problem) when a text cannot be
// stored; nothing is written then.
bool SerializeLevelFile(const LevelFileContent& content, std::string& bytes, std::string& problem);

// "Kvry" + number in at least four digits + extension.
std::string LevelFileNameFor(int levelNumber, const std::string& extension);
// The four digits after the prefix of a level file name; 0 when there are none.
int LevelNumberOfFileName(const std::string& fileName);

} // namespace kelvory
