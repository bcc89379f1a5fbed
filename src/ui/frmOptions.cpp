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
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/Platform.h"
#include "ui/KeysPage.h"
#include "ui/Language.h"
#include "ui/frmGame.h"

#include <algorithm>

namespace kelvory {

// Fills each control from the given values and builds the General and Keys tabs above OK and
// Cancel; nothing is stored here, as Options reads the controls back and Edit stores them.
frmOptions::frmOptions(const PlayerOptions& options, QWidget* parent, const KeyBindings& keys, int largestCell)
    : QDialog(parent)
{
    setObjectName("frmOptions");
    setWindowTitle(tr("Kelvory Options"));
    setModal(true);

    chkSound = new QCheckBox(tr("Play sounds"), this);
    chkSound->setChecked(options.sound);
    cbxFalling = new QComboBox(this);
    cbxFalling->addItem(tr("Normal"));
    cbxFalling->addItem(tr("Fast"));
    cbxFalling->addItem(tr("Instant"));
    // The item order must match FallingSpeed's values, since the index is cast straight to the
    // enum here and back again in Options.
    cbxFalling->setCurrentIndex(static_cast<int>(options.falling));
    spnCellSize = new QSpinBox(this);
    // The range is set before the value: with the spin box's default range a stored size above 99
    // would be clamped to 99.
    spnCellSize->setRange(MinCellSize, MaxCellSize);
    spnCellSize->setSingleStep(4);
    spnCellSize->setSuffix(tr(" pixels per cell"));
    spnCellSize->setValue(options.cellSize);
    spnCellSize->setToolTip(tr("Ctrl+plus, Ctrl+minus and Ctrl+0 change it in the game window too"));

    // A size the screen cannot hold is not given quietly.
    lblScreenLimit = new QLabel(this);
    lblScreenLimit->setObjectName("lblScreenLimit");
    lblScreenLimit->setStyleSheet("color: rgb(96,96,96); font-style: italic;");
    lblScreenLimit->setText(tr("This screen holds up to %1 pixels per cell.").arg(largestCell));
    // The note shows only while the chosen size is above largestCell; with largestCell 48, a value
    // of 52 shows it and 48 hides it.
    const auto showLimit = [this, largestCell](int cell) { lblScreenLimit->setVisible(cell > largestCell); };
    connect(spnCellSize, &QSpinBox::valueChanged, this, showLimit);
    // The value was set before the connection, so the first state is applied by hand.
    showLimit(spnCellSize->value());

    cbxLanguage = new QComboBox(this);
    cbxLanguage->setObjectName("cbxLanguage");
    cbxLanguage->addItem(tr("System language"), QString());
    for (const QString& code : AvailableLanguages())
        cbxLanguage->addItem(LanguageName(code), code);
    // When the stored code is not among the items, findData gives -1, and max turns that into item
    // 0, the system language.
    cbxLanguage->setCurrentIndex(std::max(0, cbxLanguage->findData(QString::fromStdString(options.language))));
    auto* restartNote = new QLabel(tr("A new language shows after a restart of Kelvory."), this);
    restartNote->setWordWrap(true);

    auto* general = new QWidget(this);
    auto* generalColumn = new QVBoxLayout(general);
    auto* form = new QFormLayout;
    generalColumn->addLayout(form);
    generalColumn->addStretch();
    form->addRow(tr("Sound:"), chkSound);
    form->addRow(tr("Falling speed:"), cbxFalling);
    form->addRow(tr("Board size:"), spnCellSize);
    form->addRow(QString(), lblScreenLimit);
    form->addRow(tr("Language:"), cbxLanguage);
    form->addRow(QString(), restartNote);
    Keys = new KeysPage(keys, this);
    tabPages = new QTabWidget(this);
    tabPages->addTab(general, tr("General"));
    tabPages->addTab(Keys, tr("Keys"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    // The platform's dialog margins all round, and room above the buttons.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    column->setContentsMargins(margin * 2, margin * 2, margin * 2, margin * 2);
    column->addWidget(tabPages);
    column->addSpacing(margin);
    column->addWidget(buttons);
}

// Only these four fields are taken from the controls; any other field keeps PlayerOptions'
// default.
PlayerOptions frmOptions::Options() const
{
    PlayerOptions options;
    options.sound = chkSound->isChecked();
    options.falling = static_cast<FallingSpeed>(cbxFalling->currentIndex());
    options.cellSize = spnCellSize->value();
    options.language = cbxLanguage->currentData().toString().toStdString();
    return options;
}

bool frmOptions::Edit(GameState& gs, QWidget* parent)
{
    // Without a parent the limit comes from the primary screen.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    frmOptions dialog(ReadPlayerOptions(gs), parent, KeyBindings::Read(gs), LargestCellOn(screen));
    // On Cancel nothing is written and the platform is not told.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The key bindings are stored first, then the options; the platform gets the options only when
    // gs has one.
    dialog.Keys->Bindings().Write(gs);
    const PlayerOptions options = dialog.Options();
    WritePlayerOptions(gs, options);
    if (gs.platform)
        gs.platform->UsePlayerOptions(options);
    return true;
}

} // namespace kelvory
