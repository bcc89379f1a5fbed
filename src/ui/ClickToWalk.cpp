// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClickToWalk.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "shell/PlayerOptions.h"
#include "ui/BoardView.h"

namespace kelvory {

// The way drawn over the board: a dot in each cell Ivo passes, a ring on
// where he goes, or a small cross on a cell he cannot reach safely. It lets
// every click through to the board.
class WalkOverlay : public QWidget {
public:
    // The overlay is a child of the view, so it paints over the board. Its geometry is set to the
    // view's rect here and again on each Resize the event filter sees.
    explicit WalkOverlay(BoardView& view) : QWidget(&view), view_(view)
    {
        // Mouse events pass through to the view, where ClickToWalk's event filter reads moves and
        // presses.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(view.rect());
    }

    // Equal content schedules no repaint, so repeated calls such as Stop's empty Show after an
    // empty Show cost nothing.
    void Show(std::vector<CellPosition> way, CellPosition blocked)
    {
        if (way == way_ && blocked == blocked_)
            return;
        way_ = std::move(way);
        blocked_ = blocked;
        update();
    }
    const std::vector<CellPosition>& Way() const { return way_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink(255, 200, 0, 200);
        // Only the last cell of the way gets the ring; every earlier one gets a dot. At a 32 pixel
        // cell the ring's pen is max(2, 2.67) = 2.67 wide, its inset 5.33 leaves a ring about 21
        // pixels across, and a dot's radius is about 3.6.
        for (std::size_t i = 0; i < way_.size(); ++i) {
            const QRectF cell = view_.CellRect(way_[i].row, way_[i].column);
            if (i + 1 == way_.size()) {
                painter.setPen(QPen(ink, std::max(2.0, cell.width() / 12)));
                painter.setBrush(Qt::NoBrush);
                const double inset = cell.width() / 6;
                painter.drawEllipse(cell.adjusted(inset, inset, -inset, -inset));
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(ink);
                painter.drawEllipse(cell.center(), cell.width() / 9, cell.height() / 9);
            }
        }
        // Row 0 means no blocked cell, as a default CellPosition has. The inset of a third leaves
        // a cross over the middle 10.7 pixels of a 32 pixel cell.
        if (blocked_.row > 0) {
            const QRectF cell = view_.CellRect(blocked_.row, blocked_.column);
            const double inset = cell.width() / 3;
            const QRectF cross = cell.adjusted(inset, inset, -inset, -inset);
            painter.setPen(QPen(QColor(160, 0, 0, 170), std::max(1.5, cell.width() / 16)));
            painter.drawLine(cross.topLeft(), cross.bottomRight());
            painter.drawLine(cross.topRight(), cross.bottomLeft());
        }
    }

private:
    BoardView& view_;
    std::vector<CellPosition> way_;
    CellPosition blocked_;
};

namespace {

// The pause between two keys of a walk: a brisk walk at the described
// speed, quicker as the player chose quicker falling.
int StepMilliseconds(GameState& gs)
{
    switch (ReadPlayerOptions(gs).falling) {
    case FallingSpeed::Described: return 150;
    case FallingSpeed::Fast: return 80;
    case FallingSpeed::Instant: return 40;
    }
    // Reached only for a falling value outside the three cases, which then walks at the described
    // pace.
    return 150;
}

} // namespace

// Parented to the view, so it is destroyed with it. Mouse tracking makes MouseMove arrive with no
// button held, which the hover needs.
ClickToWalk::ClickToWalk(GameState& gs, Game& game, BoardView& view) : QObject(&view), gs_(gs), game_(game), view_(view)
{
    overlay_ = new WalkOverlay(view);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ClickToWalk::Step);
    view.setMouseTracking(true);
    view.installEventFilter(this);
}

QString ClickToWalk::Reason(WalkBlock block)
{
    switch (block) {
    // The empty string is what Hover takes as "hide the tooltip".
    case WalkBlock::None: return {};
    case WalkBlock::NoTechnician: return tr("Ivo is not on the board.");
    case WalkBlock::NotOpen: return tr("Ivo cannot stand there.");
    case WalkBlock::NoWay: return tr("Ivo cannot get there by walking, climbing, falling or riding.");
    case WalkBlock::FalseFloor: return tr("The way there would break a false floor.");
    case WalkBlock::Mouse: return tr("The mouse would run away.");
    case WalkBlock::Gate: return tr("The way there goes through a password gate.");
    case WalkBlock::Disturbs: return tr("The way there would set something moving.");
    }
    return {};
}

const std::vector<CellPosition>& ClickToWalk::ShownWay() const
{
    return overlay_->Way();
}

bool ClickToWalk::MayPlay() const
{
    // Not during a playback (a key would ask to end it), on a lost or won
    // level, or once the window is going.
    return game_.Status() == LevelStatus::Playing && gs_.PlaybackPos == 0 && !game_.Unloaded();
}

// One WalkMap serves every query from the same captured position, so hovering across a still board
// reuses it. Any change to the position rebuilds it on the next query.
WalkPlan ClickToWalk::PlanTo(int row, int column)
{
    const Position position = CapturePosition(gs_, game_.Window());
    if (!map_ || !(map_->From() == position))
        map_.emplace(position);
    return map_->To(row, column);
}

bool ClickToWalk::WalkTo(int row, int column)
{
    // Stopping first drops any walk in progress and the hover's way before the new plan replaces
    // them.
    Stop();
    if (!MayPlay())
        return false;
    const WalkPlan plan = PlanTo(row, column);
    if (!plan.Possible() || plan.keys.empty())
        return false;
    keys_ = plan.keys;
    next_ = 0;
    overlay_->Show(plan.cells, {});
    // The first key plays at once; the timer starts only if keys remain. With a one-key plan, Step
    // plays it and its own Stop clears the way, yet WalkTo still returns true.
    Step();
    if (Walking())
        timer_->start(StepMilliseconds(gs_));
    return true;
}

void ClickToWalk::Step()
{
    // MayPlay is checked before every key, so a walk ends at the next tick once the level is won
    // or lost, a playback starts or the window is unloaded.
    if (!Walking() || !MayPlay()) {
        Stop();
        return;
    }
    const char letter = keys_[next_++];
    emit MoveKey(Game::KeyCodeOfLetter(letter));
    if (!Walking())
        Stop();
}

void ClickToWalk::Stop()
{
    timer_->stop();
    keys_.clear();
    next_ = 0;
    // Clearing the hovered cell makes the next move replan even over the same cell, since the
    // board may have changed.
    hovered_ = {};
    shownReason_.clear();
    overlay_->Show({}, {});
}

void ClickToWalk::Hover(const QPoint& point, const QPoint& global)
{
    int row = 0, column = 0;
    if (!MayPlay() || !view_.CellAt(point, row, column)) {
        // Row 0 means nothing is hovered, so leaving the board calls Stop once rather than on
        // every move outside it.
        if (hovered_.row != 0)
            Stop();
        return;
    }
    // Moves inside one cell neither replan nor re-show the tooltip.
    if (hovered_ == CellPosition{row, column})
        return;
    hovered_ = {row, column};
    const WalkPlan plan = PlanTo(row, column);
    // Walls and items say nothing: only an open cell, a gate or a mouse
    // that cannot be reached is worth a word.
    const bool quiet = plan.Possible() || plan.block == WalkBlock::NotOpen || plan.block == WalkBlock::NoTechnician;
    shownReason_ = quiet ? QString() : Reason(plan.block);
    // The cross is drawn only when a reason is told, so a wall shows neither way nor cross.
    overlay_->Show(plan.cells, quiet ? CellPosition{} : CellPosition{row, column});
    if (shownReason_.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, shownReason_, &view_);
}

bool ClickToWalk::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize: overlay_->setGeometry(view_.rect()); break;
    case QEvent::MouseMove:
        // While walking, moves and Leave are ignored so the hover cannot replace the walk's way on
        // the overlay.
        if (!Walking()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Hover(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        }
        break;
    case QEvent::Leave:
        if (!Walking())
            Stop();
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A right press stops any walk and undoes; the press is consumed so the view never sees
        // it.
        if (mouse->button() == Qt::RightButton) {
            Stop();
            emit UndoKey();
            return true;
        }
        // A left press during a walk only stops it. Otherwise it walks to the cell under it. It is
        // consumed even outside the board; other buttons pass on.
        if (mouse->button() == Qt::LeftButton) {
            int row = 0, column = 0;
            if (Walking())
                Stop();
            else if (view_.CellAt(mouse->position(), row, column))
                WalkTo(row, column);
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvory
