// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core keeps text as Windows-1252 bytes, as the level files hold it.
// These convert at the boundaries (the Qt windows, the CLI's JSON).
#pragma once

#include <string>

namespace kelvory {

std::string Cp1252ToUtf8(const std::string& text);
// Characters Windows-1252 cannot hold become "?".
std::string Utf8ToCp1252(const std::string& text);

} // namespace kelvory
