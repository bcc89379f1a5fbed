// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include "board/LevelTexts.h"

#include <cctype>
#include <cstdio>

#include "board/LevelFile.h"
#include "board/LevelTexts.h"
#include "shell/Helpers.h"
#include "shell/Keys.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/SmallText.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

std::string TrimRight(std::string text)
{
    // Only trailing spaces are removed, as padding at the end of a skill name.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

Game::Game(GameState& gs, GameView& view) : gs_(gs), view_(view)
{
    gs_.CurrentItem = 1;
    window_.LoadPrototypes(gs_);
    // The window is set in gs before CreateBoardCells runs.
    gs_.GameWindow = &window_;
    CreateBoardCells(gs_, window_);
    ClearLevelInfo(gs_);
    gs_.LevelNumber = 0;
    LevelState = LevelStatus::Playing;
    ResetBlueScreen();
    // The observer is added last, so the cells set up above pass nothing to RecordCellChange.
    window_.AddObserver(this);
}

Game::~Game()
{
    window_.RemoveObserver(this);
    // The pointer is cleared only while it still names this window.
    if (gs_.GameWindow == &window_)
        gs_.GameWindow = nullptr;
}

void Game::BeforeCellChange(int row, int column, int index)
{
    RecordCellChange(row, column, index);
}

void Game::Paint(int row, int column, int index)
{
    // In lean mode only the rules board changes; no window cell is painted.
    if (lean_)
        PaintRulesCell(row, column, index);
    else
        SetCell(gs_, window_, row, column, index);
}

void Game::Freeze(int row, int column)
{
    if (lean_) {
        rulesBoard_[RulesIndex(row, column)].frozen = true;
        windowBehind_ = true;
    } else {
        GiveFrozenLook(gs_, window_, row, column);
    }
}

void Game::Activate()
{
    // Arriving from the intro moves on to the next level once, with ResumePending set.
    if (gs_.FromIntro) {
        ResumePending = true;
        NextLevel();
    }
    gs_.FromIntro = false;
}

void Game::KeyDown(int keyCode, int shift)
{
    bool pass = true;
    // During playback, any key other than K or space first asks whether to leave playback. If the
    // answer is no, the key is dropped.
    if (gs_.PlaybackPos > 0 && keyCode != KeyK && keyCode != KeySpaceBar)
        pass = AskExitPlayback();
    if (pass)
        RunTurn(keyCode, shift);
}

void Game::KeyPress(int charCode)
{
    if (BlueScreenShown)
        return;
    // Only the low byte is taken, lower-cased, so 'L' and 'l' act alike.
    const char key = static_cast<char>(std::tolower(charCode & 0xFF));
    // While a playback runs, only space gets through.
    if (gs_.PlaybackPos != 0 && key != ' ')
        return;
    // On a memory level these keys beep and do nothing, and k plays the solution rather than
    // stepping a playback.
    if (memoryLevel_) {
        switch (key) {
        case 'l':
        case 'n':
        case 'p':
        case 's':
        case 'e':
        case 'c':
        case 'o': Beep(gs_); return;
        case 'k': PlaySolution(); return;
        default: break;
        }
    }
    switch (key) {
    case 'l': LoadChosenLevel(); break;
    case 'q': QuitGame(); break;
    case 'r': RestartLevel(); break;
    case 'u': Undo(); break;
    case 'y': Redo(); break;
    case 'n': NextLevel(); break;
    case 'p': PreviousLevel(); break;
    case '?': view_.ShowHelp(); break;
    case 'h': view_.ShowMe(); break;
    case 'o': view_.ShowOptions(); break;
    case 's': SaveGame(); break;
    case 'e': RestoreGame(); break;
    case 'c': SetRecording(!gs_.RecordingOn); break;
    case 'k': PlaybackKey(); break;
    case ' ':
        // Space does something only during a playback.
        if (gs_.PlaybackPos > 0)
            PlaybackKey();
        break;
    default: break; // swallowed
    }
}

LevelRead Game::LoadLevelIntoWindow()
{
    const std::int16_t oldNumber = gs_.LevelNumber;
    // The number comes from the file name before the read. If the read fails, the old number is
    // restored below.
    gs_.LevelNumber = static_cast<std::int16_t>(LevelNumberOfFileName(gs_.LevelFileName));
    view_.ShowPlayerPicture(false);
    LevelRead read = ReadLevelFile(gs_, window_);
    view_.ShowPlayerPicture(true);
    if (read.Loaded()) {
        view_.SetCaption(Say(KELVORY_TEXT("Game", "Level #%1 by %2:  %3"),
                             {std::to_string(gs_.LevelNumber), gs_.LevelAuthor,
                              ShownLevelText(gs_, gs_.LevelNumber, "title", gs_.LevelTitle)}));
        ResetTurnState();
        // A new attempt at the level, without help so far.
        assisted_ = false;
        FindPar();
        ShowBestResult();
    } else {
        gs_.LevelNumber = oldNumber;
    }
    return read;
}

void Game::StartLevel()
{
    window_.ClearTexture();
    view_.ClearWindowPicture();
    Moves = 0;
    // The key list starts empty here, so Checkpoint counts keys from the level start.
    playedKeys_ = std::string();
    CheckCount = 0;
    FallCount = 0;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            // Cells are visited row by row, left to right. Each cell's interactions are applied,
            // movable items and the technician are queued to fall, and the board settles before
            // the next cell is visited.
            const bool ok = ApplyInteractions(row, column);
            const char code = CodeAt(row, column);
            if (ok && (IsMovable(code) || code == CodeTechnician))
                AppendFall(row, column);
            Settle();
            // The codes 'b' and 'c' get a transparent back and the window's texture.
            if (code == 'b' || code == 'c') {
                window_.At(row, column).BackStyle = BackStyleTransparent;
                window_.PaintTexture(row, column);
            }
        }
    // The walls' new look and their texture are shown at once, as every
    // other change of the level start is.
    window_.NotifyBoardChanged();

    // A skill outside 0 to 3 falls back to entry 0, which keeps the index within SkillColours and
    // SkillNames.
    const std::size_t skill = gs_.SkillLevel >= 0 && gs_.SkillLevel <= 3 ? static_cast<std::size_t>(gs_.SkillLevel) : 0;
    view_.SetPhone(static_cast<Colour>(LeadingNumber(gs_.SkillColours[skill])),
                   Say(KELVORY_TEXT("Hotline", "Technical Support Hotline for %1 Levels."),
                       {TrimRight(gs_.SkillNames[skill])}));
    FaceDirection("e");
    ShowCounters();
}

void Game::ShowCounters()
{
    // The first counter adds the boxed and frozen counts together.
    view_.ShowCounters(BoxedCount + FrozenCount, WindowsCount, DisketteCount, Moves);
    view_.PlacePlayerPicture(gs_.PlayerRow, gs_.PlayerCol);
}

void Game::FaceDirection(std::string_view letter)
{
    gs_.Facing.assign(letter);
    // The picture takes one side for "e" and the other for every other letter.
    view_.SetPlayerFacing(letter == "e");
    // A board without a technician has no cell to repaint.
    if (HasTechnician())
        Paint(gs_.PlayerRow, gs_.PlayerCol, IndexTechnician);
}

} // namespace kelvory
