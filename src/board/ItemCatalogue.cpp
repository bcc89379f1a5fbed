// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ItemCatalogue.h"

#include <cstring>

#include "shell/GameState.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// The tips are English; the editor shows them in the player's language.
const char* const WindowsTip =
    KELVORY_TEXT("Items", "Windows, when touches a boxed computer, both the computer and windows will freeze!").english;

// Each code is its index + 96: 'a' (97) is index 1, the technician code 0x7F (127) is index 31,
// and the password gate 0x83 (131) is index 35. The tips are the English texts; entries 11 and 12
// have none.
const ItemKind Kinds[] = {
    {1, 'a', "OpenSpace", KELVORY_TEXT("Items", "Open Space").english, true},
    {2, 'b', "Wall", KELVORY_TEXT("Items", "Floor or Wall").english, true},
    {3, 'c', "ElevatorShaft", KELVORY_TEXT("Items", "Elevator-shaft up for you or for the diskettes.").english, true},
    {4, 'd', "WindowsCopy", WindowsTip, true},
    {5, 'e', "BoxedComputer",
     KELVORY_TEXT("Items",
                  "Boxed computer waiting for installation of an operating system.").english,
     true},
    {6, 'f', "Pirate", WindowsTip, true},
    {7, 'g', "RivalDiskette",
     KELVORY_TEXT("Items",
                  "3.5\" diskette containing rival Operating System. Will install by touching frozen or boxed "
                  "computer.").english,
     true},
    {8, 'h', "OldDiskette",
     KELVORY_TEXT("Items",
                  "5.25\" diskette; not good for much except stepping on and pushing up elevator shafts.").english,
     true},
    {9, 'i', "Worm",
     KELVORY_TEXT("Items",
                  "Virus or worm - if touches the rival operating system diskette, the diskette will be rendered "
                  "useless.").english,
     true},
    {10, 'j', "RivalComputer", KELVORY_TEXT("Items", "Computer with rival operating system installed.").english, true},
    {11, 'k', "NavyComputer", "", false},
    {12, 'l', "InstallingComputer", "", false},
    {13, 'm', "Mouse", KELVORY_TEXT("Items", "Mouse; will try to run away if picked up.").english, true},
    {14, 'n', "FalseFloor", KELVORY_TEXT("Items", "False Floor; breaks first time it is crossed.").english, true},
    {31, CodeTechnician, "Technician",
     KELVORY_TEXT("Items",
                  "Ivo the computer technician; he looks a bit different in the game.").english,
     true},
    {35, CodePasswordGate, "PasswordGate",
     KELVORY_TEXT("Items",
                  "Obstructed passageway - need to supply password to get past.").english,
     true},
};

// This builds a look only. Tag, BorderStyle and ToolTipText keep their defaults, and ItemPrototype
// sets Tag and tip afterwards.
Cell Look(unsigned char glyph, Colour fore, Colour back, std::int16_t backStyle, bool bold)
{
    Cell cell;
    cell.Caption = glyph;
    cell.ForeColor = fore;
    cell.BackColor = back;
    cell.BackStyle = backStyle;
    cell.Bold = bold;
    return cell;
}

} // namespace

bool IsMovable(char code)
{
    // strchr would match a '\0' at the string's terminator, so the null code is ruled out first.
    return code != '\0' && std::strchr(MovableCodes, code) != nullptr;
}

std::int16_t ItemIndex(char code)
{
    // The byte is read unsigned, so codes above 0x7F give indexes above 31 instead of negatives:
    // 0x83 gives 131 - 96 = 35.
    return static_cast<std::int16_t>(static_cast<unsigned char>(code) - 96);
}

char ItemCode(int index)
{
    // This is the inverse of ItemIndex: index 35 becomes byte 131, the password-gate code.
    return static_cast<char>(static_cast<unsigned char>(index + 96));
}

bool IsCatalogueIndex(int index)
{
    // These are the sixteen indexes that Kinds and ItemPrototype both list.
    return (index >= 1 && index <= 14) || index == 31 || index == 35;
}

bool IsCatalogueCode(char code)
{
    // Codes outside the table fall outside these ranges: '`' (96) gives 0 and 'o' gives 15.
    return IsCatalogueIndex(ItemIndex(code));
}

std::string PadTwo(int n)
{
    // 7 becomes "07"; 10 and above keep their own digits.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string PadThree(int n)
{
    // 5 gives "005", 42 gives "042" and 123 gives "123".
    return (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
}

std::string CellName(int row, int column)
{
    // Row 3, column 12 gives "r03c12".
    return "r" + PadTwo(row) + "c" + PadTwo(column);
}

const ItemKind* ItemKinds(int* count)
{
    *count = static_cast<int>(sizeof Kinds / sizeof Kinds[0]);
    return Kinds;
}

const ItemKind* FindItemKind(int index)
{
    // A linear search that returns null for any index missing from the table, such as 15.
    for (const ItemKind& kind : Kinds)
        if (kind.index == index)
            return &kind;
    return nullptr;
}

Cell ItemPrototype(int index, BoardKind kind, const GameState& gs)
{
    const bool game = kind == BoardKind::Game;
    // Walls and elevator shafts share this back colour.
    const Colour wallBack = RGB(18, 31, 66);
    Cell cell;
    switch (index) {
    case 1: cell = Look(0, WindowTextColour, gs.OpenSpaceColour, BackStyleTransparent, false); break;
    case 2: cell = Look(0, WindowTextColour, wallBack, BackStyleOpaque, false); break;
    case 3: cell = Look(0xDD, RGB(255, 255, 255), wallBack, BackStyleOpaque, false); break;
    case 4: cell = Look(0xFF, RGB(0, 128, 0), WindowColour, BackStyleTransparent, false); break;
    case 5: cell = Look(0x3A, WindowTextColour, RGB(255, 255, 255), BackStyleOpaque, false); break;
    case 6: cell = Look(0x4E, RGB(128, 64, 0), WindowColour, BackStyleTransparent, true); break;
    case 7: cell = Look(0x3C, RGB(192, 0, 0), WindowColour, BackStyleTransparent, true); break;
    case 8: cell = Look(0x3D, RGB(0, 0, 0), WindowColour, BackStyleTransparent, true); break;
    case 9: cell = Look(0x62, RGB(128, 64, 0), WindowColour, BackStyleTransparent, false); break;
    case 10: cell = Look(0x3A, RGB(192, 0, 0), WindowColour, BackStyleTransparent, false); break;
    case 11:
    // Indexes 11 and 12 share one look and differ only in their Tag.
    case 12: cell = Look(0x3A, RGB(0, 0, 128), WindowColour, BackStyleTransparent, false); break;
    case 13: cell = Look(0x39, RGB(128, 0, 128), WindowColour, BackStyleTransparent, false); break;
    case 14:
        // The false floor is an opaque glyph in the game but an opaque block with no glyph in the
        // editor.
        cell = game ? Look(0x76, RGB(80, 130, 175), RGB(75, 125, 175), BackStyleOpaque, false)
                    : Look(0, WindowTextColour, RGB(128, 128, 255), BackStyleOpaque, false);
        break;
    case 31:
        // In the game the cell glyph takes the window's back colour: the
        // technician is drawn as a picture there.
        cell = Look(GlyphTechnician, game ? gs.OpenSpaceColour : RGB(0, 128, 128), WindowColour,
                    BackStyleTransparent, true);
        break;
    case 35: cell = Look(0xB4, RGB(0, 0, 128), WindowColour, BackStyleTransparent, false); break;
    // Indexes outside the catalogue get an empty Cell, with no Tag or tip set here.
    default: return Cell{};
    }
    // ItemCode keeps the Tag consistent with ItemIndex, so the code that SetCell returns maps back
    // to the same index.
    cell.Tag = ItemCode(index);
    if (const ItemKind* item = FindItemKind(index))
        cell.ToolTipText = item->editorTip;
    return cell;
}

} // namespace kelvory
