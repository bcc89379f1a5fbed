// The touching rules: freezing, installing the rival system, pirates and
// worms. Chains of effects travel through CheckList and FallList.
#include "game/Game.h"

#include "board/ItemCatalogue.h"
#include "shell/Helpers.h"

namespace kelvory {

std::string Game::ScanNeighbours(int row, int column, const std::string& codes)
{
    NeighbourCount = 0;
    std::string found;
    const auto visit = [&](int r, int c) {
        const char code = CodeAt(r, c);
        if (codes.find(code) == std::string::npos)
            return;
        if (found.find(code) == std::string::npos)
            found += code;
        ++NeighbourCount;
        NeighbourTable[NeighbourCount] = {r, c};
    };
    if (row > 1)
        visit(row - 1, column);
    if (row < BoardRows)
        visit(row + 1, column);
    if (column > 1)
        visit(row, column - 1);
    if (column < BoardColumns)
        visit(row, column + 1);
    return found;
}

bool Game::ApplyInteractions(int row, int column)
{
    bool result = true;
    char code = CodeAt(row, column);

    if (code == 'f') {
        ScanNeighbours(row, column, "d");
        if (NeighbourCount == 0)
            return result;
        // The pirate has made an illegal copy of Windows.
        Paint(row, column, 4);
        code = 'd';
    }

    if (code == 'd' || code == 'e') {
        if (!Frozen(row, column)) {
            ScanNeighbours(row, column, code == 'd' ? "e" : "d");
            if (NeighbourCount > 0) {
                // Freezing changes only the look, so it is recorded here.
                RecordCellChange(row, column, ItemIndex(code));
                GiveFrozenLook(gs_, row, column);
                const int partners = NeighbourCount;
                const CellPosition table[5] = {NeighbourTable[0], NeighbourTable[1], NeighbourTable[2],
                                               NeighbourTable[3], NeighbourTable[4]};
                for (int k = 1; k <= partners; ++k) {
                    const CellPosition p = table[k];
                    RecordCellChange(p.row, p.column, ItemIndex(CodeAt(p.row, p.column)));
                    GiveFrozenLook(gs_, p.row, p.column);
                    AppendCheck(p.row, p.column);
                    result = false;
                }
            }
        }
        if (code == 'd') {
            ScanNeighbours(row, column, "f");
            const int pirates = NeighbourCount;
            for (int k = 1; k <= pirates; ++k) {
                const CellPosition p = NeighbourTable[k];
                Paint(p.row, p.column, 4);
                AppendCheck(p.row, p.column);
            }
            return result;
        }
    }

    if (code == 'e' || code == 'l') {
        const std::string found = ScanNeighbours(row, column, "gd");
        if (code == 'e' && found.find('g') == std::string::npos)
            return result;
        const int victims = NeighbourCount;
        for (int k = 1; k <= victims; ++k) {
            const CellPosition p = NeighbourTable[k];
            Paint(p.row, p.column, 1);
            AppendFall(p.row, p.column);
        }
        if (Frozen(row, column)) {
            // The computer defrosts and falls when nothing holds it.
            result = false;
            AppendFall(row, column);
        }
        AnimationStep();
        Paint(row, column, 10);
        return result;
    }

    if (code == 'g') {
        ScanNeighbours(row, column, "i");
        if (NeighbourCount > 0) {
            Paint(row, column, 8); // spoiled by the worm
            return result;
        }
        ScanNeighbours(row, column, "e");
        const int computers = NeighbourCount;
        for (int k = 1; k <= computers; ++k) {
            const CellPosition p = NeighbourTable[k];
            Paint(p.row, p.column, 12);
            AppendCheck(p.row, p.column);
            result = false;
        }
        if (computers > 0) {
            AnimationStep();
            Paint(row, column, 1); // the diskette is used up
            result = false;
            AppendFall(row, column);
        }
        return result;
    }

    if (code == 'i') {
        ScanNeighbours(row, column, "g");
        const int diskettes = NeighbourCount;
        for (int k = 1; k <= diskettes; ++k)
            Paint(NeighbourTable[k].row, NeighbourTable[k].column, 8);
    }
    return result;
}

} // namespace kelvory
