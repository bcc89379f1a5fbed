// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built kelvory-cli and keeps what it printed.
#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace kelvory::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// arguments are passed to the shell as they are (quote paths with Quoted).
CliResult RunCli(const std::string& arguments, const TempFolder& folder);
std::string Quoted(const std::filesystem::path& path);
std::string ReadBytes(const std::filesystem::path& path);

} // namespace kelvory::test
