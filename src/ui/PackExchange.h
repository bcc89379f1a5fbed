// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Level packs and level texts in the windows: importing a pack (chosen in a
// file dialog, given on the command line or dropped on the game), exporting
// the current level folder, and a level's text on the clipboard.
#pragma once

#include <QString>
#include <string>

#include "board/LevelFileFormat.h"
#include "shell/GameStateFwd.h"

class QMimeData;
class QWidget;

namespace kelvory {

// A file dialog for a pack to import; empty when cancelled.
QString ChoosePackToImport(QWidget* parent);

// Reads the pack at path and imports it into the program folder as a new
// level folder; with ask, the player is asked first. A refused pack is
// reported in a message box. The new folder's name, empty when nothing was
// imported.
std::string ImportPack(GameState& gs, QWidget* parent, const QString& path, bool ask);

// Writes the current level folder as a pack where the player chooses (a
// file dialog); false when cancelled or refused (with a message box).
bool ExportLevelFolderAsPack(GameState& gs, QWidget* parent);

class frmIntro;
// The game given a pack on its command line: asks, imports it, and shows
// the new folder's levels in the level-load dialog; the level chosen there
// opens in the game.
void OpenPackFromCommandLine(GameState& gs, frmIntro& intro, const QString& path);

// The first local file of dropped data whose name ends in ".kelvory";
// empty when there is none.
QString DroppedPack(const QMimeData* data);

// The level as the readable text kelvory-cli dump prints, on the clipboard.
void CopyLevelText(const LevelFileContent& level, const std::string& fileName);
// The clipboard's text as a level, checked as kelvory-cli pack checks it;
// false with problem ("line N: ...") when it is none.
bool PasteLevelText(LevelFileContent& level, std::string& problem);

} // namespace kelvory
