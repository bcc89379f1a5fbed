/*
 * Builds a modal congratulation dialog: a heading, a picture of three game glyphs painted into one
 * pixmap, a message, and a Continue button that accepts the dialog.
 */
#include "shell/frmMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/GlyphPainter.h"

namespace kelvory {

frmMessage::frmMessage(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Kelvory");
    setModal(true);

    Label9 = new QLabel("Congratulations!", this);
    QFont big = Label9->font();
    big.setPointSize(20);
    big.setBold(true);
    Label9->setFont(big);
    Label9->setAlignment(Qt::AlignCenter);

    Label10 = new QLabel("You have destroyed all copies of Windows and saved the Network.", this);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignCenter);

    // Our picture: a rival computer, the smiling technician and the
    // diskette that did it.
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    // The pixmap holds three 64-pixel squares side by side on a transparent background, with glyph
    // i at x = i * 64.
    QPixmap picture(3 * 64, 64);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        const std::pair<unsigned char, QColor> glyphs[] = {
            {0x3A, QColor(192, 0, 0)}, {0x4A, QColor(0, 128, 128)}, {0x3C, QColor(192, 0, 0)}};
        for (int i = 0; i < 3; ++i)
            GlyphPainter::Paint(painter, QRectF(i * 64, 0, 64, 64), glyphs[i].first, glyphs[i].second);
    }
    Image1->setPixmap(picture);

    cmdExit = new QPushButton("&Continue", this);
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(Label9);
    layout->addWidget(Image1);
    layout->addWidget(Label10);
    // Continue is centred rather than stretched across the dialog.
    layout->addWidget(cmdExit, 0, Qt::AlignHCenter);
    setMinimumWidth(380);
}

} // namespace kelvory
