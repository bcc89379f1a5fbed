// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The item kinds: codes, indexes, names and looks of both board windows.
#pragma once

#include <string>

#include "board/Cell.h"
#include "shell/GameStateFwd.h"

namespace kelvory {

enum class BoardKind { Game, Editor };

// The platform's system colours for window background and window text.
constexpr Colour WindowColour = RGB(255, 255, 255);
constexpr Colour WindowTextColour = RGB(0, 0, 0);

constexpr unsigned char GlyphTechnician = 0x4A;
constexpr unsigned char GlyphTelephone = 0x28;

inline const char* const MovableCodes = "defghijm";

// Item indexes the rules, the editor and the tools name (the catalogue's
// index is the code's Windows-1252 value minus 96).
constexpr int IndexOpenSpace = 1;
constexpr int IndexWindowsCopy = 4;
constexpr int IndexBoxedComputer = 5;
constexpr int IndexRivalDiskette = 7;
constexpr int IndexOldDiskette = 8;
constexpr int IndexRivalComputer = 10;
constexpr int IndexInstallingComputer = 12;
constexpr int IndexMouse = 13;
constexpr int IndexTechnician = 31;
constexpr int IndexPasswordGate = 35;

bool IsMovable(char code);
// Windows-1252 value of the code minus 96.
std::int16_t ItemIndex(char code);
char ItemCode(int index);
// True for the indexes that have a prototype (1..14, 31, 35).
bool IsCatalogueIndex(int index);
bool IsCatalogueCode(char code);

std::string PadTwo(int n);
std::string PadThree(int n);
std::string CellName(int row, int column);

struct ItemKind {
    int index;
    char code;
    const char* name;        // OpenSpace, Wall, ...
    const char* editorTip;   // editor tooltip, empty when none
    bool inPalette;
};

// Every catalogue entry, in index order.
const ItemKind* ItemKinds(int* count);
const ItemKind* FindItemKind(int index);

// The prototype of an item as the given window has it after its load
// adjustments (Item01..Item03 colours in both, Item14 and Item31 in the game).
Cell ItemPrototype(int index, BoardKind kind, const GameState& gs);

} // namespace kelvory
