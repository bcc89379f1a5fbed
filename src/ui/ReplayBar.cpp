// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplayBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "shell/Platform.h"

namespace kelvory {

namespace {

// Builds a flat tool button with a standard style icon. With NoFocus, a focused button can never
// take Space or the arrow keys away from the window.
QToolButton* Button(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Builds the row of controls and wires each one to a slot. The bar starts hidden, and the stepping
// slots return early until Start creates a replay.
ReplayBar::ReplayBar(Game& game, GameState& gs, QWidget* parent) : QWidget(parent), game_(game), gs_(gs)
{
    setObjectName("ReplayBar");
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(2);
    start_ = Button(this, QStyle::SP_MediaSkipBackward, tr("To the start (Home)"));
    back_ = Button(this, QStyle::SP_MediaSeekBackward, tr("One key back (Left)"));
    play_ = Button(this, QStyle::SP_MediaPlay, tr("Play or pause (Space)"));
    forward_ = Button(this, QStyle::SP_MediaSeekForward, tr("One key on (Right)"));
    end_ = Button(this, QStyle::SP_MediaSkipForward, tr("To the end (End)"));
    for (QToolButton* button : {start_, back_, play_, forward_, end_})
        row->addWidget(button);

    speedBox_ = new QComboBox(this);
    speedBox_->setFocusPolicy(Qt::NoFocus);
    speedBox_->setToolTip(tr("Speed (+ and -)"));
    // There is one entry per Speeds value, so a combo box index is also an index into Speeds: the
    // entry "2×" is index 2, and Speeds[2] is 2.
    for (double speed : Speeds)
        speedBox_->addItem(QString::fromUtf8("%1\u00d7").arg(speed));
    row->addWidget(speedBox_);

    progress_ = new QSlider(Qt::Horizontal, this);
    progress_->setObjectName("ReplayProgress");
    progress_->setFocusPolicy(Qt::NoFocus);
    progress_->setToolTip(tr("Keys played: drag to jump"));
    row->addWidget(progress_, 1);
    position_ = new QLabel(this);
    position_->setObjectName("ReplayPosition");
    row->addWidget(position_);

    takeOver_ = new QPushButton(tr("Take over"), this);
    takeOver_->setFocusPolicy(Qt::NoFocus);
    takeOver_->setToolTip(tr("Play on yourself from here (T or Escape); the keys played so far count as help"));
    row->addWidget(takeOver_);

    timer_ = new QTimer(this);
    // The timer is single-shot, and Tick re-arms it only after a key has been played, so a slow
    // step never piles up pending ticks.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ReplayBar::Tick);
    connect(start_, &QToolButton::clicked, this, [this] { JumpTo(0); });
    connect(back_, &QToolButton::clicked, this, &ReplayBar::StepBack);
    connect(play_, &QToolButton::clicked, this, [this] { Playing() ? Pause() : Play(); });
    connect(forward_, &QToolButton::clicked, this, &ReplayBar::StepForward);
    connect(end_, &QToolButton::clicked, this, [this] {
        if (replay_)
            JumpTo(static_cast<int>(replay_->Length()));
    });
    connect(speedBox_, &QComboBox::currentIndexChanged, this, &ReplayBar::SetSpeed);
    // Only a real move of the slider jumps. Changes made while a jump is running (stepping_) are
    // ignored, and so are values equal to the current position.
    connect(progress_, &QSlider::valueChanged, this, [this](int value) {
        if (replay_ && !stepping_ && static_cast<std::size_t>(value) != replay_->At())
            JumpTo(value);
    });
    connect(takeOver_, &QPushButton::clicked, this, &ReplayBar::TakeOver);
    hide();
}

ReplayBar::~ReplayBar() = default;

void ReplayBar::Start(const std::string& keys, bool playing, bool help)
{
    // The player's own options are saved before the replay changes them, so TakeOver can restore
    // them.
    if (gs_.platform)
        playerOptions_ = gs_.platform->Options();
    replay_ = std::make_unique<Replay>(game_, gs_, keys, help);
    {
        const QSignalBlocker quiet(progress_);
        // The slider spans 0 to keys.size(), one notch per key. Signals are blocked, so setting 0
        // does not trigger a jump.
        progress_->setRange(0, static_cast<int>(keys.size()));
        progress_->setValue(0);
    }
    show();
    raise();
    // Applies the current speed's falling options to the new replay and puts the combo box in step
    // with speed_.
    SetSpeed(speed_);
    if (playing)
        Play();
    ShowState();
}

bool ReplayBar::Playing() const
{
    return replay_ && timer_->isActive();
}

void ReplayBar::Play()
{
    if (!replay_)
        return;
    // From the end, play starts again from the beginning.
    if (replay_->AtEnd())
        JumpTo(0);
    // The delay is NormalStepMs divided by the speed: 500 / 0.5 gives 1000 ms, and 500 / 8 gives
    // 62.5, which std::lround makes 63 ms.
    timer_->start(static_cast<int>(std::lround(NormalStepMs / Speeds[static_cast<std::size_t>(speed_)])));
    ShowState();
}

void ReplayBar::Pause()
{
    timer_->stop();
    ShowState();
}

void ReplayBar::Tick()
{
    if (!replay_)
        return;
    // When no key is left to play, the timer stays stopped and ShowState, through Pause, turns the
    // icon back to Play.
    if (!replay_->StepForward()) {
        Pause();
        return;
    }
    // The key may have ended the level (its congratulations shown, the
    // next level loaded): then the replay is over.
    emit Stepped();
    // The timer is re-armed only while the replay can go on: not after the level was left, not at
    // the last key, and not in a lost position.
    if (replay_ && !replay_->LevelLeft() && !replay_->AtEnd() && !replay_->Lost())
        timer_->start(static_cast<int>(std::lround(NormalStepMs / Speeds[static_cast<std::size_t>(speed_)])));
    ShowState();
}

void ReplayBar::StepForward()
{
    if (!replay_)
        return;
    // A manual step stops playback; Play has to be pressed again to resume.
    timer_->stop();
    if (replay_->StepForward())
        emit Stepped();
    ShowState();
}

void ReplayBar::StepBack()
{
    if (!replay_)
        return;
    timer_->stop();
    if (replay_->StepBack())
        emit Stepped();
    ShowState();
}

void ReplayBar::JumpTo(int at)
{
    if (!replay_)
        return;
    // Remembers whether playback was running, so a jump made during play keeps playing from the
    // new position.
    const bool wasPlaying = timer_->isActive();
    timer_->stop();
    // For the keys replayed by the jump, falling is instant and there is no sound; afterwards the
    // options for the current speed come back.
    UseOptionsForSpeed(true);
    // stepping_ marks the jump, so the slider's valueChanged handler does not start a nested jump.
    stepping_ = true;
    // A negative target becomes 0; any other target is passed on unchanged, as the End button does
    // with Length().
    replay_->JumpTo(static_cast<std::size_t>(std::max(0, at)));
    stepping_ = false;
    UseOptionsForSpeed(false);
    emit Stepped();
    if (wasPlaying && replay_ && !replay_->AtEnd() && !replay_->LevelLeft())
        timer_->start(static_cast<int>(std::lround(NormalStepMs / Speeds[static_cast<std::size_t>(speed_)])));
    ShowState();
}

void ReplayBar::SetSpeed(int index)
{
    // Out-of-range indices are clamped, so + at 8× and - at 0.5× change nothing: speed_ 4 plus one
    // gives 5, which is clamped back to 4.
    speed_ = std::clamp(index, 0, static_cast<int>(Speeds.size()) - 1);
    {
        // Signals are blocked so that updating the combo box does not re-enter SetSpeed through
        // currentIndexChanged.
        const QSignalBlocker quiet(speedBox_);
        speedBox_->setCurrentIndex(speed_);
    }
    if (replay_)
        UseOptionsForSpeed(false);
    // A running timer restarts with the new delay, so the next key comes at the new pace, counted
    // from now.
    if (timer_->isActive())
        timer_->start(static_cast<int>(std::lround(NormalStepMs / Speeds[static_cast<std::size_t>(speed_)])));
}

// Each call starts from the player's saved options, so changes never pile up. A jump forces
// instant falling and silence, 8× forces instant falling, and 4× turns Described falling into
// Fast. Speeds from 0.5× to 2× keep the player's own setting.
void ReplayBar::UseOptionsForSpeed(bool jumping)
{
    if (!gs_.platform)
        return;
    PlayerOptions options = playerOptions_;
    if (jumping) {
        options.falling = FallingSpeed::Instant;
        options.sound = false;
    } else if (Speeds[static_cast<std::size_t>(speed_)] >= 8) {
        options.falling = FallingSpeed::Instant;
    } else if (Speeds[static_cast<std::size_t>(speed_)] >= 4 && options.falling == FallingSpeed::Described) {
        options.falling = FallingSpeed::Fast;
    }
    gs_.platform->UsePlayerOptions(options);
}

// Drops the replay, restores the options saved in Start and hides the bar. The board keeps the
// replayed position for the player.
void ReplayBar::TakeOver()
{
    if (!replay_)
        return;
    timer_->stop();
    replay_.reset();
    if (gs_.platform)
        gs_.platform->UsePlayerOptions(playerOptions_);
    hide();
    emit Finished();
}

void ReplayBar::ShowState()
{
    if (!replay_)
        return;
    // Because every slot ends with ShowState, leaving the level ends the mode here, whichever
    // control caused it.
    if (replay_->LevelLeft()) {
        TakeOver();
        return;
    }
    const bool playing = timer_->isActive();
    play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    // At position 0 there is nothing to go back to. At the end, or in a lost position, there is
    // nothing to play on.
    start_->setEnabled(replay_->At() > 0);
    back_->setEnabled(replay_->At() > 0);
    forward_->setEnabled(!replay_->AtEnd() && !replay_->Lost());
    end_->setEnabled(!replay_->AtEnd() && !replay_->Lost());
    {
        // Signals are blocked so that the slider following the replay is not taken for a drag that
        // jumps.
        const QSignalBlocker quiet(progress_);
        progress_->setValue(static_cast<int>(replay_->At()));
    }
    position_->setText(tr("%1 / %2").arg(replay_->At()).arg(replay_->Length()));
}

bool ReplayBar::HandleKey(const QKeyEvent& event)
{
    if (!replay_)
        return false;
    // The keypad flag is masked off so keypad + and - act like the main keys. Ctrl or Alt
    // combinations and F11 are left to the window.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier) || event.key() == Qt::Key_F11)
        return false;
    switch (event.key()) {
    case Qt::Key_Space: Playing() ? Pause() : Play(); break;
    case Qt::Key_Right: StepForward(); break;
    case Qt::Key_Left: StepBack(); break;
    case Qt::Key_Home: JumpTo(0); break;
    case Qt::Key_End: JumpTo(static_cast<int>(replay_->Length())); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_BracketRight: SetSpeed(speed_ + 1); break;
    case Qt::Key_Minus:
    case Qt::Key_BracketLeft: SetSpeed(speed_ - 1); break;
    case Qt::Key_T:
    case Qt::Key_Escape: TakeOver(); break;
    // Every key reaching the switch makes HandleKey return true, handled or not, so no key reaches
    // the game during a replay.
    default: break; // the game's own keys wait until the player takes over
    }
    return true;
}

} // namespace kelvory
