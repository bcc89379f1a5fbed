// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as Play Game opens it, for the window tests.
#pragma once

#include <QtTest/QTest>

#include "ui/frmGame.h"
#include "shell/Startup.h"

namespace kelvory::test {

// Opens the game window and waits until it is on screen and has loaded its
// first level (the test checks which).
inline frmGame* OpenGameWindow(GameState& gs)
{
    PrepareRunMode(gs, RunModeGame);
    auto* window = new frmGame(gs);
    window->show();
    if (QTest::qWaitForWindowExposed(window))
        for (int i = 0; i < 100 && gs.LevelNumber == 0; ++i)
            QTest::qWait(10);
    return window;
}

} // namespace kelvory::test
