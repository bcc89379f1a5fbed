// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines and numbers of the small text files the game reads: level files,
// best results, the shipped-levels list, the settings' values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvory {

// Lines end with LF or CR LF, as a file edited elsewhere may have them; the
// CR before an LF (or at the very end) is no part of the line. A last line
// without an ending still counts, and no line follows the final ending.
std::vector<std::string> SplitLines(std::string_view bytes);

// The fields of a line, split at every separator (a tab in the game's own
// lists): one more field than separators, empty fields kept.
std::vector<std::string> SplitFields(std::string_view line, char separator = '\t');

// A number written as decimal digits alone (no blank, no sign) and at most
// maxDigits of them: its value, or nothing. A value beyond int reads as the
// largest int.
std::optional<int> ParseDigits(std::string_view text, std::size_t maxDigits = std::string_view::npos);

// The number a text begins with: white space before it skipped, a sign
// allowed, anything after its digits ignored; 0 when the text begins with no
// number. A value beyond int reads as the nearest int.
int LeadingNumber(std::string_view text);

// Sixteen hex digits that tell one version of a file's bytes from another
// (FNV-1a: nobody gains anything by making two of them agree).
std::string Fingerprint(std::string_view bytes);

} // namespace kelvory
