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
    // From --program-folder or KELVORY_HOME; empty: none chosen (the
    // program's own folder, or the player's folder of an installed copy).
    QString programFolder;
    // A level pack (a name ending in ".kelvory") to import after asking:
    // what a file manager hands over when one is opened.
    QString packFile;
    // What to print for Help, Version and Error.
    QString message;
};

// arguments include the program name first, as QCoreApplication::arguments.
// homeVariable is the value of KELVORY_HOME (empty when not set).
ProgramOptions ParseProgramOptions(const QStringList& arguments, const QString& homeVariable);

} // namespace kelvory
