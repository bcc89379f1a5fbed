// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the intro window first; it opens the game and the editor.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "shell/GameState.h"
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
    // no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const kelvory::ProgramOptions options =
        kelvory::ParseProgramOptions(arguments, qEnvironmentVariable("KELVORY_HOME"));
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
    const kelvory::ProgramFolderChoice choice = kelvory::ChooseProgramFolder(
        QDir::toNativeSeparators(options.programFolder).toStdString(),
        QDir::toNativeSeparators(QApplication::applicationDirPath()).toStdString(), KELVORY_SHIPPED_DATA_RELATIVE,
        kelvory::DataHomeFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    if (!choice.error.empty()) {
        QMessageBox::critical(nullptr, "Kelvory", QString::fromStdString(choice.error));
        return 1;
    }
    if (!choice.shippedFolder.empty()) {
        const kelvory::OfferReport report = kelvory::OfferShippedLevels(choice.shippedFolder, choice.programFolder);
        if (!report.error.empty()) {
            QMessageBox::critical(nullptr, "Kelvory", QString::fromStdString(report.error));
            // Without a folder of his own there is nowhere to play from;
            // with one, the levels that did arrive can still be played.
            if (!QFileInfo(QString::fromStdString(choice.programFolder)).isDir())
                return 1;
        }
    }

    kelvory::QtSettingsStore settings;
    kelvory::QtPlatform platform(choice.programFolder, choice.shippedFolder);
    kelvory::GameState gs;
    gs.platform = &platform;
    gs.settings = &settings;
    // The best results and the pars live beside the settings, in the
    // player's own files.
    const QString settingsFolder =
        QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", "Kelvory").fileName())
            .absolutePath();
    gs.BestResultsFile = QDir::toNativeSeparators(settingsFolder + "/BestResults.txt").toStdString();
    gs.ParFile = QDir::toNativeSeparators(settingsFolder + "/Par.txt").toStdString();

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
