// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small boards for the rules tests, written bottom up.
#pragma once

#include <string>
#include <vector>

namespace kelvory::test {

// A bottom row that keeps a copy of Windows, a boxed computer and a rival
// diskette apart in the corner, so that a level stays in play.
inline const std::string Floor = "bbbbbbbbbbbbbbbd.e.g";

// The given rows at the bottom of the board, open space above them.
inline std::vector<std::string> Level(std::vector<std::string> bottom)
{
    std::vector<std::string> rows(15 - bottom.size(), std::string(20, '.'));
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

} // namespace kelvory::test
