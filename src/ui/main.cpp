// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the intro window first; it opens the game and the editor.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "shell/GameState.h"
#include "board/BestResults.h"
#include "board/ProgramFolder.h"
#include "ui/ProgramOptions.h"
#include "ui/QtPlatform.h"
#include "ui/QtSettingsStore.h"
#include "shell/Startup.h"
#include "ui/GameIcon.h"
#include "ui/PackExchange.h"
#include "ui/Language.h"
#include "shell/PlayerOptions.h"
#include "ui/frmIntro.h"

int main(int argc, char** argv)
{
    // Read before the application object exists: --help and --version need
    // no display. Paths stay the file system's bytes from here on: a name
    // that is not valid UTF-8 still names its folder.
    const kelvory::ProgramOptions options = kelvory::ParseProgramOptions(argc, argv, std::getenv("KELVORY_HOME"));
    switch (options.action) {
    case kelvory::ProgramOptions::Action::Help:
    case kelvory::ProgramOptions::Action::Version:
        std::fputs(options.message.toLocal8Bit().constData(), stdout);
        return 0;
    case kelvory::ProgramOptions::Action::Error:
        std::fputs(options.message.toLocal8Bit().constData(), stderr);
        return 2;
    case kelvory::ProgramOptions::Action::Run: break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvory");
    QApplication::setOrganizationName("Kelvory");
    QApplication::setApplicationVersion(KELVORY_VERSION);
    // The desktop entry an install puts in place, and the icon for every window.
    QGuiApplication::setDesktopFileName("org.kelvory.kelvory");
    QApplication::setWindowIcon(kelvory::GameIcon());

    // An installed copy keeps the player's levels and games in his data
    // home; its shipped levels are offered there before the intro shows.
    std::string programDir = kelvory::RunningProgramFolder();
    if (programDir.empty())
        programDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString();
    const std::string dataHome = kelvory::DataHomeFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const kelvory::ProgramFolderChoice choice =
        kelvory::ChooseProgramFolder(options.programFolder, programDir, KELVORY_SHIPPED_DATA_RELATIVE, dataHome);
    if (!choice.error.empty()) {
        QMessageBox::critical(nullptr, "Kelvory", QString::fromStdString(choice.error));
        return 1;
    }
    if (!choice.shippedFolder.empty()) {
        const kelvory::OfferReport report = kelvory::OfferShippedLevels(choice.shippedFolder, choice.programFolder);
        // Said once a start, on the terminal: a linked folder is the
        // player's choice, not a fault.
        for (const std::string& folder : report.linkedFolders)
            std::fprintf(stderr, "kelvory: %s/%s is a link: the shipped levels are not copied into it\n",
                         choice.programFolder.c_str(), folder.c_str());
        if (!report.error.empty()) {
            QMessageBox::critical(nullptr, "Kelvory", QString::fromStdString(report.error));
            // Without a folder of his own there is nowhere to play from;
            // with one, the levels that did arrive can still be played.
            std::error_code error;
            if (!std::filesystem::is_directory(choice.programFolder, error))
                return 1;
        }
    }

    kelvory::QtSettingsStore settings;
    kelvory::QtPlatform platform(choice.programFolder, choice.shippedFolder);
    kelvory::GameState gs;
    gs.platform = &platform;
    gs.settings = &settings;
    // The pars live beside the settings; the best results are the player's
    // data, kept in his data home, where an earlier version's file beside
    // the settings is moved once.
    const std::string settingsFolder =
        QFile::encodeName(
            QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", "Kelvory").fileName())
                .absolutePath())
            .toStdString();
    const std::string oldBestResults = settingsFolder + "/" + kelvory::BestResultsName;
    gs.BestResultsFile = oldBestResults;
    if (!dataHome.empty()) {
        const std::string bestResults =
            (std::filesystem::path(dataHome) / kelvory::UserFolderName / kelvory::BestResultsName).string();
        // Until the move succeeds the old file stays the one in use.
        if (kelvory::MoveBestResults(oldBestResults, bestResults))
            gs.BestResultsFile = bestResults;
    }
    gs.ParFile = settingsFolder + "/Par.txt";

    kelvory::IntroLoad(gs);
    // Before the first window and the first text of the core.
    kelvory::InstallLanguage(kelvory::LanguageToUse(
        QString::fromStdString(kelvory::ReadPlayerOptions(gs).language), QLocale::system().name()));
    kelvory::frmIntro intro(gs);
    intro.show();
    // A level pack the player opened (a file manager's double click).
    if (!options.packFile.isEmpty())
        QTimer::singleShot(0, &intro, [&] { kelvory::OpenPackFromCommandLine(gs, intro, options.packFile); });
    return QApplication::exec();
}
