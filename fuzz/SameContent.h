// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two level files' lines compared field by field, the entries of the
// questions list only up to the count (the rest is not part of the file).
#pragma once

#include "board/LevelFileFormat.h"

namespace kelvory {

inline bool SameContent(const LevelFileContent& a, const LevelFileContent& b)
{
    if (a.version != b.version || a.skill != b.skill || a.title != b.title || a.gateLine != b.gateLine ||
        a.flagLine != b.flagLine || a.codeLine != b.codeLine || a.stateLine != b.stateLine ||
        a.author != b.author || a.hint != b.hint || a.qandaCount != b.qandaCount)
        return false;
    for (int i = 1; i <= a.qandaCount; ++i)
        if (a.qanda[static_cast<std::size_t>(i)] != b.qanda[static_cast<std::size_t>(i)])
            return false;
    return true;
}

} // namespace kelvory
