// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Winning, losing and moving between the levels of the level folder.
#include "game/Game.h"

#include <filesystem>

#include "board/LevelFile.h"
#include "board/LevelFileFormat.h"
#include "board/BestResults.h"
#include "game/Par.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/SmallText.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {
// Played by CheckLevelStatus when a level is lost, after a short pause and before the blue screen;
// lean games skip both the pause and the sound.
const char* const LossSound = "c:\\windows\\media\\tada.wav";
}

// Adds sign (1 when a cell is counted, -1 when it is taken back) to the counter the cell's code
// feeds; an 'e' cell goes to FrozenCount or BoxedCount by its frozen flag, and any other code
// counts nothing. DisketteCount is 16-bit, so its sum is cast back.
void Game::CountCell(char code, bool frozen, int sign)
{
    switch (code) {
    case 'd': WindowsCount += sign; break;
    case 'e': (frozen ? FrozenCount : BoxedCount) += sign; break;
    case 'j': RivalComputerCount += sign; break;
    case 'g': DisketteCount = static_cast<std::int16_t>(DisketteCount + sign); break;
    default: break;
    }
}

// The full recount: every counter is zeroed, then each cell of the 1-based board is added once.
void Game::CountBoard()
{
    BoxedCount = FrozenCount = RivalComputerCount = WindowsCount = 0;
    DisketteCount = 0;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column)
            CountCell(CodeAt(row, column), Frozen(row, column), 1);
}

// The lean recount touches only the cells changed this turn: each one's old code is taken off its
// counter and its present code added, so the counters end as a full recount would leave them.
void Game::CountLeanChanges()
{
    // A cell changed several times in the turn is listed several times; its
    // first entry holds what it was before the turn.
    ++leanTurn_;
    for (const LeanChange& change : leanChanges_) {
        // A position's stamp equals leanTurn_ once it has been handled this turn, so a later entry
        // for the same cell is skipped; counting it again would subtract a state the cell no
        // longer had before the turn.
        std::uint32_t& stamp = leanStamps_[static_cast<std::size_t>(change.position)];
        if (stamp == leanTurn_)
            continue;
        stamp = leanTurn_;
        // Positions run row by row from 1: position 1 is row 1, column 1, and position
        // BoardColumns + 1 is row 2, column 1.
        const int row = (change.position - 1) / BoardColumns + 1, column = (change.position - 1) % BoardColumns + 1;
        CountCell(change.code, change.frozen, -1);
        CountCell(CodeAt(row, column), Frozen(row, column), 1);
    }
}

// Without recount the counters are only shown and judged as they stand.
void Game::CheckLevelStatus(bool recount)
{
    if (recount && lean_) {
        CountLeanChanges();
    } else if (recount) {
        CountBoard();
    }
    ShowCounters();
    if (LevelState == LevelStatus::Playing) {
        // A loss is judged before a win: while windows remain, having no 'e' cells (boxed or
        // frozen) or no diskettes left loses the level.
        if (WindowsCount > 0 && (BoxedCount + FrozenCount == 0 || DisketteCount == 0)) {
            if (!lean_) {
                Pause(gs_, 0.02);
                // The fanfare plays to its end before the screen turns blue.
                PlaySoundFile(gs_, LossSound);
            }
            view_.ShowBlueScreen(true);
            BlueScreenShown = true;
            LevelState = LevelStatus::Lost;
        } else if (WindowsCount == 0) {
            if (!lean_)
                KeepBestResult();
            ShowLevelComplete();
            LevelState = LevelStatus::Completed;
            // The recording is written here, before the block below switches recording off, since
            // switching it off clears the keystroke buffer.
            if (gs_.RecordingOn)
                WriteRecording();
        }
    }
    // Runs on every call, so a level already lost or completed also has playback stopped and
    // recording turned off.
    if (LevelState != LevelStatus::Playing) {
        gs_.PlaybackActive = false;
        if (gs_.RecordingOn)
            SetRecording(false);
    }
}

// RecordBestResultOf stores Moves for the level folder, number and title; ShowBestResult then
// shows the record as it now stands.
void Game::KeepBestResult()
{
    // A level played from memory is not the level file of its number.
    if (gs_.BestResultsFile.empty() || memoryLevel_)
        return;
    // A win with help is shown as one, and never replaces the player's own.
    if (assisted_) {
        ShowBestResult(Moves);
        return;
    }
    const BestResultRecord recorded =
        RecordBestResultOf(gs_.BestResultsFile, Trim(gs_.LevelFolder), gs_.LevelNumber, gs_.LevelTitle, Moves);
    ShowBestResult();
    // A file it could not read whole is left as it is, and the player told.
    if (recorded == BestResultRecord::Refused || recorded == BestResultRecord::NotWritten)
        view_.ShowNotice(Notice::ResultNotRecorded);
}

// wonWithHelp carries the move count of a win made with help, which is shown without being
// recorded.
void Game::ShowBestResult(std::optional<int> wonWithHelp)
{
    if (gs_.BestResultsFile.empty() || memoryLevel_)
        return;
    LevelRecords records;
    records.best = FindBestResult(gs_.BestResultsFile, Trim(gs_.LevelFolder), gs_.LevelNumber, gs_.LevelTitle);
    records.par = par_;
    records.assisted = assisted_;
    records.wonWithHelp = wonWithHelp;
    view_.ShowBestResult(records);
}

// par_ is cleared first, so a level without a par never shows the previous level's par. FindPars
// is asked about this one level alone.
void Game::FindPar()
{
    par_.reset();
    // Records are kept only where best results are.
    if (gs_.BestResultsFile.empty() || memoryLevel_)
        return;
    const std::map<int, int> pars =
        FindPars(gs_.ParFile, LevelFolderPath(gs_), Trim(gs_.LevelFolder), {gs_.LevelNumber});
    if (const auto at = pars.find(gs_.LevelNumber); at != pars.end())
        par_ = at->second;
}

// Only the first call changes anything; it refreshes the shown records so they mark the game as
// helped.
void Game::MarkAssisted()
{
    if (assisted_)
        return;
    assisted_ = true;
    ShowBestResult();
}

void Game::PlayMoveForPlayer(char letter)
{
    MarkAssisted();
    KeyDown(KeyCodeOfLetter(letter), 0);
}

// The player picture is hidden while the congratulations are shown and is shown again afterwards.
void Game::ShowLevelComplete()
{
    view_.ShowPlayerPicture(false);
    view_.ShowCongratulations();
    view_.ShowPlayerPicture(true);
}

void Game::ResetBlueScreen()
{
    BlueScreenShown = false;
    view_.ShowBlueScreen(false);
}

void Game::ShowAllLevelsDone()
{
    // With no platform there is no message box, but the state is still set.
    if (gs_.platform)
        gs_.platform->MessageBox(
            Say(KELVORY_TEXT("Progression", "You have completed all the levels. If you enjoyed the game,\r"
                                            "please write a new level using the level editor and e-mail it\r"
                                            "to us for inclusion in the next version of Kelvory.\r"
                                            "See the online help for details.")),
            ProductTitle(), MessageIcon::None, MessageButtons::Ok);
    LevelState = LevelStatus::AllLevelsDone;
}

// LevelTouched is cleared last, after the start and the first status check, so that the recording
// and playback questions treat a freshly loaded level as untouched.
LevelRead Game::LoadFileAndStart()
{
    LevelRead read = LoadLevelIntoWindow();
    if (!read.Loaded())
        return read;
    StartLevel();
    CheckLevelStatus(true);
    gs_.LevelTouched = false;
    return read;
}

// Returns 1 when the numbered level file exists and loads, and 0 after a beep otherwise.
int Game::LoadLevelNumber(int n)
{
    gs_.LevelFileName = LevelFileNameFor(n, ".lev");
    std::error_code error;
    if (!std::filesystem::is_regular_file(LevelFolderPath(gs_) + gs_.LevelFileName, error)) {
        Beep(gs_);
        return 0;
    }
    if (!LoadLevelFile().Loaded()) {
        Beep(gs_);
        return 0;
    }
    return 1;
}

LevelRead Game::LoadLevelFile()
{
    LevelRead read = LoadFileAndStart();
    if (read.Loaded() && gs_.LevelNumber == 1)
        ShowFirstLevelGuide();
    return read;
}

void Game::AdvanceIfComplete()
{
    if (LevelState == LevelStatus::Completed && !StayOnCompletedLevel)
        NextLevel();
}

void Game::NextLevel()
{
    const LevelStatus oldState = LevelState;
    gs_.LevelStateLine.clear();
    bool loaded = false;
    // LeadingNumber reads the number that QuitGame saved; on resume that level itself is loaded,
    // not the one after it.
    const int last = LeadingNumber(gs_.LastCompleted);
    if (ResumePending && last > 0)
        loaded = LoadLevelNumber(last) == 1;
    if (!loaded) {
        loaded = LoadLevelNumber(gs_.LevelNumber + 1) == 1;
        if (!loaded)
            ShowAllLevelsDone();
    }
    // When no level loaded, a game that had not yet been completed gets its earlier state back, in
    // place of the AllLevelsDone set by ShowAllLevelsDone. This relies on the order of the
    // LevelStatus values.
    if (oldState < LevelStatus::Completed && !loaded)
        LevelState = oldState;
    ResumePending = false;
    // If the new level is complete as soon as it loads, this moves on again, one more level each
    // time.
    AdvanceIfComplete();
}

void Game::PreviousLevel()
{
    if (gs_.LevelNumber == 1) {
        Beep(gs_);
        ShowMessage(gs_, Say(KELVORY_TEXT("Progression", "There are no previous levels")));
    } else {
        LoadLevelNumber(gs_.LevelNumber - 1);
    }
    AdvanceIfComplete();
}

void Game::RestartLevel()
{
    // While recording, the keys so far are dropped, so the recording begins at the level's start.
    if (gs_.RecordingOn)
        gs_.KeystrokeBuffer.clear();
    // A level played from memory restarts from memory, not from a level file.
    if (memoryLevel_) {
        StartMemoryLevel();
        return;
    }
    gs_.LevelFileName = LevelFileNameFor(gs_.LevelNumber, ".lev");
    LoadLevelIntoWindow();
    // The level start runs even when the reload failed.
    StartLevel();
    CheckLevelStatus(true);
    gs_.LevelTouched = false;
    AdvanceIfComplete();
}

// An empty choice means nothing was chosen, and the current level stays.
void Game::LoadChosenLevel()
{
    const std::string chosen = view_.ChooseLevel();
    if (!chosen.empty()) {
        gs_.LevelFileName = chosen;
        LoadLevelIntoWindow();
        StartLevel();
        CheckLevelStatus(true);
        gs_.LevelTouched = false;
        if (gs_.LevelNumber == 1)
            ShowFirstLevelGuide();
    }
    AdvanceIfComplete();
}

void Game::QuitGame()
{
    // A test-play is no level of the game to resume at.
    if (!memoryLevel_)
        WriteSetting(gs_, gs_.SettingsSection, "LastCompleted", std::to_string(gs_.LevelNumber));
    view_.CloseWindow();
    Unload();
}

void Game::ShowFirstLevelGuide()
{
    // Compares the first 11 characters of the title; a shorter title never matches.
    if (gs_.LevelTitle.compare(0, 11, "Ivo's Guide") != 0)
        return;
    ShowMessage(gs_,
                Say(KELVORY_TEXT("Progression",
                                 "Welcome to Kelvory, a game of logic and strategy!\r"
                                 "This first level will help you learn how to play the game.\r\r"
                                 "You are Ivo, the computer technician in the top-left corner.\r"
                                 "Just use the left and right arrow keys to start moving!\r"
                                 "You will receive lots of messages along the way to help you.")));
}

bool Game::PlayLevel(const LevelFileContent& level, const std::string& solution)
{
    // A level without a code line is refused and nothing is changed.
    if (level.codeLine.empty())
        return false;
    memoryLevel_ = level;
    memorySolution_ = solution;
    // A completed memory level stays on screen instead of moving on to a level file;
    // MovesToComplete relies on this to read the move count.
    StayOnCompletedLevel = true;
    StartMemoryLevel();
    // Asked for with a solution: it is ready to play at once.
    if (!memorySolution_.empty())
        PlaySolution();
    return true;
}

// Requires memoryLevel_ to be set, which PlayLevel does. An empty state line is given a default.
void Game::StartMemoryLevel()
{
    const LevelFileContent& level = *memoryLevel_;
    gs_.SkillLevel = static_cast<std::int16_t>(level.skill);
    gs_.LevelTitle = level.title;
    gs_.LevelAuthor = level.author;
    gs_.LevelHint = level.hint;
    gs_.LevelStateLine = level.stateLine.empty() ? "ne" : level.stateLine;
    gs_.QandACount = static_cast<std::int16_t>(level.qandaCount);
    // Q&A entries are 1-based and stop at MaxQandA, even when the level claims more.
    for (int i = 1; i <= level.qandaCount && i <= MaxQandA; ++i)
        gs_.QandA[static_cast<std::size_t>(i)] = level.qanda[static_cast<std::size_t>(i)];
    gs_.PlaybackPos = 0;
    gs_.PlaybackActive = false;
    view_.ShowRecordingMarks(gs_.RecordingOn, false);
    view_.ShowPlayerPicture(false);
    BuildBoard(gs_, window_, level.codeLine, level.flagLine, level.gateLine);
    view_.ShowPlayerPicture(true);
    gs_.LevelModified = false;
    view_.SetCaption(Say(KELVORY_TEXT("Editor", "Test-play: %1  (Q returns to the editor)"),
                         {level.title.empty() ? Say(KELVORY_TEXT("Editor", "a level without title")) : level.title}));
    ResetTurnState();
    // A test-play is never the player's own attempt at a level of the game.
    assisted_ = true;
    StartLevel();
    CheckLevelStatus(true);
    gs_.LevelTouched = false;
}

void Game::PlaySolution()
{
    if (memorySolution_.empty()) {
        Beep(gs_);
        return;
    }
    // The solution plays from the level's start, as a recording does.
    if (gs_.LevelTouched || LevelState != LevelStatus::Playing)
        StartMemoryLevel();
    BeginPlayback(memorySolution_);
}

} // namespace kelvory
