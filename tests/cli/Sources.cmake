# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(TEST_CLI_SOURCES
  cli/ExchangeTest.cpp
  cli/PlayTest.cpp
  cli/SolveTest.cpp
  cli/VerifyTest.cpp
)
