// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramOptions.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kelvory {

namespace {

// The value the parser found for the folder option, as the bytes it was
// given: the parser's text of a name that is not valid UTF-8 names no folder.
std::string RawFolderValue(const std::vector<std::string>& arguments)
{
    // Reads the option the same two ways the parser does, "--program-folder DIR" and
    // "--program-folder=DIR". The last one wins, scanning stops at "--", and argument 0, the
    // program, is skipped.
    const std::string option = "--program-folder";
    std::string value;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--")
            break;
        // The separate form is read only when a next argument exists; i moves past the value, so
        // the value is never read as an option.
        if (arguments[i] == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i].rfind(option + "=", 0) == 0)
            value = arguments[i].substr(option.size() + 1);
    }
    return value;
}

ProgramOptions Parse(const std::vector<std::string>& rawArguments, const std::string& homeVariable)
{
    QStringList arguments;
    // decodeName turns each argument's bytes into text using the file-system encoding.
    for (const std::string& argument : rawArguments)
        arguments << QFile::decodeName(QByteArray::fromStdString(argument));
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
    // Only the last part of the program path is used: "/usr/bin/kelvory" gives "kelvory";
    // "kelvory" is used when there are no arguments.
    const QString program = arguments.isEmpty() ? QString("kelvory") : QFileInfo(arguments.first()).fileName();
    // parse, unlike process, neither prints nor exits, and needs no application object; unknown
    // options and missing values become an Error carrying the parser's text.
    if (!parser.parse(arguments)) {
        options.action = ProgramOptions::Action::Error;
        options.message = program + ": " + parser.errorText() + "\nTry '" + program + " --help'.\n";
        return options;
    }
    // Help is checked first, then version, then arguments and folder, so --help works even next to
    // a bad folder.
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
    // Only a lone argument ending in ".kelvory" is taken, made absolute against the current
    // folder. With "a.kelvory b" the list has two entries, so nothing is taken and the error names
    // "a.kelvory".
    if (positional.size() == 1 && positional.first().endsWith(".kelvory", Qt::CaseInsensitive))
        options.packFile = QFileInfo(positional.takeFirst()).absoluteFilePath();
    if (!positional.isEmpty()) {
        options.action = ProgramOptions::Action::Error;
        options.message = program + ": unexpected argument '" + positional.first() + "'\nTry '" + program +
                          " --help'.\n";
        return options;
    }

    std::string folder;
    QString source;
    // The option wins over the environment variable, and its raw bytes are read again, not the
    // parser's decoded text.
    if (parser.isSet(folderOption)) {
        folder = RawFolderValue(rawArguments);
        source = "--program-folder";
    } else if (!homeVariable.empty()) {
        folder = homeVariable;
        source = "KELVORY_HOME";
    }
    if (!source.isEmpty()) {
        namespace fs = std::filesystem;
        std::error_code error;
        // An empty value, as in "--program-folder=", is refused like a path that is not a folder;
        // with an error_code, is_directory reports failure without throwing.
        if (folder.empty() || !fs::is_directory(folder, error)) {
            options.action = ProgramOptions::Action::Error;
            options.message = program + ": " + source + ": no such folder: " +
                              QFile::decodeName(QByteArray::fromStdString(folder)) + "\n";
            return options;
        }
        // Absolute and clean, as the bytes were given: "." and ".." steps
        // and doubled separators go, links stay.
        std::string clean = fs::absolute(fs::path(folder), error).lexically_normal().string();
        // Trailing separators that normalising keeps are removed, but a bare "/" stays.
        while (clean.size() > 1 && clean.back() == '/')
            clean.pop_back();
        options.programFolder = clean;
    }
    return options;
}

} // namespace

// Each text goes back to file-system bytes, so both overloads share one parser.
ProgramOptions ParseProgramOptions(const QStringList& arguments, const QString& homeVariable)
{
    std::vector<std::string> raw;
    for (const QString& argument : arguments)
        raw.push_back(QFile::encodeName(argument).toStdString());
    return Parse(raw, QFile::encodeName(homeVariable).toStdString());
}

ProgramOptions ParseProgramOptions(int argc, const char* const* argv, const char* homeVariable)
{
    // A null homeVariable counts as not set; each argv entry is copied into a string.
    return Parse(std::vector<std::string>(argv, argv + argc), homeVariable ? homeVariable : "");
}

} // namespace kelvory
