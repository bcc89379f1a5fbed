// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The touching rules: freezing, installing the rival system, pirates and
// worms. Chains of effects travel through CheckList and FallList.
#include "game/Game.h"

#include "board/ItemCatalogue.h"
#include "shell/Helpers.h"

namespace kelvory {

// Looks at up to four neighbours, in the order above, below, left, right, skipping any that lie
// off the 1-based board. found lists each matching code once, in the order first seen, and cells
// lists every match. A cell with 'e' above and below, scanned for "e", gives found "e" and count
// 2.
Neighbours Game::ScanNeighbours(int row, int column, std::string_view codes) const
{
    Neighbours result;
    const auto visit = [&](int r, int c) {
        const char code = CodeAt(r, c);
        if (codes.find(code) == std::string_view::npos)
            return;
        if (result.found.find(code) == std::string::npos)
            result.found += code;
        result.cells[static_cast<std::size_t>(result.count++)] = {r, c};
    };
    if (row > 1)
        visit(row - 1, column);
    if (row < BoardRows)
        visit(row + 1, column);
    if (column > 1)
        visit(row, column - 1);
    if (column < BoardColumns)
        visit(row, column + 1);
    return result;
}

// Returns false when the cell started a change that others must follow: a freeze, an install, a
// used-up diskette or a defrosting computer. Painting only the neighbours leaves it true.
bool Game::ApplyInteractions(int row, int column)
{
    bool result = true;
    char code = CodeAt(row, column);

    // A pirate touching a Windows becomes a copy and is then handled as a 'd' below. It can freeze
    // with a computer beside it and convert further pirates.
    if (code == 'f') {
        if (ScanNeighbours(row, column, "d").count == 0)
            return result;
        // The pirate has made an illegal copy of Windows.
        Paint(row, column, IndexWindowsCopy);
        code = 'd';
    }

    if (code == 'd' || code == 'e') {
        if (!Frozen(row, column)) {
            const Neighbours partners = ScanNeighbours(row, column, code == 'd' ? "e" : "d");
            if (partners.count > 0) {
                // Freezing paints nothing, so it is recorded here.
                RecordCellChange(row, column, ItemIndex(code));
                Freeze(row, column);
                for (int k = 0; k < partners.count; ++k) {
                    const CellPosition p = partners.cells[static_cast<std::size_t>(k)];
                    RecordCellChange(p.row, p.column, ItemIndex(CodeAt(p.row, p.column)));
                    Freeze(p.row, p.column);
                    // Each partner goes on the check list, so its own neighbours are judged in
                    // turn; this is how a freeze spreads along a row of touching items.
                    AppendCheck(p.row, p.column);
                    result = false;
                }
            }
        }
        // A 'd' always returns here, so it never reaches the rival-system rule below.
        if (code == 'd') {
            const Neighbours pirates = ScanNeighbours(row, column, "f");
            for (int k = 0; k < pirates.count; ++k) {
                const CellPosition p = pirates.cells[static_cast<std::size_t>(k)];
                Paint(p.row, p.column, IndexWindowsCopy);
                AppendCheck(p.row, p.column);
            }
            return result;
        }
    }

    // An 'e' acts only when a 'g' touches it; an 'l' acts on any 'g' or 'd' neighbour. Both clear
    // every such neighbour and put it on the fall list, so what rested on it can drop.
    if (code == 'e' || code == 'l') {
        const Neighbours victims = ScanNeighbours(row, column, "gd");
        if (code == 'e' && victims.found.find('g') == std::string::npos)
            return result;
        for (int k = 0; k < victims.count; ++k) {
            const CellPosition p = victims.cells[static_cast<std::size_t>(k)];
            Paint(p.row, p.column, IndexOpenSpace);
            AppendFall(p.row, p.column);
        }
        if (Frozen(row, column)) {
            // The computer defrosts and falls when nothing holds it.
            result = false;
            AppendFall(row, column);
        }
        AnimationStep();
        Paint(row, column, IndexRivalComputer);
        return result;
    }

    // A worm beside the diskette spoils it before any install. Otherwise one diskette installs
    // into every touching 'e' at once and is then used up.
    if (code == 'g') {
        if (ScanNeighbours(row, column, "i").count > 0) {
            Paint(row, column, IndexOldDiskette); // spoiled by the worm
            return result;
        }
        const Neighbours computers = ScanNeighbours(row, column, "e");
        for (int k = 0; k < computers.count; ++k) {
            const CellPosition p = computers.cells[static_cast<std::size_t>(k)];
            Paint(p.row, p.column, IndexInstallingComputer);
            AppendCheck(p.row, p.column);
            result = false;
        }
        if (computers.count > 0) {
            AnimationStep();
            Paint(row, column, IndexOpenSpace); // the diskette is used up
            result = false;
            AppendFall(row, column);
        }
        return result;
    }

    // The worm spoils every touching diskette, but starts no chain: the result stays true.
    if (code == 'i') {
        const Neighbours diskettes = ScanNeighbours(row, column, "g");
        for (int k = 0; k < diskettes.count; ++k)
            Paint(diskettes.cells[static_cast<std::size_t>(k)].row, diskettes.cells[static_cast<std::size_t>(k)].column, IndexOldDiskette);
    }
    return result;
}

} // namespace kelvory
