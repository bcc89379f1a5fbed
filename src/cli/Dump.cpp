// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli dump FILE: a level file or saved game as readable text.
#include <filesystem>
#include <iostream>

#include "board/LevelFileFormat.h"
#include "shell/SafeFile.h"
#include "cli/DumpPack.h"
#include "cli/LevelText.h"

namespace kelvory::cli {

int RunDump(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvory-cli dump FILE\n";
        return 2;
    }
    const std::string path = argv[2];
    std::string bytes;
    if (!ReadWentWell(ReadRegularFile(path, bytes), path, "a level file"))
        return 1;
    LevelFileContent content;
    std::string problem;
    if (!ParseLevelFile(bytes, content, problem)) {
        std::cerr << "kelvory-cli: " << path << " " << problem << "\n";
        return 1;
    }
    std::cout << LevelToText(content, std::filesystem::path(path).filename().string());
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace kelvory::cli
