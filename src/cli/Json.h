// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A few helpers to print JSON Lines.
#pragma once

#include <string>

namespace kelvory::cli {

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& utf8);

} // namespace kelvory::cli
