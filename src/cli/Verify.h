// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kelvory::cli {

// kelvory-cli verify FOLDER: argv[1] is "verify".
int RunVerify(int argc, char** argv);

} // namespace kelvory::cli
