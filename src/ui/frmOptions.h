// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's options: sound, falling speed and board size, and on a page
// of their own the keys of the game's commands.
#pragma once

#include <QDialog>

#include "shell/GameStateFwd.h"
#include "shell/KeyBindings.h"
#include "shell/PlayerOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;

namespace kelvory {

class frmOptions : public QDialog {
    Q_OBJECT

public:
    // largestCell: the largest board size the screen holds; a larger choice
    // is said to be drawn at that size.
    frmOptions(const PlayerOptions& options, QWidget* parent = nullptr, const KeyBindings& keys = KeyBindings(),
               int largestCell = MaxCellSize);

    PlayerOptions Options() const;

    // Shows the dialog on the stored options, with the limit of parent's
    // screen; on OK stores them and hands them to the platform at once. True
    // when the player chose OK.
    static bool Edit(GameState& gs, QWidget* parent);

    QCheckBox* chkSound = nullptr;
    QComboBox* cbxFalling = nullptr;
    QComboBox* cbxLanguage = nullptr;
    QSpinBox* spnCellSize = nullptr;
    QTabWidget* tabPages = nullptr;
    class KeysPage* Keys = nullptr;
    QLabel* lblScreenLimit = nullptr;
};

} // namespace kelvory
