# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_GAME_SOURCES
  game/CarryingTest.cpp
  game/GatesTest.cpp
  game/GravityTest.cpp
  game/HotlineTest.cpp
  game/ProgressionTest.cpp
  game/RecordingTest.cpp
  game/RecordsTest.cpp
  game/ReplayTest.cpp
  game/SavedGamesTest.cpp
  game/SavedHistoryTest.cpp
  game/TouchingRulesTest.cpp
  game/TurnTest.cpp
  game/UndoTest.cpp
)
