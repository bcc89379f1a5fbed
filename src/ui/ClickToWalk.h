// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the game's board: a click on a cell walks Ivo there key by
// key at the game's pace (or picks up or drops beside him), hovering shows
// the way or why there is none, and the right button undoes. The keys are
// played as the player's own: they count, undo and record as keys do.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>
#include <string>

#include "game/Game.h"
#include "shell/GameStateFwd.h"
#include "solver/WalkPath.h"

class QTimer;

namespace kelvory {

class BoardView;
class WalkOverlay;

class ClickToWalk : public QObject {
    Q_OBJECT

public:
    ClickToWalk(GameState& gs, Game& game, BoardView& view);

    // The plan a click on the cell follows, on the board as it stands.
    WalkPlan PlanTo(int row, int column);
    // Walks the plan to the cell, as a click does; false when there is none.
    bool WalkTo(int row, int column);
    bool Walking() const { return next_ < keys_.size(); }
    // Any key stops the walk where it is, and takes the hover's way down.
    void Stop();
    // What the hover tells of a cell that cannot be walked to.
    static QString Reason(WalkBlock block);
    // The cells the hover shows, and the reason told; for the tests.
    const std::vector<CellPosition>& ShownWay() const;
    QString ShownReason() const { return shownReason_; }

signals:
    // A move key (a code of shell/Keys.h) to play as if pressed.
    void MoveKey(int keyCode);
    // The undo key, as if pressed.
    void UndoKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayPlay() const;
    void Hover(const QPoint& point, const QPoint& global);
    void Step();

    GameState& gs_;
    Game& game_;
    BoardView& view_;
    WalkOverlay* overlay_ = nullptr;
    QTimer* timer_ = nullptr;
    std::optional<WalkMap> map_;
    std::string keys_;
    std::size_t next_ = 0;
    CellPosition hovered_;
    QString shownReason_;
};

} // namespace kelvory
