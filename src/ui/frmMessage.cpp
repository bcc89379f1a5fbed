// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmMessage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/GlyphPainter.h"
#include "ui/QtPlatform.h"

namespace kelvory {

namespace {

// Builds a glyph label that parent owns, rendered at 30 in the given colour and fixed at 32 by 32
// pixels so the title layout cannot stretch or squeeze it.
QLabel* GlyphLabel(QWidget* parent, unsigned char code, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(GlyphPainter::Render(code, colour, 30)));
    label->setFixedSize(32, 32);
    return label;
}

} // namespace

// Makes every widget first and lays them out afterwards, because the fixed width at the end reads
// the size hint of the finished layout.
frmMessage::frmMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmMessage");
    setWindowTitle(tr("Kelvory"));
    setModal(true);
    setStyleSheet("QDialog { background: #fbf7ea; } QLabel { color: #1c2340; }");

    Label9 = new QLabel(tr("Congratulations!"), this);
    Label9->setObjectName("Label9");
    // Starts from the label's own font, so only the size and weight change and the family stays
    // the platform's.
    QFont big = Label9->font();
    big.setPointSize(20);
    big.setBold(true);
    Label9->setFont(big);
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setStyleSheet("color: #24428f;");

    Label10 = new QLabel(tr("You have destroyed all copies of Windows and saved the Network."), this);
    Label10->setObjectName("Label10");
    // Word wrap lets the message take several lines instead of widening the window.
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignCenter);
    QFont text = Label10->font();
    text.setPointSize(11);
    Label10->setFont(text);

    // Our picture: Ivo, pleased, beside a computer that runs the rival system.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(GlyphPainter::Picture("congratulations", QSize(240, 150))));

    cmdExit = new QPushButton(tr("&Continue"), this);
    cmdExit->setObjectName("cmdExit");
    // As the default button it is pressed by Enter; both ways end in accept, so exec returns
    // Accepted.
    cmdExit->setDefault(true);
    cmdExit->setMinimumWidth(120);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    // The title between the two diskettes that did it.
    auto* title = new QHBoxLayout;
    title->addStretch();
    // The same glyph stands on each side of the title, and the stretches on both ends keep the
    // group centred whatever width the dialog gets.
    title->addWidget(GlyphLabel(this, 0x3C, QColor(192, 0, 0)));
    title->addSpacing(8);
    title->addWidget(Label9);
    title->addSpacing(8);
    title->addWidget(GlyphLabel(this, 0x3C, QColor(192, 0, 0)));
    title->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 20);
    layout->setSpacing(14);
    layout->addLayout(title);
    layout->addWidget(Image1);
    layout->addWidget(Label10);
    // AlignHCenter keeps the button at its own width instead of filling the column.
    layout->addWidget(cmdExit, 0, Qt::AlignHCenter);
    // Wider when a language's title needs it, never cut.
    setFixedWidth(std::max(420, minimumSizeHint().width()));
}

void frmMessage::showEvent(QShowEvent* event)
{
    // The base class handles the show first, so placement acts on a window that is already shown.
    QDialog::showEvent(event);
    PlaceBoxNowAndSettled(*this);
}

} // namespace kelvory
