// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardView.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/GlyphPainter.h"

namespace kelvory {

namespace {

// The technician picture's size and its offset inside his cell, in pixels at
// the normal size (40 twips).
constexpr double PlayerWidth = 25;
constexpr double PlayerHeight = 28;
constexpr double PlayerOffset = 40.0 / 15.0;

} // namespace

// Colour holds red in its lowest byte, green in the next and blue in the third; anything higher is
// ignored. For example, 0x0000FF gives pure red.
QColor ToQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

BoardView::BoardView(BoardWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    // paintEvent fills the whole dirty area with the back colour before drawing, so Qt need not
    // erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // From here on the window calls CellChanged and BoardChanged. The destructor removes the view
    // again, so the window must outlive it.
    window_.AddObserver(this);
}

BoardView::~BoardView()
{
    window_.RemoveObserver(this);
}

void BoardView::SetBackColour(Colour colour)
{
    backColour_ = colour;
    update();
}

double BoardView::CellSize() const
{
    // Cells stay square: the smaller of the two fits sets their size, and BoardRect centres the
    // spare room on the other axis.
    return std::min(width() / double(BoardColumns), height() / double(BoardRows));
}

QRectF BoardView::BoardRect() const
{
    const double cell = CellSize();
    const QSizeF size(cell * BoardColumns, cell * BoardRows);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QRectF BoardView::CellRect(int row, int column) const
{
    const double cell = CellSize();
    const QPointF origin = BoardRect().topLeft();
    return QRectF(origin.x() + (column - 1) * cell, origin.y() + (row - 1) * cell, cell, cell);
}

bool BoardView::CellAt(const QPointF& point, int& row, int& column) const
{
    const double cell = CellSize();
    const QRectF board = BoardRect();
    // A widget with no width or height gives a cell size of 0 and no cell.
    if (cell <= 0 || !board.contains(point))
        return false;
    const int c = static_cast<int>(std::floor((point.x() - board.left()) / cell)) + 1;
    const int r = static_cast<int>(std::floor((point.y() - board.top()) / cell)) + 1;
    // The right and bottom edges belong to the board but to no further cell.
    row = std::clamp(r, 1, BoardRows);
    column = std::clamp(c, 1, BoardColumns);
    return true;
}

void BoardView::SetPlayerCell(int row, int column)
{
    // The old rectangle is taken before the move, so the picture left behind is painted over.
    const QRectF before = PlayerRect();
    playerRow_ = row;
    playerColumn_ = column;
    // While he is hidden nothing is repainted; the new cell is used once SetPlayerVisible shows
    // him.
    if (playerVisible_) {
        RepaintNow(before);
        RepaintNow(PlayerRect());
    }
}

void BoardView::SetPlayerFacing(bool east)
{
    playerEast_ = east;
    if (playerVisible_)
        RepaintNow(PlayerRect());
}

void BoardView::SetPlayerVisible(bool visible)
{
    playerVisible_ = visible;
    // Both showing and hiding repaint his rectangle: showing draws him, hiding paints the cell
    // back.
    RepaintNow(PlayerRect());
}

QRectF BoardView::PlayerRect() const
{
    // With no cell set the rectangle is empty, so RepaintNow ignores it and paintEvent skips him.
    if (playerRow_ < 1 || playerColumn_ < 1)
        return {};
    // The picture's normal pixel size is scaled with the cell. At a cell twice NormalCellSize it
    // becomes 50 by 56.
    const double scale = CellSize() / NormalCellSize;
    const QRectF cell = CellRect(playerRow_, playerColumn_);
    return QRectF(cell.left() + PlayerOffset * scale, cell.top() + PlayerOffset * scale, PlayerWidth * scale,
                  PlayerHeight * scale);
}

void BoardView::SetMark(int row, int column)
{
    // A row of 0 or less means no mark. The old mark's cell is taken before the change so its ring
    // is painted over.
    const QRectF before = markRow_ > 0 ? CellRect(markRow_, markColumn_) : QRectF();
    markRow_ = row;
    markColumn_ = column;
    RepaintNow(before);
    if (markRow_ > 0)
        RepaintNow(CellRect(markRow_, markColumn_));
}

QSize BoardView::sizeHint() const
{
    return QSize(BoardColumns * NormalCellSize, BoardRows * NormalCellSize);
}

QSize BoardView::minimumSizeHint() const
{
    return QSize(BoardColumns * 8, BoardRows * 8);
}

void BoardView::CellChanged(int row, int column)
{
    RepaintNow(CellRect(row, column));
}

void BoardView::BoardChanged()
{
    // While the view is shown it paints at once; a hidden view only queues an update.
    if (isVisible())
        repaint();
    else
        update();
}

void BoardView::RepaintNow(const QRectF& area)
{
    if (area.isEmpty())
        return;
    // Rounded outward to whole pixels, so cells with fractional edges are covered completely.
    const QRect pixels = area.toAlignedRect();
    if (isVisible())
        repaint(pixels);
    else
        update(pixels);
}

const QImage& BoardView::Texture(int size)
{
    // The wall picture is rebuilt only when the size changes; it is square, so its width is enough
    // to compare.
    if (texture_.width() != size)
        texture_ = GlyphPainter::Picture("wall", QSize(size, size));
    return texture_;
}

const QImage& BoardView::PlayerImage(const QSize& size)
{
    // The player picture is cached per size and facing, so a turn alone also rebuilds it.
    if (playerImage_.size() != size || playerImageEast_ != playerEast_) {
        playerImage_ = GlyphPainter::Picture(playerEast_ ? "ivo-east" : "ivo-west", size);
        playerImageEast_ = playerEast_;
    }
    return playerImage_;
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(backColour_));

    const double cell = CellSize();
    if (cell <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    // The texture is made in device pixels, so it stays sharp on high-density screens. For
    // example, a 40-pixel cell at ratio 1.5 needs 60 pixels.
    const int texturePixels = static_cast<int>(std::lround(cell * ratio));
    // The dirty area is widened by a pixel, so cells whose rounded edges only touch it are drawn
    // again too.
    const QRectF dirty = QRectF(event->rect()).adjusted(-1, -1, 1, 1);

    for (int row = 1; row <= BoardRows; ++row) {
        for (int column = 1; column <= BoardColumns; ++column) {
            const QRectF rect = CellRect(row, column);
            if (!rect.intersects(dirty))
                continue;
            const Cell& c = window_.At(row, column);
            // The layers go texture, then an opaque back colour over it, then the caption, then
            // the frame.
            if (window_.HasTexture(row, column))
                painter.drawImage(rect, Texture(texturePixels));
            if (c.BackStyle == BackStyleOpaque)
                painter.fillRect(rect, ToQColor(c.BackColor));
            if (c.Caption != 0)
                GlyphPainter::Paint(painter, rect, c.Caption, ToQColor(c.ForeColor));
            if (c.BorderStyle == 1) {
                // A single line just inside the cell, as a framed label has.
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing, false);
                // A pen of width 0 draws a one-pixel line. Pulling the right and bottom edges in
                // by one keeps that line inside the cell.
                painter.setPen(QPen(ToQColor(WindowTextColour), 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect.toAlignedRect().adjusted(0, 0, -1, -1));
                painter.restore();
            }
        }
    }

    // The player is drawn over the cells and the mark over everything, so the mark shows even on
    // his cell.
    if (playerVisible_) {
        const QRectF player = PlayerRect();
        if (!player.isEmpty() && player.intersects(dirty)) {
            const QSize pixels(static_cast<int>(std::lround(player.width() * ratio)),
                               static_cast<int>(std::lround(player.height() * ratio)));
            painter.drawImage(player, PlayerImage(pixels));
        }
    }

    if (markRow_ > 0 && CellRect(markRow_, markColumn_).intersects(dirty))
        PaintMark(painter, CellRect(markRow_, markColumn_));
}

// A warm gold ring just inside the cell over a faint wash, edged in a dark
// halo so that it reads on a wall, an object or open space alike.
void BoardView::PaintMark(QPainter& painter, const QRectF& cell)
{
    // The ring's width is a fourteenth of the cell but at least 2 pixels. For a 40-pixel cell that
    // is about 2.9.
    const double width = std::max(2.0, cell.width() / 14);
    const QRectF ring = cell.adjusted(width, width, -width, -width);
    const double radius = cell.width() / 6;
    const QColor gold(255, 190, 40);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(gold.red(), gold.green(), gold.blue(), 48));
    // The dark pen is 2 pixels wider than the gold one drawn over it, so one pixel of halo shows
    // on each side of the gold line.
    painter.setPen(QPen(QColor(40, 25, 0, 150), width + 2));
    painter.drawRoundedRect(ring, radius, radius);
    painter.setPen(QPen(gold, width));
    painter.drawRoundedRect(ring, radius, radius);
    painter.restore();
}

} // namespace kelvory
