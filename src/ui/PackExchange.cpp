// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PackExchange.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include "board/LevelPack.h"
#include "cli/LevelText.h"
#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "ui/frmIntro.h"
#include "ui/frmLevelLoad.h"

namespace kelvory {

namespace {

    QString Local(const std::string& text)
    {
        // Texts from the core, such as problems, folder names and authors, are converted from the
        // local 8-bit encoding.
        return QString::fromLocal8Bit(text.c_str());
    }

    std::string ProgramFolderOf(GameState& gs)
    {
        // With no platform, the current folder "." is the program folder.
        return gs.platform ? gs.platform->ProgramFolder() : std::string(".");
    }

} // namespace

QString ChoosePackToImport(QWidget* parent)
{
    // Opens in the home folder, filtered to .kelvory files; an empty string when cancelled.
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("PackExchange", "Import Level Pack"),
        QDir::homePath(), QCoreApplication::translate("PackExchange", "Kelvory level packs (*.kelvory)"));
}

std::string ImportPack(GameState& gs, QWidget* parent, const QString& path, bool ask)
{
    // Messages show only the file name, not the full path.
    const QString name = QFileInfo(path).fileName();
    LevelPack pack;
    std::string problem;
    // encodeName turns the path into file-system bytes, so names that are not UTF-8 still reach
    // the reader. The problem text has to complete the sentence "it %2.".
    if (!ReadLevelPackFile(QFile::encodeName(path).toStdString(), pack, problem)) {
        QMessageBox::warning(parent, QCoreApplication::translate("PackExchange", "Import Level Pack"),
            QCoreApplication::translate("PackExchange", "%1 cannot be imported: it %2.").arg(name, Local(problem)));
        return {};
    }
    if (ask) {
        // %n takes LevelCount() and picks the plural form in a translation; arg then fills %1 with
        // the folder and %2 with the file name.
        const QString question = QCoreApplication::translate(
            "PackExchange", "Import the level folder \"%1\" with %n level(s) from %2?", nullptr, pack.LevelCount())
                                     .arg(Local(pack.folder), name);
        // The author line is added only when the pack names an author.
        const QString origin = pack.writtenBy.empty()
            ? QString()
            : "\n" + QCoreApplication::translate("PackExchange", "Written by %1.").arg(Local(pack.writtenBy));
        // Any answer but Yes, closing the box included, cancels with an empty result.
        if (QMessageBox::question(
                parent, QCoreApplication::translate("PackExchange", "Import Level Pack"), question + origin)
            != QMessageBox::Yes)
            return {};
    }
    // The result holds either a problem or the name of the new folder.
    const PackImport imported = ImportLevelPack(pack, ProgramFolderOf(gs), false);
    if (!imported.problem.empty()) {
        QMessageBox::warning(parent, QCoreApplication::translate("PackExchange", "Import Level Pack"),
            QCoreApplication::translate("PackExchange", "%1 was not imported: %2.").arg(name, Local(imported.problem)));
        return {};
    }
    return imported.folder;
}

bool ExportLevelFolderAsPack(GameState& gs, QWidget* parent)
{
    // The suggested file is the trimmed name of the current folder plus the pack extension, in the
    // home folder.
    const QString folder = Local(Trim(gs.LevelFolder));
    const QString path
        = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("PackExchange", "Export Level Folder"),
            QDir::home().filePath(folder + PackExtension),
            QCoreApplication::translate("PackExchange", "Kelvory level packs (*.kelvory)"));
    // An empty path means the dialog was cancelled; nothing is shown.
    if (path.isEmpty())
        return false;
    std::string problem;
    // A failure is reported with the problem text; success shows nothing.
    if (!ExportLevelFolder(LevelFolderPath(gs), QFile::encodeName(path).toStdString(), problem)) {
        QMessageBox::warning(parent, QCoreApplication::translate("PackExchange", "Export Level Folder"),
            QCoreApplication::translate("PackExchange", "The level folder was not exported: %1.").arg(Local(problem)));
        return false;
    }
    return true;
}

void OpenPackFromCommandLine(GameState& gs, frmIntro& intro, const QString& path)
{
    // The game's own folder setting and skill names, as Play Game has them.
    PrepareRunMode(gs, RunModeGame);
    const std::string folder = ImportPack(gs, &intro, path, true);
    if (folder.empty())
        return;
    // The new folder becomes the current one and is saved to the settings before the level dialog
    // opens.
    gs.LevelFolder = folder;
    SaveLevelFolder(gs);
    gs.LevelNumber = 0;
    // Cancelling the dialog leaves the pack imported and selected, but starts no game.
    const std::string chosen = frmLevelLoad::Choose(gs, &intro);
    if (chosen.empty())
        return;
    // Play Game resumes at the last level played: the chosen one.
    WriteSetting(gs, gs.SettingsSection, "LastCompleted", std::to_string(LevelNumberOfFileName(chosen)));
    intro.PlayGame();
}

QString DroppedPack(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    // The first match wins; URLs that are not local, and other extensions, are skipped; ".KELVORY"
    // also counts, since the test ignores case.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(PackExtension, Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

void CopyLevelText(const LevelFileContent& level, const std::string& fileName)
{
    // The text goes to the clipboard as UTF-8, matching what PasteLevelText hands to the parser.
    QApplication::clipboard()->setText(QString::fromUtf8(cli::LevelToText(level, fileName)));
}

bool PasteLevelText(LevelFileContent& level, std::string& problem)
{
    const QString text = QApplication::clipboard()->text();
    // Whitespace-only text gets its own problem message, and level is left untouched on this path.
    if (text.trimmed().isEmpty()) {
        problem = "the clipboard holds no text";
        return false;
    }
    // The parser fills level, or problem when the text is not a level.
    return cli::LevelFromText(text.toUtf8().toStdString(), level, problem);
}

} // namespace kelvory
