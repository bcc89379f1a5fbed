// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings values and typed folder names from any bytes: whatever the store
// holds and whatever the player types into the folder box, the level folder
// the game then uses is a direct subfolder of the program folder.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "board/LevelFolders.h"
#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"

using namespace kelvory;
namespace fs = std::filesystem;

namespace {

// A program folder with plain level folders and names that are not plain.
const fs::path& ProgramFolder()
{
    static const ScratchFolder scratch;
    static const fs::path folder = [] {
        const fs::path program = scratch.Path();
        for (const char* name : {"RivuRavu01", "Levels", "two words", "odd:name", "back\\slash", " blank"})
            fs::create_directories(program / name);
        return program;
    }();
    return folder;
}

// The input's fields, separated by NUL bytes.
std::vector<std::string> Fields(const std::string& bytes)
{
    std::vector<std::string> fields(1);
    for (char ch : bytes) {
        if (ch == '\0')
            fields.emplace_back();
        else
            fields.back() += ch;
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> fields = Fields(std::string(reinterpret_cast<const char*>(data), size));
    fields.resize(std::max<std::size_t>(fields.size(), 6));

    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    platform.programFolder = ProgramFolder().string();
    gs.platform = &platform;
    gs.settings = &settings;
    IntroLoad(gs);
    // Every field after the first five is typed into the folder box, in turn.
    for (std::size_t i = 5; i < fields.size(); ++i)
        platform.inputAnswers.push_back(fields[i]);
    const char* const keys[] = {"UndoNumber", "PickUpOrDropKey", "LastCompleted", "SaveLockOption"};
    for (std::size_t i = 0; i < 4; ++i)
        settings.Write(SettingsApplication, gs.SettingsSection, keys[i], fields[i + 1]);
    gs.RunMode = (fields[0].size() % 2) ? RunModeEditor : RunModeGame;
    settings.Write(SettingsApplication, gs.SettingsSection, FolderKey(gs), fields[0]);
    GlobalInit(gs);

    FUZZ_CHECK(gs.UndoLimit == 10 || gs.UndoLimit == 100);
    FUZZ_CHECK(gs.PickUpKey.size() == 1);
    // The folder path never leaves the program folder: one plain name below it.
    const std::string path = LevelFolderPath(gs);
    const std::string program = JoinPath(platform.programFolder);
    FUZZ_CHECK(path.compare(0, program.size(), program) == 0);
    const std::string name = path.substr(program.size(), path.size() - program.size() - 1);
    FUZZ_CHECK(IsPlainFolderName(name));
    FUZZ_CHECK(path.back() == '/');
    const FolderList list = ListLevelFolders(gs);
    for (const std::string& folder : list.names)
        FUZZ_CHECK(IsPlainFolderName(folder) && fs::is_directory(ProgramFolder() / folder));
    if (list.selected >= 0)
        FUZZ_CHECK(list.names[static_cast<std::size_t>(list.selected)] == gs.LevelFolder);
    return 0;
}
