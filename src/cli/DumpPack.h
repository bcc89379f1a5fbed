// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <string>

#include "shell/SafeFile.h"

namespace kelvory::cli {

// True when the read went well; otherwise says why on standard error. what
// names the thing the file was to hold ("a level file", "a level's text").
inline bool ReadWentWell(FileRead read, const std::string& name, const char* what)
{
    switch (read) {
    case FileRead::Ok:
        return true;
    case FileRead::TooLarge:
        std::cerr << "kelvory-cli: " << name << " is larger than 1 MiB, too large to be " << what << "\n";
        break;
    case FileRead::NotAFile:
        std::cerr << "kelvory-cli: " << name << ": cannot be read: not a regular file\n";
        break;
    case FileRead::Unreadable:
        std::cerr << "kelvory-cli: " << name << ": cannot be read\n";
        break;
    }
    return false;
}

// kelvory-cli dump FILE: argv[1] is "dump".
int RunDump(int argc, char** argv);
// kelvory-cli pack TEXT OUT: argv[1] is "pack".
int RunPack(int argc, char** argv);

} // namespace kelvory::cli
