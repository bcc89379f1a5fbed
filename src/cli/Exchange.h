// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli export and import: a level folder to a level pack and back.
#pragma once

namespace kelvory::cli {

// kelvory-cli export FOLDER PACK: argv[1] is "export".
int RunExport(int argc, char** argv);
// kelvory-cli import PACK PROGRAM_FOLDER [--replace]: argv[1] is "import".
int RunImport(int argc, char** argv);

} // namespace kelvory::cli
