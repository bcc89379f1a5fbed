// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the game: where the program folder is, a level pack
// to import, --help and --version. Parsed before the application object exists, so that --help
// works without a display.
#pragma once

#include <QString>
#include <QStringList>


namespace kelvory {

struct ProgramOptions {
    enum class Action { Run, Help, Version, Error } action = Action::Run;
    // From --program-folder or KELVORY_HOME, as the file system's bytes (a
    // name need not be valid UTF-8); empty: none chosen (the program's own
    // folder, or the player's folder of an installed copy).
    std::string programFolder;
    // A level pack (a name ending in ".kelvory") to import after asking:
    // what a file manager hands over when one is opened.
    QString packFile;
    // What to print for Help, Version and Error.
    QString message;
};

// main's arguments, the program name first, as the bytes it was given.
// homeVariable is the value of KELVORY_HOME (null or empty when not set).
ProgramOptions ParseProgramOptions(int argc, const char* const* argv, const char* homeVariable);
// The same from texts, as the file system names them.
ProgramOptions ParseProgramOptions(const QStringList& arguments, const QString& homeVariable);

} // namespace kelvory
