// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPaintEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "shell/GameState.h"
#include "ui/BoardView.h"
#include "board/BoardWindow.h"
#include "shell/Helpers.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"

using namespace kelvory;

namespace {

// A game board of open space in a view of the given size.
struct ViewFixture {
    explicit ViewFixture(QSize size, BoardKind kind = BoardKind::Game) : window(kind), view(window)
    {
        gs.platform = &platform;
        gs.settings = &settings;
        gs.RunMode = kind == BoardKind::Game ? RunModeGame : RunModeEditor;
        (kind == BoardKind::Game ? gs.GameWindow : gs.EditorWindow) = &window;
        window.LoadPrototypes(gs);
        CreateBoardCells(gs, window);
        view.SetBackColour(gs.OpenSpaceColour);
        view.resize(size);
    }

    void Paint(int row, int column, int item)
    {
        SetCell(gs, window, row, column, item);
    }

    QColor PixelAt(const QPointF& point)
    {
        const QImage image = view.grab().toImage();
        return QColor(image.pixel(point.toPoint()));
    }

    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    BoardWindow window;
    BoardView view;
};

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
}

} // namespace

TEST(BoardView, MapsPointsToCellsAtAnySize)
{
    struct Case {
        QSize size;
        QPointF point;
        bool inside;
        int row, column;
    };
    const Case cases[] = {
        // Normal size: 32 pixels a cell, the board fills the widget.
        {{640, 480}, {0, 0}, true, 1, 1},
        {{640, 480}, {31.9, 31.9}, true, 1, 1},
        {{640, 480}, {32, 31}, true, 1, 2},
        {{640, 480}, {639, 479}, true, 15, 20},
        {{640, 480}, {100, 200}, true, 7, 4},
        {{640, 480}, {640.5, 10}, false, 0, 0},
        {{640, 480}, {-1, 10}, false, 0, 0},
        // Wider than the board's shape: 1000 x 600 gives 40-pixel cells
        // (600 / 15), the board 800 wide and centred (100 pixels each side).
        {{1000, 600}, {99, 300}, false, 0, 0},
        {{1000, 600}, {100, 0}, true, 1, 1},
        {{1000, 600}, {139.9, 39.9}, true, 1, 1},
        {{1000, 600}, {140, 40}, true, 2, 2},
        {{1000, 600}, {899, 599}, true, 15, 20},
        {{1000, 600}, {901, 300}, false, 0, 0},
        // A fractional scale: 500 x 375 gives 25-pixel cells.
        {{500, 375}, {24.9, 49.9}, true, 2, 1},
        {{500, 375}, {25, 50}, true, 3, 2},
    };
    for (const Case& c : cases) {
        ViewFixture f(c.size);
        int row = 0, column = 0;
        const bool inside = f.view.CellAt(c.point, row, column);
        EXPECT_EQ(inside, c.inside) << c.size.width() << "x" << c.size.height() << " " << c.point.x() << ","
                                    << c.point.y();
        if (inside && c.inside) {
            EXPECT_EQ(row, c.row) << c.point.x() << "," << c.point.y();
            EXPECT_EQ(column, c.column) << c.point.x() << "," << c.point.y();
        }
    }
}

TEST(BoardView, CellRectsAreSquareAndRoundTrip)
{
    ViewFixture f({777, 401});
    for (int row : {1, 8, 15})
        for (int column : {1, 11, 20}) {
            const QRectF rect = f.view.CellRect(row, column);
            EXPECT_DOUBLE_EQ(rect.width(), rect.height());
            int r = 0, c = 0;
            ASSERT_TRUE(f.view.CellAt(rect.center(), r, c));
            EXPECT_EQ(r, row);
            EXPECT_EQ(c, column);
        }
}

TEST(BoardView, PaintsBackStyleTextureGlyphAndBorder)
{
    ViewFixture f({640, 480});
    f.Paint(2, 2, 2);  // wall: opaque, navy back, no glyph in the game
    f.Paint(3, 3, 5);  // boxed computer: opaque white with a border
    f.Paint(4, 4, 7);  // rival diskette: red glyph, transparent
    f.Paint(5, 5, 2);  // a wall made transparent over the texture, as the game shows it
    f.window.At(5, 5).BackStyle = BackStyleTransparent;
    f.window.PaintTexture(5, 5);
    f.window.NotifyBoardChanged();
    const QImage image = f.view.grab().toImage();

    const QColor openSpace = ToQColor(f.gs.OpenSpaceColour);
    EXPECT_TRUE(Near(image.pixel(10 * 32 + 3, 10 * 32 + 3), openSpace));
    EXPECT_TRUE(Near(image.pixel(32 + 16, 32 + 16), QColor(18, 31, 66)));
    // The boxed computer: its border on the cell's edge, white back in the corner.
    EXPECT_EQ(QColor(image.pixel(2 * 32, 2 * 32 + 16)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(2 * 32 + 2, 2 * 32 + 30)), QColor(Qt::white));
    // The diskette has red pixels on open space.
    bool red = false;
    for (int y = 3 * 32; y < 4 * 32; ++y)
        for (int x = 3 * 32; x < 4 * 32; ++x)
            red = red || QColor(image.pixel(x, y)) == QColor(192, 0, 0);
    EXPECT_TRUE(red);
    // The texture cell is neither open space nor the plain wall colour everywhere.
    int textured = 0;
    for (int y = 4 * 32; y < 5 * 32; ++y)
        for (int x = 4 * 32; x < 5 * 32; ++x)
            if (!Near(image.pixel(x, y), openSpace) && !Near(image.pixel(x, y), QColor(18, 31, 66)))
                ++textured;
    EXPECT_GT(textured, 32 * 32 / 2);
}

// Counts the paints of a view and where they went.
class PaintCountingView : public BoardView {
public:
    using BoardView::BoardView;
    int paints = 0;
    QRegion painted;
    bool paintedMark = false; // the last paint had a mark to draw

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        painted += event->region();
        paintedMark = HasMark();
        BoardView::paintEvent(event);
    }
};

TEST(BoardView, AChangedCellIsPaintedAtOnce)
{
    // The game's pauses run no event loop: a changed cell must be painted
    // before SetCell returns, not when the loop next runs.
    ScriptedPlatform platform;
    GameState gs;
    gs.platform = &platform;
    gs.RunMode = RunModeGame;
    BoardWindow window(BoardKind::Game);
    gs.GameWindow = &window;
    window.LoadPrototypes(gs);
    CreateBoardCells(gs, window);
    PaintCountingView view(window);
    view.resize(640, 480);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    view.paints = 0;
    view.painted = QRegion();

    SetCell(gs, window, 6, 7, 3);
    EXPECT_EQ(view.paints, 1);
    EXPECT_TRUE(view.painted.contains(QRect(6 * 32 + 1, 5 * 32 + 1, 30, 30)));
    EXPECT_FALSE(view.painted.intersects(QRect(0, 0, 32, 32)));

    // While a board is loaded cell by cell nothing is painted until the end.
    view.paints = 0;
    gs.BoardLoading = true;
    for (int column = 1; column <= BoardColumns; ++column)
        SetCell(gs, window, 1, column, 3);
    gs.BoardLoading = false;
    EXPECT_EQ(view.paints, 0);
    window.NotifyBoardChanged();
    EXPECT_EQ(view.paints, 1);

    // Show me's mark, too, comes and goes at once.
    for (const bool marked : {true, false}) {
        view.paints = 0;
        view.painted = QRegion();
        if (marked)
            view.SetMark(6, 7);
        else
            view.ClearMark();
        EXPECT_GE(view.paints, 1);
        EXPECT_TRUE(view.painted.contains(QRect(6 * 32 + 1, 5 * 32 + 1, 30, 30)));
        EXPECT_EQ(view.paintedMark, marked);
    }
}

TEST(BoardView, TechnicianPictureStandsOnHisCellFacingEitherWay)
{
    ViewFixture f({1280, 960}); // twice the normal size
    f.view.SetPlayerCell(3, 5);
    const QRectF rect = f.view.PlayerRect();
    EXPECT_NEAR(rect.left(), 2 * (4 * 32 + 40.0 / 15), 1e-9);
    EXPECT_NEAR(rect.top(), 2 * (2 * 32 + 40.0 / 15), 1e-9);
    EXPECT_NEAR(rect.width(), 50, 1e-9);
    EXPECT_NEAR(rect.height(), 56, 1e-9);

    const QImage hidden = f.view.grab().toImage();
    f.view.SetPlayerVisible(true);
    const QImage east = f.view.grab().toImage();
    f.view.SetPlayerFacing(false);
    const QImage west = f.view.grab().toImage();
    EXPECT_NE(hidden, east);
    EXPECT_NE(east, west);
    // Nothing of him outside his cell.
    const QRect cell = f.view.CellRect(3, 5).toAlignedRect();
    for (int y = 0; y < east.height(); y += 7)
        for (int x = 0; x < east.width(); x += 7)
            if (!cell.contains(x, y)) {
                ASSERT_EQ(east.pixel(x, y), hidden.pixel(x, y)) << x << "," << y;
            }
    f.view.SetPlayerVisible(false);
    EXPECT_EQ(f.view.grab().toImage(), hidden);
}

TEST(BoardView, ShowMesMarkRingsOneCellUntilTakenDown)
{
    ViewFixture f({640, 480});
    const QImage unmarked = f.view.grab().toImage();
    f.view.SetMark(3, 5);
    const QImage marked = f.view.grab().toImage();
    const QRect cell = f.view.CellRect(3, 5).toAlignedRect();
    int changedInside = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            if (cell.contains(x, y))
                changedInside += marked.pixel(x, y) != unmarked.pixel(x, y);
            else
                ASSERT_EQ(marked.pixel(x, y), unmarked.pixel(x, y)) << x << "," << y;
        }
    EXPECT_GT(changedInside, cell.width() * 4) << "a ring round the cell";
    // Gold on the ring's line, halfway down the cell's left side.
    const QColor ring(marked.pixel(cell.left() + 2, cell.center().y()));
    EXPECT_GT(ring.red(), 200);
    EXPECT_GT(ring.green(), 150);
    EXPECT_LT(ring.blue(), 120);

    // A change of the marked cell keeps the mark on it.
    f.Paint(3, 5, 4);
    const QImage withItem = f.view.grab().toImage();
    EXPECT_EQ(QColor(withItem.pixel(cell.left() + 2, cell.center().y())), ring);

    f.view.ClearMark();
    f.Paint(3, 5, 1);
    EXPECT_FALSE(f.view.HasMark());
    EXPECT_EQ(f.view.grab().toImage(), unmarked);
}

TEST(BoardView, StopsWatchingTheBoardWhenGone)
{
    ScriptedPlatform platform;
    GameState gs;
    gs.platform = &platform;
    gs.RunMode = RunModeGame;
    BoardWindow window(BoardKind::Game);
    gs.GameWindow = &window;
    window.LoadPrototypes(gs);
    {
        BoardView view(window);
        view.resize(640, 480);
    }
    SetCell(gs, window, 1, 1, 4); // would reach a destroyed view if it were still listed
    EXPECT_EQ(window.At(1, 1).Tag, 'd');
}
