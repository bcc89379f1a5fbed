// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay mode of the game window: a bar under the board that plays a
// replay (a level's recording, Show me's whole solution, the game's own
// history) at a chosen speed,
// pauses, steps either way, jumps to the start or the end or anywhere on
// its progress bar, and lets the player take over from the position shown.
// While it is on, the window's keys drive it instead of the game.
#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "game/Replay.h"
#include "shell/PlayerOptions.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class QPushButton;

namespace kelvory {

class ReplayBar : public QWidget {
    Q_OBJECT

public:
    // The speeds offered, as multiples of the normal pace of a key every
    // NormalStepMs.
    static constexpr std::array<double, 5> Speeds = {0.5, 1, 2, 4, 8};
    static constexpr int NormalSpeed = 1;
    static constexpr int NormalStepMs = 500;

    ReplayBar(Game& game, GameState& gs, QWidget* parent = nullptr);
    ~ReplayBar() override;

    // Replays keys from the position on the board, at once or paused; help:
    // whether they are help to the player, or his own keys.
    void Start(const std::string& keys, bool playing, bool help = true);
    bool Active() const { return replay_ != nullptr; }
    bool Playing() const;
    const Replay* Current() const { return replay_.get(); }
    int SpeedIndex() const { return speed_; }

    // The replay's keys: Space plays or pauses, Left and Right step, Home
    // and End jump, + and - change the speed, T or Escape take over. False
    // for a key the replay leaves to the window (F11, Ctrl+plus...).
    bool HandleKey(const QKeyEvent& event);

    void Play();
    void Pause();
    void StepForward();
    void StepBack();
    void JumpTo(int at);
    void SetSpeed(int index);
    // Ends the replay and leaves the position on the board to the player.
    void TakeOver();

signals:
    // A key was played or taken back: the window looks at the new position.
    void Stepped();
    // The replay mode has ended: taken over, or the level was left.
    void Finished();

private:
    void Tick();
    // After every change: the buttons, the progress and the end of the
    // mode when the level was left.
    void ShowState();
    // The falling steps keep pace with the speed; a jump shows none and
    // plays no sound.
    void UseOptionsForSpeed(bool jumping);

    Game& game_;
    GameState& gs_;
    std::unique_ptr<Replay> replay_;
    PlayerOptions playerOptions_;
    int speed_ = NormalSpeed;
    bool stepping_ = false;
    QTimer* timer_ = nullptr;
    QToolButton* start_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* play_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* end_ = nullptr;
    QComboBox* speedBox_ = nullptr;
    QSlider* progress_ = nullptr;
    QLabel* position_ = nullptr;
    QPushButton* takeOver_ = nullptr;
};

} // namespace kelvory
