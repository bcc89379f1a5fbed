// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli pack TEXT OUT: the level file of a text that dump printed.
#include <iostream>

#include "board/LevelFileFormat.h"
#include "shell/SafeFile.h"
#include "cli/DumpPack.h"
#include "cli/LevelText.h"

namespace kelvory::cli {

namespace {
// A level's text is a few times its file, whose size is limited alike.
constexpr std::uintmax_t MaxTextBytes = MaxFileBytes;
} // namespace

int RunPack(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kelvory-cli pack TEXT OUT   (TEXT - reads standard input)\n";
        return 2;
    }
    const std::string source = argv[2];
    const std::string target = argv[3];
    // The text of a level is a few kilobytes; an endless input must not
    // grow until the memory runs out.
    std::string text;
    const FileRead read = source == "-" ? ReadStreamBytes(std::cin, text, MaxTextBytes)
                                        : ReadRegularFile(source, text, MaxTextBytes);
    if (!ReadWentWell(read, source, "a level's text"))
        return 1;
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
    const FileWrite written = ReplaceFileSafely(target, bytes);
    if (written == FileWrite::FolderNotFlushed) {
        std::cerr << "kelvory-cli: " << target << ": written, but its folder could not be flushed to the disk\n";
        return 1;
    }
    if (written != FileWrite::Ok) {
        std::cerr << "kelvory-cli: " << target << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace kelvory::cli
