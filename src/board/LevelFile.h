// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Level files and saved games on a board: applies what the format module
// reads to a board window and GameState, and collects a board for writing.
// Failures are reported through the platform, as the game shows them.
#pragma once

#include <string>

#include "board/LevelFileFormat.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

class BoardWindow;
// The lines a level file of window's board and GameState's level would hold.
// keepQandA false rebuilds the question list from the gates (telling the
// user about gates past the 25th); true looks each gate up in the list.
LevelFileContent CollectLevelFile(GameState& gs, const BoardWindow& window, const std::string& stateLine,
                                  bool keepQandA);

// Why a level file was not read. Missing and NoBoard (an empty code line)
// are refused without a word; the others with a message naming the file.
enum class LevelReadFault { None, Missing, Unreadable, NotAFile, TooLarge, WrongVersion, NoBoard, Damaged };

// How a read of a level file ended.
struct LevelRead {
    LevelReadFault fault = LevelReadFault::None;
    // The message the user was shown (in the game's own encoding); empty
    // when the file was read or refused without a word.
    std::string problem;
    bool Loaded() const { return fault == LevelReadFault::None; }
};

// Reads LevelFileName of the level folder onto board. A refused file
// leaves the board and the level's fields as they were, and LevelStateLine
// empty.
LevelRead ReadLevelFile(GameState& gs, BoardWindow& board);
// Writes board as the level file LevelNumber + extension of the level folder.
// False when nothing was written (declined, refused text, write failure);
// true also when only the folder could not be flushed (the file is saved).
bool WriteLevelFile(GameState& gs, const BoardWindow& board, const std::string& extension,
                    const std::string& stateLine, bool keepQandA);
// The level's texts, gates and board into gs and board (not its state line,
// nor whether it counts as modified: a read and a paste differ there).
void PlaceLevel(GameState& gs, BoardWindow& board, const LevelFileContent& level);
int FindQandA(const GameState& gs, const std::string& text);
void BuildBoard(GameState& gs, BoardWindow& board, const std::string& codeLine, const std::string& flagLine,
                const std::string& gateLine);

} // namespace kelvory
