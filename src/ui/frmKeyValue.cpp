// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmKeyValue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/KeyValue.h"
#include "ui/QtText.h"

namespace kelvory {

frmKeyValue::frmKeyValue(GameState& gs, QWidget* parent) : QDialog(parent), gs_(gs)
{
    setObjectName("frmKeyValue");
    setWindowTitle(tr("Supply the Name and Value of a Code ..."));
    setModal(true);

    lblKey = new QLabel(tr("Name:"), this);
    lblValue = new QLabel(tr("Value:"), this);
    txtKey = new QLineEdit(this);
    txtKey->setObjectName("txtKey");
    txtValue = new QLineEdit(this);
    txtValue->setObjectName("txtValue");
    lblKey->setBuddy(txtKey);
    lblValue->setBuddy(txtValue);

    cmdExit = new QPushButton(tr("&Okay"), this);
    cmdExit->setObjectName("cmdExit");
    // As the default button, Enter in either field presses Okay, so the pair is stored through
    // Okay rather than by closing the dialog directly.
    cmdExit->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    for (QPushButton* button : {cmdExit, cmdCancel})
        button->setMinimumWidth(96);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    fields->addWidget(lblKey, 0, 0, Qt::AlignRight);
    fields->addWidget(txtKey, 0, 1);
    fields->addWidget(lblValue, 1, 0, Qt::AlignRight);
    fields->addWidget(txtValue, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(400);

    connect(cmdExit, &QPushButton::clicked, this, &frmKeyValue::Okay);
    // Cancel rejects without calling StoreKeyValue, so nothing typed is kept.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtKey->setFocus();
}

void frmKeyValue::Okay()
{
    // Both texts are converted to Windows-1252 before StoreKeyValue sees them. The dialog is
    // accepted only when StoreKeyValue reports success; otherwise it stays open with the typed
    // name and value still in their fields.
    if (StoreKeyValue(gs_, ToCp1252(txtKey->text()),
                      ToCp1252(txtValue->text())))
        accept();
}

} // namespace kelvory
