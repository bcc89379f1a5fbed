// The game: the intro window first; it opens the game and the editor.
#include <QApplication>
#include <QDir>

#include <cstdio>

#include "shell/GameState.h"
#include "shell/ProgramOptions.h"
#include "shell/QtPlatform.h"
#include "shell/QtSettingsStore.h"
#include "shell/Startup.h"
#include "shell/frmIntro.h"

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
        // Help and version text go to standard output with exit code 0, and an error message goes
        // to standard error with code 2; no window opens in any of these cases.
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

    // The program folder comes from the options and the executable's folder, and it reaches the
    // platform with native separators.
    const QString folder = kelvory::ProgramFolderFor(options, QApplication::applicationDirPath());
    kelvory::QtSettingsStore settings;
    kelvory::QtPlatform platform(QDir::toNativeSeparators(folder).toStdString());
    kelvory::GameState gs;
    // settings and platform are locals of main, so they outlast the intro window and the event
    // loop that use them through gs.
    gs.platform = &platform;
    gs.settings = &settings;

    // IntroLoad fills in the section name and line ending in gs before the intro window is built.
    kelvory::IntroLoad(gs);
    kelvory::frmIntro intro(gs);
    intro.show();
    return QApplication::exec();
}
