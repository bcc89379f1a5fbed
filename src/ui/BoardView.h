// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the 15 x 20 cells of a board window, the technician's picture and
// Show me's mark.
// It watches the board: a changed cell is repainted at once (the game's
// pauses block the event loop, so a deferred update would never be seen
// during an animation).
#pragma once

#include <QImage>
#include <QWidget>

#include "board/BoardWindow.h"

class QPainter;

namespace kelvory {

class BoardView : public QWidget, public CellObserver {
    Q_OBJECT

public:
    // Cells are 32 pixels at the normal size.
    static constexpr int NormalCellSize = 32;

    explicit BoardView(BoardWindow& window, QWidget* parent = nullptr);
    ~BoardView() override;

    BoardWindow& Window() { return window_; }

    // The window's own back colour, seen behind transparent cells.
    void SetBackColour(Colour colour);
    Colour BackColour() const { return backColour_; }

    // Side of a cell in widget pixels: the largest square that lets the whole
    // board fit; the board is centred in the widget.
    double CellSize() const;
    QRectF BoardRect() const;
    QRectF CellRect(int row, int column) const;
    // The cell under a widget point; false outside the board.
    bool CellAt(const QPointF& point, int& row, int& column) const;

    // The technician's picture, standing on a cell and facing east or west.
    void SetPlayerCell(int row, int column);
    void SetPlayerFacing(bool east);
    void SetPlayerVisible(bool visible);
    bool PlayerVisible() const { return playerVisible_; }
    QRectF PlayerRect() const;

    // Show me's mark: one cell ringed on the board, or none.
    void SetMark(int row, int column);
    void ClearMark() { SetMark(0, 0); }
    bool HasMark() const { return markRow_ > 0; }
    int MarkRow() const { return markRow_; }
    int MarkColumn() const { return markColumn_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void CellChanged(int row, int column) override;
    void BoardChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RepaintNow(const QRectF& area);
    static void PaintMark(QPainter& painter, const QRectF& cell);
    const QImage& Texture(int size);
    const QImage& PlayerImage(const QSize& size);

    BoardWindow& window_;
    Colour backColour_ = WindowColour;
    int playerRow_ = 0;
    int playerColumn_ = 0;
    bool playerEast_ = true;
    bool playerVisible_ = false;
    int markRow_ = 0;
    int markColumn_ = 0;
    QImage texture_;
    QImage playerImage_;
    bool playerImageEast_ = true;
};

// A colour of the core (r + 256 g + 65536 b) as Qt has it.
QColor ToQColor(Colour colour);

} // namespace kelvory
