# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_SOLVER_SOURCES
  solver/AdvisorTest.cpp
  solver/ReaperTest.cpp
  solver/ReplaySearchTest.cpp
  solver/HintStepTest.cpp
  solver/SolverTest.cpp
  solver/WalkPathTest.cpp
)
