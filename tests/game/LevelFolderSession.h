// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game session whose levels live in the level folder of a temporary
// program folder, so that restarts, saved games and recordings go through
// real files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/LevelFile.h"
#include "support/GameSession.h"
#include "support/TestLevel.h"

namespace kelvory::test {

struct LevelFolderSession : GameSession {
    TempFolder folder;

    LevelFolderSession()
    {
        platform().programFolder = folder.Str();
        std::filesystem::create_directories(LevelFolder());
    }

    std::filesystem::path LevelFolder() const { return folder.Path() / "RivuRavu01"; }
    std::filesystem::path File(const std::string& name) const { return LevelFolder() / name; }

    // Writes the board as level number with the title, the gate texts and
    // the hint, as the editor would save it.
    void WriteLevel(int number, const std::string& title, const std::vector<std::string>& rows,
                    std::vector<GateText> gates = {}, const std::string& hint = "")
    {
        WriteTestLevel({.programFolder = folder.Path(), .number = number, .rows = rows, .title = title, .hint = hint,
                        .gates = std::move(gates)});
    }

    // Loads the level as the game loads one by number; the events are cleared.
    void Load(int number)
    {
        if (game.LoadLevelNumber(number) != 1)
            throw std::runtime_error("level " + std::to_string(number) + " not loaded");
        platform().events.clear();
    }

    void WriteBytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(File(name), std::ios::binary);
        out << bytes;
    }

    std::string ReadBytes(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // A key as frmGame hands it on: key-down, then the typed character.
    void Type(int keyCode, char typed = 0)
    {
        game.KeyDown(keyCode, 0);
        if (typed != 0 && !game.Unloaded())
            game.KeyPress(static_cast<unsigned char>(typed));
    }
    void Space() { Type(KeySpaceBar, ' '); }
    void Letter(char letter) { Type(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter, letter); }
};

} // namespace kelvory::test
