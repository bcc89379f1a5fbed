// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game with everything it plays on, wired in the one order that works: a
// platform, a settings store, a state that plays in game mode on that
// platform, a view, and the game on state and view. The headless tool, the
// searches, the editor's level-start check and the tests each hold one; the
// Qt window is its own view and plays on the application's state.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "game/Game.h"
#include "shell/GameState.h"
#include "shell/Settings.h"

namespace kelvory {

template <typename PlatformType, typename ViewType>
class StandaloneGame {
public:
    // Runs on the wired state before the game window loads, as the intro
    // and Play Game run before the real window loads. It may hand the state
    // the settings store; a game without one reads no settings.
    using Preparation = std::function<void(GameState&, PlatformType&, MemorySettingsStore&)>;

    // state: a fresh state, or one to play on (test-play plays on a copy of
    // the editor's, with its settings).
    explicit StandaloneGame(GameState state = {}, const Preparation& prepare = nullptr)
        : gs(Wired(std::move(state), prepare)), view(ViewOn(gs, platform)), game(gs, view)
    {
    }
    StandaloneGame(const StandaloneGame&) = delete;
    StandaloneGame& operator=(const StandaloneGame&) = delete;

    PlatformType platform;
    MemorySettingsStore settings;
    GameState gs;
    ViewType view;
    Game game;

private:
    GameState Wired(GameState state, const Preparation& prepare)
    {
        state.platform = &platform;
        state.RunMode = RunModeGame;
        if (prepare)
            prepare(state, platform, settings);
        return state;
    }
    // A scripted view tells its platform of the congratulations; a silent
    // one needs nothing.
    static ViewType ViewOn(GameState& state, PlatformType& on)
    {
        if constexpr (std::is_constructible_v<ViewType, GameState&, PlatformType*>)
            return ViewType(state, &on);
        else
            return ViewType();
    }
};

} // namespace kelvory
