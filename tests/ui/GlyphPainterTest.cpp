// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "shell/GameState.h"
#include "ui/GlyphPainter.h"
#include "board/ItemCatalogue.h"
#include "ui/BoardView.h"

using namespace kelvory;

namespace {

constexpr int Size = 32;

// Pixels that carry the glyph (any alpha at all).
int Covered(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
    return count;
}

// How much of the image the glyph covers, in whole pixels.
double Coverage(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y)) / 255.0;
    return sum;
}

// Pixels whose opacity differs clearly between two renderings.
int Differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 96)
                ++count;
    return count;
}

bool HasOpaquePixelOf(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && QColor(p).rgb() == colour.rgb())
                return true;
        }
    return false;
}

} // namespace

TEST(GlyphPainter, EveryCodeOfTheCatalogueAndTheWindowsHasADrawing)
{
    // The catalogue's glyphs, the telephone, and the editor's arrows and grid.
    const unsigned char needed[] = {0xDD, 0xFF, 0x3A, 0x4E, 0x3C, 0x3D, 0x62, 0x39, 0x4A,
                                    0x76, 0xB4, 0x28, 0xD7, 0xD8, 0xD9, 0xDA, 0xB0};
    for (unsigned char code : needed) {
        EXPECT_TRUE(GlyphPainter::HasGlyph(code)) << std::hex << int(code);
    }
    int count = 0;
    const ItemKind* kinds = ItemKinds(&count);
    GameState gs;
    for (int i = 0; i < count; ++i)
        for (BoardKind kind : {BoardKind::Game, BoardKind::Editor}) {
            const Cell prototype = ItemPrototype(kinds[i].index, kind, gs);
            if (prototype.Caption != 0) {
                EXPECT_TRUE(GlyphPainter::HasGlyph(prototype.Caption)) << kinds[i].name;
            }
        }
}

TEST(GlyphPainter, EachGlyphIsDrawnInTheForeColourOnly)
{
    const QColor colours[] = {QColor(192, 0, 0), QColor(0, 0, 128), QColor(255, 255, 255)};
    for (unsigned char code : GlyphPainter::Codes()) {
        for (const QColor& colour : colours) {
            const QImage image = GlyphPainter::Render(code, colour, Size);
            ASSERT_FALSE(image.isNull()) << std::hex << int(code);
            const int covered = Covered(image);
            // Something to see, and not just a filled square (except the
            // floor, which is a pattern over the whole cell).
            EXPECT_GT(covered, Size * Size / 12) << std::hex << int(code);
            EXPECT_TRUE(HasOpaquePixelOf(image, colour)) << std::hex << int(code);
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x) {
                    const QColor pixel = QColor::fromRgba(image.pixel(x, y)).toRgb();
                    if (pixel.alpha() == 255) {
                        ASSERT_EQ(pixel.rgb(), colour.rgb()) << std::hex << int(code) << " at " << x << "," << y;
                    }
                }
        }
        if (code != 0x76) {
            EXPECT_LT(Covered(GlyphPainter::Render(code, Qt::black, Size)), Size * Size * 9 / 10)
                << std::hex << int(code);
        }
    }
}

TEST(GlyphPainter, DistinctGlyphsHaveDistinctShapes)
{
    const auto& codes = GlyphPainter::Codes();
    for (std::size_t i = 0; i < codes.size(); ++i)
        for (std::size_t j = i + 1; j < codes.size(); ++j) {
            const QImage a = GlyphPainter::Render(codes[i], Qt::black, Size);
            const QImage b = GlyphPainter::Render(codes[j], Qt::black, Size);
            // At least a tenth of the cell tells them apart.
            EXPECT_GT(Differing(a, b), Size * Size / 10)
                << std::hex << int(codes[i]) << " and " << int(codes[j]);
        }
}

TEST(GlyphPainter, CodesWithoutADrawingPaintNothing)
{
    const unsigned char withoutDrawing[] = {0x00, 0x41, 0xFE};
    for (unsigned char code : withoutDrawing) {
        EXPECT_TRUE(GlyphPainter::Render(code, Qt::black, Size).isNull()) << int(code);
    }
    QImage canvas(Size, Size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    GlyphPainter::Paint(painter, QRectF(0, 0, Size, Size), 0x41, Qt::black);
    painter.end();
    EXPECT_EQ(Covered(canvas), 0);
}

TEST(GlyphPainter, GlyphsScaleWithTheCell)
{
    const QImage small = GlyphPainter::Render(0x3A, Qt::black, 32);
    const QImage large = GlyphPainter::Render(0x3A, Qt::black, 64);
    ASSERT_EQ(large.width(), 64);
    // Four times the area, give or take the anti-aliased edges.
    EXPECT_NEAR(Coverage(large) / Coverage(small), 4.0, 0.4);
}

TEST(GlyphPainter, PicturesExistInTheirSizes)
{
    for (const char* name : {"wall", "ivo-east", "ivo-west"}) {
        const QImage picture = GlyphPainter::Picture(name, QSize(25, 28));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_GT(Covered(picture), 25 * 28 / 4) << name;
    }
    EXPECT_TRUE(GlyphPainter::Picture("no-such-picture", QSize(25, 28)).isNull());
    // The technician faces both ways: the west picture is the east one mirrored.
    const QImage east = GlyphPainter::Picture("ivo-east", QSize(25, 28));
    const QImage west = GlyphPainter::Picture("ivo-west", QSize(25, 28));
    EXPECT_GT(Differing(east, west), 25 * 28 / 20);
    EXPECT_EQ(Differing(east.mirrored(true, false), west), 0);
}

// Every prototype with a glyph, in the colours of both board windows, on its
// back colour: the sheet the art is judged by. Set KELVORY_GLYPH_SHEET to a
// file name to keep it as a PNG.
TEST(GlyphPainter, CatalogueSheetShowsEveryItemInItsColours)
{
    GameState gs;
    int count = 0;
    const ItemKind* kinds = ItemKinds(&count);
    constexpr int Cell = 64;
    const unsigned char extras[] = {0x28, 0xD7, 0xD8, 0xD9, 0xDA, 0xB0};
    const int columns = count + static_cast<int>(std::size(extras));
    QImage sheet(columns * Cell, 3 * Cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(ToQColor(gs.OpenSpaceColour));
    QPainter painter(&sheet);
    int rowIndex = 0;
    for (BoardKind kind : {BoardKind::Game, BoardKind::Editor}) {
        for (int i = 0; i < count; ++i) {
            const kelvory::Cell prototype = ItemPrototype(kinds[i].index, kind, gs);
            const QRectF rect(i * Cell, rowIndex * Cell, Cell, Cell);
            if (prototype.BackStyle == BackStyleOpaque)
                painter.fillRect(rect, ToQColor(prototype.BackColor));
            if (prototype.Caption == 0)
                continue;
            GlyphPainter::Paint(painter, rect, prototype.Caption, ToQColor(prototype.ForeColor));
            const QImage drawn = sheet.copy(rect.toRect());
            if (prototype.ForeColor != prototype.BackColor && prototype.Tag != CodeTechnician) {
                EXPECT_TRUE(HasOpaquePixelOf(drawn, ToQColor(prototype.ForeColor))) << kinds[i].name;
            }
        }
        ++rowIndex;
    }
    for (std::size_t i = 0; i < std::size(extras); ++i)
        GlyphPainter::Paint(painter, QRectF((count + int(i)) * Cell, 0, Cell, Cell), extras[i], QColor(0, 128, 0));
    // Frozen copies of Windows and computers: navy on open space.
    GlyphPainter::Paint(painter, QRectF(0, 2 * Cell, Cell, Cell), 0xFF, ToQColor(gs.FrozenColour));
    GlyphPainter::Paint(painter, QRectF(Cell, 2 * Cell, Cell, Cell), 0x3A, ToQColor(gs.FrozenColour));
    painter.end();
    if (const QByteArray out = qgetenv("KELVORY_GLYPH_SHEET"); !out.isEmpty()) {
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(out)));
    }
}
