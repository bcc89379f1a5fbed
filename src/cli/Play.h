// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kelvory::cli {

// kelvory-cli play FILE [options]: argv[1] is "play".
int RunPlay(int argc, char** argv);

} // namespace kelvory::cli
