// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One cell of a board: what a cell label keeps.
#pragma once

#include <cstdint>
#include <string>

#include "shell/Colour.h"

namespace kelvory {

constexpr int BoardRows = 15;
constexpr int BoardColumns = 20;
constexpr int BoardCells = BoardRows * BoardColumns;

// Item codes are Windows-1252 bytes.
constexpr char CodeOpenSpace = 'a';
constexpr char CodeTechnician = '\x7F';
constexpr char CodePasswordGate = '\x83';

constexpr std::int16_t BackStyleTransparent = 0;
constexpr std::int16_t BackStyleOpaque = 1;

struct Cell {
    char Tag = CodeOpenSpace;         // the item code
    unsigned char Caption = 0;        // glyph code of the symbol font, 0 = none
    Colour ForeColor = 0;
    Colour BackColor = 0;
    std::int16_t BackStyle = BackStyleTransparent;
    std::int16_t BorderStyle = 0;     // 0 none, 1 single line
    bool Bold = false;
    std::string ToolTipText;
};

} // namespace kelvory
