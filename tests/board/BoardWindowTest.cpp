// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "board/BoardWindow.h"
#include "board/ItemCatalogue.h"
#include "support/TestBoard.h"

namespace kelvory {
namespace {

using test::TestSession;

TEST(ItemCatalogue, NamesAndIndexes)
{
    // Item indexes are 1-based from 'a', so 'a' is 1 and the technician and password-gate codes
    // land at 31 and 35.
    EXPECT_EQ(PadTwo(9), "09");
    EXPECT_EQ(PadTwo(15), "15");
    EXPECT_EQ(PadThree(7), "007");
    EXPECT_EQ(PadThree(42), "042");
    EXPECT_EQ(PadThree(100), "100");
    EXPECT_EQ(CellName(1, 1), "r01c01");
    EXPECT_EQ(CellName(15, 20), "r15c20");
    EXPECT_EQ(ItemIndex(CodePasswordGate), 35);
    EXPECT_EQ(ItemIndex(CodeTechnician), 31);
    EXPECT_EQ(ItemIndex('a'), 1);
    // Only these eight codes count as movable. The walls, 'k', 'l', 'n', 'z', the two high bytes
    // and NUL below all do not.
    for (char c : std::string("defghijm"))
        EXPECT_TRUE(IsMovable(c)) << c;
    for (char c : std::string("abcklnz\x7F\x83"))
        EXPECT_FALSE(IsMovable(c)) << c;
    EXPECT_FALSE(IsMovable('\0'));
    EXPECT_FALSE(IsCatalogueCode('o'));
    EXPECT_TRUE(IsCatalogueCode(CodePasswordGate));
}

TEST(ItemCatalogue, WindowsDifferOnlyInTheirLoadAdjustments)
{
    GameState gs;
    // The same index 14 gives different prototypes per BoardKind: the game version has a caption
    // and a darker back colour, while the editor version has caption 0.
    const Cell gameFloor = ItemPrototype(14, BoardKind::Game, gs);
    const Cell editFloor = ItemPrototype(14, BoardKind::Editor, gs);
    EXPECT_EQ(gameFloor.Caption, 0x76);
    EXPECT_EQ(gameFloor.BackColor, RGB(75, 125, 175));
    EXPECT_EQ(editFloor.Caption, 0);
    EXPECT_EQ(editFloor.BackColor, RGB(128, 128, 255));
    // In the game, prototype 31 takes its fore colour from GameState, so it follows
    // OpenSpaceColour; the editor version has a fixed colour.
    EXPECT_EQ(ItemPrototype(31, BoardKind::Game, gs).ForeColor, gs.OpenSpaceColour);
    EXPECT_EQ(ItemPrototype(31, BoardKind::Editor, gs).ForeColor, RGB(0, 128, 128));
    EXPECT_EQ(ItemPrototype(3, BoardKind::Game, gs).BackColor, RGB(18, 31, 66));
    EXPECT_EQ(ItemPrototype(7, BoardKind::Editor, gs).ToolTipText,
              "3.5\" diskette containing rival Operating System. Will install by touching frozen or boxed computer.");
}

TEST(SetCell, TheTechnicianIsAlwaysOne)
{
    TestSession s;
    s.Paint(10, 10, '@');
    EXPECT_EQ(s.gs.PlayerRow, 10);
    // Painting '@' elsewhere turns the old cell back to open space, so exactly one technician
    // stays, and PlayerRow/PlayerCol track the new cell.
    s.Paint(3, 4, '@');
    EXPECT_EQ(s.CodeAt(10, 10), 'a');
    EXPECT_EQ(s.CodeAt(3, 4), CodeTechnician);
    EXPECT_EQ(s.gs.PlayerRow, 3);
    EXPECT_EQ(s.gs.PlayerCol, 4);

    // Repainting his own cell (the turn-around) keeps him there.
    s.Paint(3, 4, '@');
    EXPECT_EQ(s.CodeAt(3, 4), CodeTechnician);
    EXPECT_EQ(s.gs.PlayerRow, 3);

    // Painting anything else over him leaves no technician.
    s.Paint(3, 4, 'b');
    // Once no technician is left, PlayerRow and PlayerCol fall to 0 and the level counts as
    // modified.
    EXPECT_EQ(s.gs.PlayerRow, 0);
    EXPECT_EQ(s.gs.PlayerCol, 0);
    EXPECT_TRUE(s.gs.LevelModified);
}

struct Recorder : CellObserver {
    std::vector<std::string> calls;
    void BeforeCellChange(int row, int column, int index) override
    {
        // Each entry records the row, column and item index, for example "before r10c11 31" for
        // the technician at index 31.
        calls.push_back("before " + CellName(row, column) + " " + std::to_string(index));
    }
    void CellChanged(int row, int column) override { calls.push_back("changed " + CellName(row, column)); }
};

TEST(SetCell, ObserversHearOfEveryChangeBeforeItHappens)
{
    TestSession s;
    s.Paint(10, 10, '@');
    Recorder recorder;
    s.window.AddObserver(&recorder);
    s.Paint(10, 11, '@');
    // Moving the technician from r10c10 to r10c11 announces the new cell, then the old one. The
    // changes arrive in the opposite order: old cell first, new cell last.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"before r10c11 31", "before r10c10 31", "changed r10c10",
                                                         "changed r10c11"}));
    recorder.calls.clear();
    // While BoardLoading is set, observers hear only BeforeCellChange; no CellChanged follows. 'b'
    // is index 2.
    s.gs.BoardLoading = true;
    s.Paint(1, 1, 'b');
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"before r01c01 2"}));
    s.window.RemoveObserver(&recorder);
}

TEST(CopyCellLook, BordersFollowTheRules)
{
    TestSession game;
    game.Paint(1, 1, 'e');
    game.Paint(1, 2, 'b');
    // In the game a loose 'e' is framed and a wall is not; the frozen 'E' loses its frame and its
    // background turns transparent.
    EXPECT_EQ(game.window.At(1, 1).BorderStyle, 1);
    EXPECT_EQ(game.window.At(1, 2).BorderStyle, 0);
    game.Paint(1, 1, 'E');
    EXPECT_EQ(game.window.At(1, 1).BorderStyle, 0);
    EXPECT_EQ(game.window.At(1, 1).BackStyle, BackStyleTransparent);
    EXPECT_TRUE(IsFrozen(game.gs, game.window.At(1, 1)));

    TestSession editor(RunModeEditor, BoardKind::Editor);
    editor.Paint(1, 2, 'b');
    editor.Paint(1, 3, 'c');
    editor.Paint(1, 4, 'd');
    // In the editor, 'b' and 'c' are framed and 'd' is not, the reverse of the game's choice for
    // walls.
    EXPECT_EQ(editor.window.At(1, 2).BorderStyle, 1);
    EXPECT_EQ(editor.window.At(1, 3).BorderStyle, 1);
    EXPECT_EQ(editor.window.At(1, 4).BorderStyle, 0);

    // The grid toggle frames every ordinary cell and leaves the rest alone.
    editor.gs.GridBorder = 1;
    // GridBorder 1 frames every ordinary cell, including open space at 5,5.
    ApplyGridIfOn(editor.gs, editor.window);
    EXPECT_EQ(editor.window.At(1, 4).BorderStyle, 1);
    EXPECT_EQ(editor.window.At(5, 5).BorderStyle, 1);
    editor.gs.GridBorder = 0;
    // With GridBorder 0, ApplyGridIfOn does nothing. Only ApplyGrid removes the grid frames, and
    // the wall at 1,2 keeps its own frame.
    ApplyGridIfOn(editor.gs, editor.window);
    EXPECT_EQ(editor.window.At(5, 5).BorderStyle, 1);
    ApplyGrid(editor.gs, editor.window);
    EXPECT_EQ(editor.window.At(5, 5).BorderStyle, 0);
    EXPECT_EQ(editor.window.At(1, 2).BorderStyle, 1);
}

TEST(CopyCellLook, TheEditorCopiesThePaletteTooltipOnce)
{
    TestSession editor(RunModeEditor, BoardKind::Editor);
    // CopyToolTipOnce lets one paint copy the palette tooltip and is then cleared, so the second
    // 'm' gets no text.
    editor.gs.CopyToolTipOnce = true;
    editor.Paint(2, 2, 'm');
    editor.Paint(2, 3, 'm');
    EXPECT_EQ(editor.window.At(2, 2).ToolTipText, "Mouse; will try to run away if picked up.");
    EXPECT_EQ(editor.window.At(2, 3).ToolTipText, "");
    EXPECT_FALSE(editor.gs.CopyToolTipOnce);
}

TEST(CreateBoardCells, ANewBoardIsAllOpenSpace)
{
    TestSession s;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            EXPECT_EQ(s.CodeAt(row, column), 'a');
            EXPECT_EQ(s.window.At(row, column).BackColor, s.gs.OpenSpaceColour);
        }
    s.gs.PlayerRow = 3;
    s.gs.LevelTitle = "x";
    // ClearLevelInfo resets the player position and the title but leaves the cells alone.
    ClearLevelInfo(s.gs);
    EXPECT_EQ(s.gs.PlayerRow, 0);
    EXPECT_EQ(s.gs.LevelTitle, "");
}

} // namespace
} // namespace kelvory
