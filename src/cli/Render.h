// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli render: pictures need the game's painter, which lives with Qt;
// this tool stays std-only and hands the command to kelvory-render.
#pragma once

#include <filesystem>
#include <vector>

namespace kelvory::cli {

// The places kelvory-render is looked for, in order, for a kelvory-cli in
// folder: beside it (a build), then in the install's libexec.
std::vector<std::filesystem::path> RenderToolPlaces(const std::filesystem::path& folder);

// kelvory-cli render FILE [options]: argv[1] is "render". Returns only when
// the tool cannot be started.
int RunRender(int argc, char** argv);

} // namespace kelvory::cli
