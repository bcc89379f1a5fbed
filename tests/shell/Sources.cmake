# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_SHELL_SOURCES
  shell/KeyBindingsTest.cpp
  shell/KeyValueTest.cpp
  shell/PlayerOptionsTest.cpp
  shell/SafeFileTest.cpp
  shell/SettingsTest.cpp
  shell/SmallTextTest.cpp
  shell/WordingTest.cpp
)
