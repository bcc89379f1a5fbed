# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_UI_SOURCES
  ui/GuiTestMain.cpp
  ui/GameWindowTest.cpp
  ui/GameFeaturesTest.cpp
  ui/GameWindowPolishTest.cpp
  ui/BoardViewTest.cpp
  ui/CongratulationsTest.cpp
  ui/EditorTest.cpp
  ui/GlyphPainterTest.cpp
  ui/HelpTest.cpp
  ui/IntroTest.cpp
  ui/KeyValueDialogTest.cpp
  ui/LevelExchangeTest.cpp
  ui/LanguageTest.cpp
  ui/LevelLoadTest.cpp
  ui/OptionsDialogTest.cpp
  ui/QtPlatformTest.cpp
  ui/PlayAnyWayTest.cpp
  ui/RenderTest.cpp
  ui/ReplayBarTest.cpp
)
