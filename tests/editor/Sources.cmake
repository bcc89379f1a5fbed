# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_EDITOR_SOURCES
  editor/EditorTest.cpp
  editor/LevelFoldersTest.cpp
)
