// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden settings dialog: stores one of the optional settings by name
// and value. Only a double-click in the help window opens it.
#pragma once

#include <QDialog>

#include "shell/GameStateFwd.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvory {

class frmKeyValue : public QDialog {
    Q_OBJECT

public:
    explicit frmKeyValue(GameState& gs, QWidget* parent = nullptr);

    QLabel* lblKey = nullptr;
    QLabel* lblValue = nullptr;
    QLineEdit* txtKey = nullptr;
    QLineEdit* txtValue = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Okay: stores and closes, or says the name is unknown and stays open.
    void Okay();

private:
    GameState& gs_;
};

} // namespace kelvory
