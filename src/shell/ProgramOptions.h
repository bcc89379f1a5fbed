// The command line of the game: where the program folder is, --help and
// --version. Parsed before the application object exists, so that --help
// works without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvory {

struct ProgramOptions {
    enum class Action { Run, Help, Version, Error } action = Action::Run;
    // From --program-folder or KELVORY_HOME; empty: the program's own folder.
    QString programFolder;
    // What to print for Help, Version and Error.
    QString message;
};

// arguments include the program name first, as QCoreApplication::arguments.
// homeVariable is the value of KELVORY_HOME (empty when not set).
ProgramOptions ParseProgramOptions(const QStringList& arguments, const QString& homeVariable);

// The folder the levels and sounds are looked up in: the chosen one, or the
// folder of the running program.
QString ProgramFolderFor(const ProgramOptions& options, const QString& applicationDir);

} // namespace kelvory
