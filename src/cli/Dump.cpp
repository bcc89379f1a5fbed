// kelvory-cli dump FILE: a level file or saved game as readable text.
#include <filesystem>
#include <iostream>

#include "board/LevelFileFormat.h"
#include "board/SafeFile.h"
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
    switch (ReadRegularFile(path, bytes)) {
    case FileRead::Ok:
        break;
    case FileRead::TooLarge:
        std::cerr << "kelvory-cli: " << path << " is larger than 1 MiB, too large to be a level file\n";
        return 1;
    case FileRead::NotAFile:
        std::cerr << "kelvory-cli: " << path << ": cannot be read: not a regular file\n";
        return 1;
    case FileRead::Unreadable:
        std::cerr << "kelvory-cli: " << path << ": cannot be read\n";
        return 1;
    }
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
