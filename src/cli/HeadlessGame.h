// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game window without a window, as play and verify use it: a scripted
// platform, settings of its own (never the user's), the folder of the file
// as the level folder and its parent as the program folder, and a game that
// stops at a completed level.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/ScriptedGameView.h"
#include "game/StandaloneGame.h"
#include "shell/ScriptedPlatform.h"

namespace kelvory::cli {

class HeadlessGame : public StandaloneGame<ScriptedPlatform, ScriptedGameView> {
public:
    using Settings = std::vector<std::pair<std::string, std::string>>;
    HeadlessGame(const std::filesystem::path& levelFolder, const Settings& values);

    // Loads a file of the level folder: a ".sav" as the restore command
    // does, anything else as a level is loaded by number. On failure gives
    // the reason (the reader's message where it showed one). Refuses a
    // folder that the game cannot name as its level folder, rather than
    // read the same name from another folder.
    bool Load(const std::string& fileName, std::string& why);

    // A key as --keys names it: e w n s (the arrows), x (pick up or drop),
    // u (undo), R (Ctrl+Shift+R).
    static bool IsKeyLetter(char key);
    void Press(char key);

private:
    std::filesystem::path folder_;
};

} // namespace kelvory::cli
