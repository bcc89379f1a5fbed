// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The questions-and-answers dialog: the question and the answer of the
// password gate being painted, edited through GateText.
#pragma once

#include <QDialog>

#include "shell/GameStateFwd.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvory {

class frmQandA : public QDialog {
    Q_OBJECT

public:
    explicit frmQandA(GameState& gs, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtQuestion = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtAnswer = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void Okay();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GameState& gs_;
};

} // namespace kelvory
