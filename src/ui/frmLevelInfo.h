// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level-information dialog: title, author, hint, skill, level number,
// level folder and (when enabled) the lock of the level being edited.
#pragma once

#include <QDialog>

#include "editor/LevelInfo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace kelvory {

class frmLevelInfo : public QDialog {
    Q_OBJECT

public:
    explicit frmLevelInfo(GameState& gs, QWidget* parent = nullptr);

    QLineEdit* txtTitle = nullptr;
    QLineEdit* txtAuthor = nullptr;
    QPlainTextEdit* txtHint = nullptr;
    QCheckBox* chkLock = nullptr;
    QLabel* lblLevel = nullptr;
    QScrollBar* spnLevel = nullptr;
    QComboBox* cbxSkill = nullptr;
    QComboBox* cbxlevfolders = nullptr;
    QPushButton* cmdOkay = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void Okay();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    GameState& gs_;
    LevelInfoForm form_;
    bool filling_ = false;
};

} // namespace kelvory
