// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Render.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace kelvory::cli {

namespace fs = std::filesystem;

std::vector<fs::path> RenderToolPlaces(const fs::path& folder)
{
    // The package keeps the game in games and the tools in bin: both lie
    // beside libexec.
    return {folder / "kelvory-render", folder.parent_path() / "libexec" / "kelvory" / "kelvory-render"};
}

int RunRender(int argc, char** argv)
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        std::cerr << "kelvory-cli render: cannot tell where kelvory-cli is: " << error.message() << "\n";
        return 1;
    }
    const std::vector<fs::path> places = RenderToolPlaces(self.parent_path());
    for (const fs::path& tool : places) {
        if (access(tool.c_str(), X_OK) != 0)
            continue;
        // The tool gets the command's own arguments, after its name.
        std::vector<char*> arguments;
        std::string name = tool.string();
        arguments.push_back(name.data());
        for (int i = 2; i < argc; ++i)
            arguments.push_back(argv[i]);
        arguments.push_back(nullptr);
        execv(name.c_str(), arguments.data());
        std::cerr << "kelvory-cli render: cannot start " << name << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    std::cerr << "kelvory-cli render: the picture tool kelvory-render is not installed (looked for "
              << places[0].string() << " and " << places[1].string() << ")\n";
    return 1;
}

} // namespace kelvory::cli
