// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's solvability check: the solver searches the level being
// edited on a worker thread while this dialog shows how many positions it
// has explored; Cancel (or Escape) stops it. When it is done the dialog
// shows the answer and, for a solvable level, offers to play the solution.
#pragma once

#include <QDialog>
#include <memory>

#include "solver/BackgroundSolve.h"

class QLabel;
class QPushButton;
class QTimer;

namespace kelvory {

class frmCheckSolvable : public QDialog {
    Q_OBJECT

public:
    frmCheckSolvable(const Position& start, const SolveLimits& limits, QWidget* parent = nullptr);
    ~frmCheckSolvable() override;

    QLabel* lblResult = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdClose = nullptr;

    bool Finished() const { return finished_; }
    // Only once finished.
    const SolveOutcome& Outcome() const { return outcome_; }
    // The author asked to play the solution.
    bool PlayChosen() const { return playChosen_; }

public slots:
    void reject() override;

private:
    void Poll();

    SolveLimits limits_;
    std::unique_ptr<BackgroundSolve> search_;
    SolveOutcome outcome_;
    bool finished_ = false;
    bool playChosen_ = false;
    QTimer* timer_ = nullptr;
};

} // namespace kelvory
