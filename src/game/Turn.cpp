// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The move turn: one arrow or pick-up key becomes one move of the
// technician, after which the board settles and the level is judged.
#include "game/Game.h"

#include "board/ItemCatalogue.h"
#include "shell/Helpers.h"
#include "shell/Keys.h"

namespace kelvory {

namespace {

// The letter of a move key; 0 for any other key.
char MoveLetter(int keyCode, const std::string& pickUpKey)
{
    // Move keys are searched first, so a pick-up key with the same code as a move key plays that
    // move. Only the pick-up key's first character counts.
    for (const MoveKey& key : MoveKeys)
        if (key.code == keyCode)
            return key.letter;
    if (!pickUpKey.empty() && keyCode == static_cast<unsigned char>(pickUpKey[0]))
        return 'x';
    return 0;
}

} // namespace

void Game::RunTurn(int keyCode, int shift)
{
    // Cleared on every call, so a key that plays no move leaves MoveDir at 0.
    MoveDir = 0;
    if (LevelState == LevelStatus::Playing) {
        const char letter = MoveLetter(keyCode, gs_.PickUpKey);
        if (letter != 0) {
            MoveDir = letter;
            gs_.LevelTouched = true;
            TurnOnly = false;
            // The letter is added before the turn runs; EndTurn takes it off again when the turn
            // changed nothing. A lean game keeps no played keys.
            if (gs_.RecordingOn)
                gs_.KeystrokeBuffer += letter;
            if (playedKeys_ && !lean_)
                *playedKeys_ += letter;
            BeginTurn();
            if (!HasTechnician()) {
                // Nobody to move: refuse, the undo step stays empty.
                Beep(gs_);
            } else if (letter == 'n') {
                MoveUp();
            } else if (letter == 's') {
                MoveDown();
            } else if (letter == 'w' || letter == 'e') {
                // A sideways key he is not facing only turns him. TurnOnly keeps EndTurn from
                // counting it as a move.
                if (letter != FacingLetter()) {
                    FaceDirection(std::string_view(&letter, 1));
                    TurnOnly = true;
                } else {
                    Walk();
                }
            } else {
                // The pick-up key acts in the direction he faces; MoveDir is set so Dx and
                // LookAhead point that way.
                MoveDir = FacingLetter();
                if (!gs_.Carrying)
                    PickUp();
                else
                    DropItem();
            }
            UpdateCarrying();
            EndTurn();
            CheckLevelStatus(true);
        }
    } else if (BlueScreenShown && keyCode == KeyR && shift == (ShiftKey | CtrlKey)) {
        ResetBlueScreen();
        Undo();
    }
    // Runs after every key, played or not, except while a level is unloading.
    if (!Unloading)
        AdvanceIfComplete();
}

// Returns the cell beside him, the cell diagonally above that, and the cell above him. Past the
// board's edge all three read 'b', and in row 1 the two upper cells do; 'b' passes none of the
// open-space tests.
LookAheadCells Game::LookAhead(int row, int column) const
{
    if ((MoveDir == 'w' && column == 1) || (MoveDir == 'e' && column == BoardColumns))
        return {'b', 'b', 'b'};
    const int dx = Dx();
    const char side = CodeAt(row, column + dx);
    if (row == 1)
        return {side, 'b', 'b'};
    return {side, CodeAt(row - 1, column + dx), CodeAt(row - 1, column)};
}

void Game::Walk()
{
    StepSideways(gs_.PlayerRow, gs_.PlayerCol, IndexTechnician);
}

bool Game::StepSideways(int row, int column, int itemIndex)
{
    const auto [side, diag, above] = LookAhead(row, column);
    // The side cell must be open or a gate. When carrying, the diagonal must also be open, because
    // the load moves along above him.
    if (!((side == CodeOpenSpace || side == CodePasswordGate) && (diag == CodeOpenSpace || !gs_.Carrying))) {
        Beep(gs_);
        return false;
    }
    const int newColumn = column + Dx();
    // The gate's question is asked only after the cells have passed; a wrong answer beeps and
    // nothing moves.
    if (side == CodePasswordGate && !PassGate(row, newColumn)) {
        Beep(gs_);
        return false;
    }
    Paint(row, newColumn, itemIndex);
    // The chain counters are reset before this step starts a new chain.
    CheckCount = 0;
    SetFallCount(0);
    AppendFall(row, newColumn);
    // The load moves from above his old cell to above his new one, and its touching rules are
    // judged there.
    if (gs_.Carrying) {
        Paint(row - 1, newColumn, ItemIndex(above));
        Paint(row - 1, column, IndexOpenSpace);
        ApplyInteractions(row - 1, newColumn);
    } else if (row >= 3 && above != CodeOpenSpace) {
        // What rested on his head may fall now. From row 2 the object in
        // row 1 is left where it is.
        AppendFall(row - 1, column);
    }
    // Runs on the cell he left, after the new cells are painted and before the board settles.
    BreakFalseFloor(row, column);
    Settle();
    return true;
}

// Takes the elevator when a shaft cell lies directly above him, or above his load when carrying;
// otherwise he climbs in the direction he faces.
void Game::MoveUp()
{
    const int r = gs_.Carrying ? gs_.PlayerRow - 2 : gs_.PlayerRow - 1;
    if (r > 0 && CodeAt(r, gs_.PlayerCol) == 'c') {
        RideElevator();
    } else {
        MoveDir = FacingLetter();
        Climb();
    }
}

// Walks up the run of shaft cells from the rider; the target is the open cell just above the
// topmost shaft cell. Rider in row 8 with shaft at 7 and 6 and open space at 5: t goes 8, 7, 6,
// and the target is row 5.
void Game::RideElevator()
{
    const int column = gs_.PlayerCol;
    int top = gs_.PlayerRow;
    int rider = IndexTechnician;
    // When carrying, only a diskette load rides, and he stays behind without it.
    if (gs_.Carrying) {
        top = gs_.PlayerRow - 1;
        rider = ItemIndex(CodeAt(top, column));
        if (rider != IndexRivalDiskette && rider != IndexOldDiskette)
            return; // only diskettes ride
    }
    bool possible = false;
    int t = top;
    while (t > 1) {
        const char code = CodeAt(t - 1, column);
        if (code == 'c') {
            --t;
            continue;
        }
        // t must have moved at least once, so an open cell directly above the rider, with no shaft
        // between, is no ride.
        if (code == CodeOpenSpace && t != top) {
            gs_.TargetRow = static_cast<std::int16_t>(t - 1);
            possible = true;
        }
        break;
    }
    if (!possible)
        return; // a blocked shaft, or one reaching the top row

    Paint(gs_.TargetRow, column, rider);
    Paint(top, column, IndexOpenSpace);
    // The false floor breaks only when he himself leaves the cell.
    if (!gs_.Carrying)
        BreakFalseFloor(top, column);
    gs_.Carrying = false;
    CheckCount = 0;
    SetFallCount(0);
    ApplyInteractions(gs_.TargetRow, column);
    Settle();
}

void Game::Climb()
{
    const auto [side, diag, above] = LookAhead(gs_.PlayerRow, gs_.PlayerCol);
    // He needs the diagonal open, and the cell above him too unless his load fills it. When
    // carrying, the two cells beside and above the load must be open as well.
    bool possible = diag == CodeOpenSpace && (above == CodeOpenSpace || gs_.Carrying);
    if (possible && gs_.Carrying) {
        const LookAheadCells upper = LookAhead(gs_.PlayerRow - 1, gs_.PlayerCol);
        possible = upper.diagonal == CodeOpenSpace && upper.above == CodeOpenSpace;
    }
    if (!possible) {
        Beep(gs_);
        return;
    }
    const int r0 = gs_.PlayerRow, c0 = gs_.PlayerCol;
    // With the side cell open he steps level and the fall list drops him; otherwise he climbs onto
    // the side cell, one row up.
    const int newRow = side == CodeOpenSpace ? r0 : r0 - 1;
    const int newColumn = c0 + Dx();
    Paint(newRow, newColumn, IndexTechnician);
    CheckCount = 0;
    SetFallCount(0);
    AppendFall(newRow, newColumn);
    if (gs_.Carrying) {
        Paint(newRow - 1, newColumn, ItemIndex(above));
        Paint(r0 - 1, c0, IndexOpenSpace);
        ApplyInteractions(newRow - 1, newColumn);
    }
    BreakFalseFloor(r0, c0);
    Settle();
}

// Down only opens a password gate below him after its question is answered, then he falls into it.
// Any other case does nothing and gives no beep.
void Game::MoveDown()
{
    const int row = gs_.PlayerRow, column = gs_.PlayerCol;
    if (row < BoardRows && CodeAt(row + 1, column) == CodePasswordGate && PassGate(row + 1, column)) {
        Paint(row + 1, column, IndexOpenSpace);
        AppendFall(row, column);
        Settle();
    }
}

} // namespace kelvory
