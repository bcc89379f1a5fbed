// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/Platform.h"
#include "ui/KeysPage.h"

namespace kelvory {

frmOptions::frmOptions(const PlayerOptions& options, QWidget* parent, const KeyBindings& keys) : QDialog(parent)
{
    setObjectName("frmOptions");
    setWindowTitle("Kelvory Options");
    setModal(true);

    chkSound = new QCheckBox("Play sounds", this);
    chkSound->setChecked(options.sound);
    cbxFalling = new QComboBox(this);
    cbxFalling->addItem("Normal");
    cbxFalling->addItem("Fast");
    cbxFalling->addItem("Instant");
    cbxFalling->setCurrentIndex(static_cast<int>(options.falling));
    spnCellSize = new QSpinBox(this);
    spnCellSize->setRange(MinCellSize, MaxCellSize);
    spnCellSize->setSingleStep(4);
    spnCellSize->setSuffix(" pixels per cell");
    spnCellSize->setValue(options.cellSize);
    spnCellSize->setToolTip("Ctrl+plus, Ctrl+minus and Ctrl+0 change it in the game window too");

    auto* general = new QWidget(this);
    auto* generalColumn = new QVBoxLayout(general);
    auto* form = new QFormLayout;
    generalColumn->addLayout(form);
    generalColumn->addStretch();
    form->addRow("Sound:", chkSound);
    form->addRow("Falling speed:", cbxFalling);
    form->addRow("Board size:", spnCellSize);
    Keys = new KeysPage(keys, this);
    tabPages = new QTabWidget(this);
    tabPages->addTab(general, tr("General"));
    tabPages->addTab(Keys, tr("Keys"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabPages);
    column->addWidget(buttons);
}

PlayerOptions frmOptions::Options() const
{
    PlayerOptions options;
    options.sound = chkSound->isChecked();
    options.falling = static_cast<FallingSpeed>(cbxFalling->currentIndex());
    options.cellSize = spnCellSize->value();
    return options;
}

bool frmOptions::Edit(GameState& gs, QWidget* parent)
{
    frmOptions dialog(ReadPlayerOptions(gs), parent, KeyBindings::Read(gs));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Keys->Bindings().Write(gs);
    const PlayerOptions options = dialog.Options();
    WritePlayerOptions(gs, options);
    if (gs.platform)
        gs.platform->UsePlayerOptions(options);
    return true;
}

} // namespace kelvory
