// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/Platform.h"
#include "ui/frmGame.h"

namespace kelvory {

frmOptions::frmOptions(const PlayerOptions& options, QWidget* parent, int largestCell) : QDialog(parent)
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

    // A size the screen cannot hold is not given quietly.
    lblScreenLimit = new QLabel(this);
    lblScreenLimit->setObjectName("lblScreenLimit");
    lblScreenLimit->setStyleSheet("color: rgb(96,96,96); font-style: italic;");
    lblScreenLimit->setText(tr("This screen holds up to %1 pixels per cell.").arg(largestCell));
    const auto showLimit = [this, largestCell](int cell) { lblScreenLimit->setVisible(cell > largestCell); };
    connect(spnCellSize, &QSpinBox::valueChanged, this, showLimit);
    showLimit(spnCellSize->value());

    auto* form = new QFormLayout;
    form->addRow("Sound:", chkSound);
    form->addRow("Falling speed:", cbxFalling);
    form->addRow("Board size:", spnCellSize);
    form->addRow(QString(), lblScreenLimit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    // The platform's dialog margins all round, and room above the buttons.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    column->setContentsMargins(margin * 2, margin * 2, margin * 2, margin * 2);
    column->addLayout(form);
    column->addSpacing(margin);
    column->addStretch();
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
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    frmOptions dialog(ReadPlayerOptions(gs), parent, LargestCellOn(screen));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const PlayerOptions options = dialog.Options();
    WritePlayerOptions(gs, options);
    if (gs.platform)
        gs.platform->UsePlayerOptions(options);
    return true;
}

} // namespace kelvory
