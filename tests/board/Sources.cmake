# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_BOARD_SOURCES
  board/BoardWindowTest.cpp
  board/LevelFileTest.cpp
  board/BestResultsTest.cpp
  board/ProgramFolderTest.cpp
  board/LevelTextsTest.cpp
)
