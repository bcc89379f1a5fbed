// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Gamepad.h"

#include <QTimer>
#include <SDL.h>

namespace kelvory {

namespace {

// Past half its way the stick is pushed; under a quarter it is back.
constexpr int StickPushed = 16384;
constexpr int StickBack = 8192;

std::optional<PadCommand> StickCommand(int value, int& held, PadCommand negative, PadCommand positive)
{
    const int now = value >= StickPushed ? 1 : value <= -StickPushed ? -1 : 0;
    if (now == 0) {
        if (value < StickBack && value > -StickBack)
            held = 0;
        return std::nullopt;
    }
    if (now == held)
        return std::nullopt;
    held = now;
    return now < 0 ? negative : positive;
}

} // namespace

std::optional<PadCommand> PadCommandOf(const SDL_Event& event, StickState& stick)
{
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            return StickCommand(event.caxis.value, stick.x, PadCommand::Left, PadCommand::Right);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            return StickCommand(event.caxis.value, stick.y, PadCommand::Up, PadCommand::Down);
        return std::nullopt;
    }
    if (event.type != SDL_CONTROLLERBUTTONDOWN)
        return std::nullopt;
    switch (event.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadCommand::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadCommand::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadCommand::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadCommand::Down;
    case SDL_CONTROLLER_BUTTON_A: return PadCommand::PickUp;
    case SDL_CONTROLLER_BUTTON_B: return PadCommand::Undo;
    case SDL_CONTROLLER_BUTTON_Y: return PadCommand::Restart;
    case SDL_CONTROLLER_BUTTON_X: return PadCommand::SmallerBoard;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadCommand::LargerBoard;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadCommand::ShowMe;
    case SDL_CONTROLLER_BUTTON_START: return PadCommand::Options;
    default: return std::nullopt;
    }
}

Gamepad::Gamepad(QObject* parent) : QObject(parent)
{
    // The game has no SDL window: the pad's events must come all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_)
        return;
    // Pads already plugged in arrive as "added" events on the first poll.
    timer_ = new QTimer(this);
    timer_->setInterval(30);
    connect(timer_, &QTimer::timeout, this, &Gamepad::Poll);
    timer_->start();
}

Gamepad::~Gamepad()
{
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    if (ready_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::Poll()
{
    if (!ready_)
        return;
    SDL_Event event;
    // Only the pad's own events: whatever else SDL queues is none of ours.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (pads_.count(id) != 0)
                    SDL_GameControllerClose(pad); // already open: SDL counts opens
                else
                    pads_[id] = pad;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto pad = pads_.find(event.cdevice.which); pad != pads_.end()) {
                SDL_GameControllerClose(pad->second);
                pads_.erase(pad);
            }
            break;
        default:
            if (const std::optional<PadCommand> command = PadCommandOf(event, stick_))
                emit Command(*command);
            break;
        }
    }
    // The raw joystick events behind them are not read: they would pile up.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERAXISMOTION - 1);
}

} // namespace kelvory
