// kelvory-cli pack TEXT OUT: the level file of a text that dump printed.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "board/LevelFileFormat.h"
#include "board/SafeFile.h"
#include "cli/DumpPack.h"
#include "cli/LevelText.h"

namespace kelvory::cli {

int RunPack(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kelvory-cli pack TEXT OUT   (TEXT - reads standard input)\n";
        return 2;
    }
    const std::string source = argv[2];
    const std::string target = argv[3];
    std::string text;
    if (source == "-") {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        text = buffer.str();
    } else {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << "kelvory-cli: " << source << ": cannot be read\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    LevelFileContent content;
    std::string problem;
    if (!LevelFromText(text, content, problem)) {
        std::cerr << "kelvory-cli: " << source << ": " << problem << "\n";
        return 1;
    }
    std::string bytes;
    if (!SerializeLevelFile(content, bytes, problem)) {
        std::cerr << "kelvory-cli: " << source << ": " << problem << "\n";
        return 1;
    }
    if (!ReplaceFileSafely(target, bytes)) {
        std::cerr << "kelvory-cli: " << target << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace kelvory::cli
