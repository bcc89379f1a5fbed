// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulations window shown, modally, when a level is won.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvory {

class frmMessage : public QDialog {
    Q_OBJECT

public:
    explicit frmMessage(QWidget* parent = nullptr);

    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    // Beside the board, as the game's other boxes.
    void showEvent(QShowEvent* event) override;
};

} // namespace kelvory
