// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readable text form of a level file that `dump` prints and `pack`
// turns back into the file, byte for byte.
#pragma once

#include <string>

#include "board/LevelFile.h"

namespace kelvory::cli {

// UTF-8 text, one field per line. fileName is shown for the reader only.
std::string LevelToText(const LevelFileContent& content, const std::string& fileName);

// Parses what LevelToText prints. On failure returns false and sets problem
// to "line N: what is wrong".
bool LevelFromText(const std::string& text, LevelFileContent& content, std::string& problem);

// A Windows-1252 text as one line of UTF-8: backslash, CR, LF and other
// control characters (and the bytes Windows-1252 leaves undefined) become
// \\, \r, \n and \xHH; a trailing blank is written \x20 so that editors that
// trim lines cannot lose it.
std::string EscapeText(const std::string& cp1252);
// The reverse; false on a malformed escape.
bool UnescapeText(const std::string& utf8, std::string& cp1252);

} // namespace kelvory::cli
