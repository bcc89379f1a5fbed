// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A gamepad through SDL2's game controller interface: every pad plugged in
// (now or later) is opened, its events are read a few dozen times a second,
// and each press becomes one game command. The d-pad and the left stick
// walk, A picks up or drops, B undoes, Y restarts, X and the right shoulder
// make the board smaller and larger, the left shoulder is Show me, Start
// opens the options.
#pragma once

#include <QObject>
#include <map>
#include <optional>

union SDL_Event;
struct _SDL_GameController;
class QTimer;

namespace kelvory {

enum class PadCommand { Left, Right, Up, Down, PickUp, Undo, Restart, SmallerBoard, LargerBoard, ShowMe, Options };

// Where the left stick stands, so that pushing it walks one step and it
// must come back towards the middle before it walks again.
struct StickState {
    int x = 0; // -1 left, 1 right, 0 in between
    int y = 0; // -1 up, 1 down
};

// The command of one SDL event: a button pressed, or the left stick pushed
// past the half of its way; none for anything else.
std::optional<PadCommand> PadCommandOf(const SDL_Event& event, StickState& stick);

class Gamepad : public QObject {
    Q_OBJECT

public:
    explicit Gamepad(QObject* parent = nullptr);
    ~Gamepad() override;

    // False when SDL's game controller interface could not start.
    bool Ready() const { return ready_; }
    int Connected() const { return static_cast<int>(pads_.size()); }
    // Reads every event waiting: pads plugged in and out, presses.
    void Poll();

signals:
    void Command(kelvory::PadCommand command);

private:
    bool ready_ = false;
    QTimer* timer_ = nullptr;
    StickState stick_;
    std::map<int, _SDL_GameController*> pads_; // by SDL's instance id
};

} // namespace kelvory
