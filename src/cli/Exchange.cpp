// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Exchange.h"

#include <iostream>
#include <string>

#include "board/LevelPack.h"

namespace kelvory::cli {

// Exit code 2 means wrong usage, 1 means ExportLevelFolder reported a problem, and 0 means
// success; the problem text is printed as ExportLevelFolder gives it.
int RunExport(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kelvory-cli export FOLDER PACK\n";
        return 2;
    }
    std::string problem;
    if (!ExportLevelFolder(argv[2], argv[3], problem)) {
        std::cerr << "kelvory-cli: " << problem << "\n";
        return 1;
    }
    return 0;
}

int RunImport(int argc, char** argv)
{
    // --replace is recognised only as the fifth argument; five arguments with anything else there,
    // or any count other than four or five, give the usage error.
    const bool replace = argc == 5 && std::string(argv[4]) == "--replace";
    if (argc != 4 && !replace) {
        std::cerr << "usage: kelvory-cli import PACK PROGRAM_FOLDER [--replace]\n";
        return 2;
    }
    const std::string packPath = argv[2];
    LevelPack pack;
    std::string problem;
    if (!ReadLevelPackFile(packPath, pack, problem)) {
        std::cerr << "kelvory-cli: " << packPath << " " << problem << "\n";
        return 1;
    }
    // argv[3] is used as the program folder; an empty problem in the result is what marks the
    // import as done.
    const PackImport imported = ImportLevelPack(pack, argv[3], replace);
    if (!imported.problem.empty()) {
        std::cerr << "kelvory-cli: " << packPath << " was not imported: " << imported.problem << "\n";
        return 1;
    }
    // The count comes from the pack as it was read, and imported.folder names where its levels
    // went.
    std::cout << "imported " << pack.LevelCount() << " level(s) into " << imported.folder << "\n";
    return 0;
}

} // namespace kelvory::cli
