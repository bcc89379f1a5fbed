// kelvory-cli dump FILE: a level file or saved game as readable text.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "board/LevelFileFormat.h"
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
    std::error_code error;
    // A level file is a few kilobytes; a huge file is not one.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        std::cerr << "kelvory-cli: " << path << ": cannot be read\n";
        return 1;
    }
    if (size > (1u << 20)) {
        std::cerr << "kelvory-cli: " << path << " is too large to be a level file\n";
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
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
