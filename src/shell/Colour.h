// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A colour as the level rules compare it. Apart from GameState so that the
// cell and the window's view see colours without the whole state record.
#pragma once

#include <cstdint>

namespace kelvory {

using Colour = std::uint32_t;

// Colours are r + 256*g + 65536*b, as the level rules compare them.
constexpr Colour RGB(int r, int g, int b)
{
    return static_cast<Colour>(r) + 256u * static_cast<Colour>(g) + 65536u * static_cast<Colour>(b);
}

} // namespace kelvory
