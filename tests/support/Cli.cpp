// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Cli.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/wait.h>

namespace kelvory::test {

// Reads the whole file as raw bytes, with no newline translation. A file that cannot be opened
// gives an empty string, because the iterator of a failed stream is already at its end.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CliResult RunCli(const std::string& arguments, const TempFolder& folder)
{
    const std::filesystem::path out = folder.Path() / "cli.out";
    const std::filesystem::path err = folder.Path() / "cli.err";
    // The program path and both capture files are quoted for the shell, but arguments go in as
    // they are. Standard output and standard error are written to files in the folder, replacing
    // what an earlier run left there.
    const std::string command =
        std::string("\"") + KELVORY_CLI + "\" " + arguments + " >\"" + out.string() + "\" 2>\"" + err.string() + "\"";
    const int raw = std::system(command.c_str());
    CliResult result;
    // std::system gives a wait status. Only a normal exit yields its exit code; any other outcome,
    // such as death by a signal, yields -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The files are read only after the command has finished, so they hold everything it printed.
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    return result;
}

std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + path.string() + "\"";
}

} // namespace kelvory::test
