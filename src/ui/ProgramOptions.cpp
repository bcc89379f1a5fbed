// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace kelvory {

ProgramOptions ParseProgramOptions(const QStringList& arguments, const QString& homeVariable)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Kelvory: free the network of copies of Windows.");
    const QCommandLineOption helpOption({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption versionOption({"v", "version"}, "Show the version and exit.");
    const QCommandLineOption folderOption(
        "program-folder",
        "Keep the level folders, saved games and recordings in DIR and look for the sounds there, "
        "instead of the program's own folder (a build) or $XDG_DATA_HOME/kelvory (an installed "
        "copy). The environment variable KELVORY_HOME does the same; this option wins.",
        "DIR");
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(folderOption);
    parser.addPositionalArgument("PACK", "A level pack (.kelvory) to import: the game asks first, then shows its levels.",
                                 "[PACK]");

    ProgramOptions options;
    const QString program = arguments.isEmpty() ? QString("kelvory") : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        options.action = ProgramOptions::Action::Error;
        options.message = program + ": " + parser.errorText() + "\nTry '" + program + " --help'.\n";
        return options;
    }
    if (parser.isSet(helpOption)) {
        options.action = ProgramOptions::Action::Help;
        // The parser names the running executable only once an application
        // object exists; the usage line names the program we were called as.
        QString help = parser.helpText();
        const qsizetype firstBreak = help.indexOf('\n');
        help.replace(0, firstBreak, "Usage: " + program + " [options] [PACK]");
        options.message = help;
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.action = ProgramOptions::Action::Version;
        options.message = QString("Kelvory %1\n").arg(KELVORY_VERSION);
        return options;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.size() == 1 && positional.first().endsWith(".kelvory", Qt::CaseInsensitive))
        options.packFile = QFileInfo(positional.takeFirst()).absoluteFilePath();
    if (!positional.isEmpty()) {
        options.action = ProgramOptions::Action::Error;
        options.message = program + ": unexpected argument '" + positional.first() + "'\nTry '" + program +
                          " --help'.\n";
        return options;
    }

    QString folder;
    QString source;
    if (parser.isSet(folderOption)) {
        folder = parser.value(folderOption);
        source = "--program-folder";
    } else if (!homeVariable.isEmpty()) {
        folder = homeVariable;
        source = "KELVORY_HOME";
    }
    if (!source.isEmpty()) {
        const QFileInfo info(folder);
        if (folder.isEmpty() || !info.isDir()) {
            options.action = ProgramOptions::Action::Error;
            options.message = program + ": " + source + ": no such folder: " + folder + "\n";
            return options;
        }
        options.programFolder = QDir::cleanPath(info.absoluteFilePath());
    }
    return options;
}

} // namespace kelvory
