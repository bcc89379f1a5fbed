// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmCheckSolvable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/TestPlay.h"
#include "ui/QtText.h"

namespace kelvory {

// The search starts at once on construction, and a 100 ms timer polls it, so the dialog never
// waits on the solver. limits_ is a copy that serves the search and, later, the report.
frmCheckSolvable::frmCheckSolvable(const Position& start, const SolveLimits& limits, QWidget* parent)
    : QDialog(parent), limits_(limits)
{
    setObjectName("frmCheckSolvable");
    setModal(true);
    setWindowTitle(tr("Kelvory Editor - Check solvable"));
    lblResult = new QLabel(tr("Searching..."), this);
    lblResult->setObjectName("lblResult");
    lblResult->setWordWrap(true);
    lblResult->setMinimumWidth(380);
    // Three lines of height, so the dialog keeps its size when the text changes from progress to
    // result.
    lblResult->setMinimumHeight(lblResult->fontMetrics().lineSpacing() * 3);
    cmdPlay = new QPushButton(tr("&Play solution"), this);
    cmdPlay->setObjectName("cmdPlay");
    cmdPlay->setToolTip(tr("Test-play the level with its solution: the space bar plays it key by key"));
    // The button stays hidden until Poll finds a solution with at least one key.
    cmdPlay->hide();
    cmdClose = new QPushButton(tr("&Cancel"), this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPlay);
    buttons->addWidget(cmdClose);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblResult);
    column->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &frmCheckSolvable::reject);
    // playChosen_ tells the caller, after exec returns, to test-play the solution.
    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        playChosen_ = true;
        accept();
    });

    search_ = std::make_unique<BackgroundSolve>(start, limits_);
    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &frmCheckSolvable::Poll);
    timer_->start();
}

frmCheckSolvable::~frmCheckSolvable() = default;

void frmCheckSolvable::Poll()
{
    if (!search_)
        return;
    if (!search_->Finished()) {
        lblResult->setText(tr("Searching... %L1 positions explored. Cancel stops the check.")
                               .arg(static_cast<qulonglong>(search_->StatesSoFar())));
        return;
    }
    // The outcome is copied before the search is released, because Outcome() is read after the
    // dialog closes.
    outcome_ = search_->Outcome();
    search_.reset();
    timer_->stop();
    finished_ = true;
    lblResult->setText(ShownText(SolvableReport(outcome_, limits_)));
    cmdClose->setText(tr("&Close"));
    // A solved result with no keys offers nothing to play, so Close stays the default button.
    const bool playable = outcome_.result == SolveResult::Solved && !outcome_.keys.empty();
    cmdPlay->setVisible(playable);
    // Enter takes the offer: the focused button is the one Enter presses.
    (playable ? cmdPlay : cmdClose)->setDefault(true);
    (playable ? cmdPlay : cmdClose)->setFocus();
}

void frmCheckSolvable::reject()
{
    // A search still running is stopped; its thread ends on its own.
    search_.reset();
    timer_->stop();
    QDialog::reject();
}

} // namespace kelvory
