// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the item glyphs: our own single-colour vector drawings, one per glyph
// code of the item catalogue, tinted with the cell's fore colour so that the
// colours (and the frozen look) keep their meaning at any size.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <vector>

class QPainter;

namespace kelvory {

class GlyphPainter {
public:
    // Every glyph code there is a drawing for.
    static const std::vector<unsigned char>& Codes();
    static bool HasGlyph(unsigned char code);

    // The glyph in colour on a transparent square image of size x size
    // pixels; a null image for codes without a drawing.
    static QImage Render(unsigned char code, const QColor& colour, int size);

    // Paints the glyph over cell (a square); nothing for codes without one.
    static void Paint(QPainter& painter, const QRectF& cell, unsigned char code, const QColor& colour);

    // Our full-colour pictures: "wall", "ivo-east", "ivo-west". A null image
    // when there is no such picture.
    static QImage Picture(const QString& name, const QSize& size);
};

} // namespace kelvory
