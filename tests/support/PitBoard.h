// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pit board, for Show me and the dead-end check: lifting the diskette
// and dropping it to the west wins at once (x w x); dropping it east instead
// sends it down a pit two cells deep, where nobody can ever lift it again
// (x e x).
#pragma once

#include <string>
#include <vector>

namespace kelvory::test {

inline std::vector<std::string> PitBoard()
{
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows.push_back("DE.@g...............");
    rows.push_back("bbbbb.bbbbbbbbbbbbbb");
    rows.push_back("bbbbb.bbbbbbbbbbbbbb");
    return rows;
}

} // namespace kelvory::test
