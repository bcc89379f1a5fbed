// Level files and saved games: one text format, Windows-1252, CR LF lines.
#pragma once

#include <array>
#include <string>

#include "shell/GameState.h"

namespace kelvory {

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

// Writes bytes to path so that a failure half-way never destroys the file
// that was there: a temporary file beside it, flushed, renamed over it.
bool ReplaceFileSafely(const std::string& path, const std::string& bytes);

class BoardWindow;
// The lines a level file of window's board and GameState's level would hold.
// keepQandA false rebuilds the question list from the gates (telling the
// user about gates past the 25th); true looks each gate up in the list.
LevelFileContent CollectLevelFile(GameState& gs, const BoardWindow& window, const std::string& stateLine,
                                  bool keepQandA);

void ReadLevelFile(GameState& gs);
// False when nothing was written (declined, refused text, write failure).
bool WriteLevelFile(GameState& gs, const std::string& extension, const std::string& stateLine, bool keepQandA);
int FindQandA(const GameState& gs, const std::string& text);
void BuildBoard(GameState& gs, const std::string& codeLine, const std::string& flagLine,
                const std::string& gateLine);

} // namespace kelvory
