// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's rules: level start, the move turn, carrying, gravity,
// the touching rules, winning and losing, undo and password gates. The Qt
// window (or the headless tool) owns one Game and forwards its keys to it;
// everything shown goes through GameView and the Platform.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardWindow.h"
#include "board/LevelFile.h"
#include "board/LevelFileFormat.h"
#include "game/GameView.h"
#include "game/UndoHistory.h"
#include "shell/GameState.h"
#include "shell/Keys.h"

namespace kelvory {

// Where the level stands. The values are those the tools print.
enum class LevelStatus : std::int16_t { Playing = 0, Lost = 1, Completed = 2, AllLevelsDone = 3 };

struct CellPosition {
    int row = 0;
    int column = 0;
    bool operator==(const CellPosition&) const = default;
};

// What ScanNeighbours finds around a cell: the neighbours holding one of the
// codes asked for, in the order above, below, left, right, and each code
// found, once, in the order it was found.
struct Neighbours {
    std::string found;
    int count = 0;
    std::array<CellPosition, 4> cells{};
};

// The three cells a sideways move looks at: beside him, diagonally above
// that, and above him. Wall where the board ends.
struct LookAheadCells {
    char side;
    char diagonal;
    char above;
};

// How a call of the hotline ended: with the hint, or without it because the
// line was busy, the office was closed or the operators were busy.
enum class HotlineAnswer { Hint, LineBusy, OutOfHours, OperatorsBusy };

class Game : public CellObserver {
public:
    // The window load: board cells, prototypes, a cleared level.
    Game(GameState& gs, GameView& view);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // On the lean path the window is painted from the rules' board only
    // when it is looked at, and the rules do not read it: a search places
    // its cells with PlaceCell (gate texts stay in the window on both paths).
    BoardWindow& Window()
    {
        PaintWindowFromRulesBoard();
        return window_;
    }
    const BoardWindow& Window() const
    {
        PaintWindowFromRulesBoard();
        return window_;
    }
    // A cell as the rules see it: its item code and whether it is frozen,
    // on whichever board the turn plays.
    char CodeAt(int row, int column) const
    {
        return lean_ ? rulesBoard_[RulesIndex(row, column)].code : window_.At(row, column).Tag;
    }
    bool Frozen(int row, int column) const
    {
        return lean_ ? rulesBoard_[RulesIndex(row, column)].frozen : IsFrozen(gs_, window_.At(row, column));
    }
    // A password gate's text: the window keeps it on both paths.
    const std::string& GateText(int row, int column) const { return window_.At(row, column).ToolTipText; }

    // Window activation; from the intro it resumes play.
    void Activate();
    // The window's unload: nothing acts on keys any more.
    void Unload() { Unloading = true; }
    // txtInput's handlers. Key codes and shift states are those of
    // shell/Keys.h.
    void KeyDown(int keyCode, int shift);
    void KeyPress(int charCode);

    // Turn and movement.
    void RunTurn(int keyCode, int shift);
    LookAheadCells LookAhead(int row, int column) const;
    void MoveUp();
    void RideElevator();
    void Climb();
    void Walk();
    bool StepSideways(int row, int column, int itemIndex);
    void MoveDown();

    // Carrying.
    void PickUp();
    void DropItem();
    void UpdateCarrying();
    bool MouseRunsAway(int row, int column);
    void MoveMouse(int fromRow, int fromColumn, int toRow, int toColumn);
    bool CellBelowOpen(int row, int column) const;

    // Gravity.
    void Settle();
    void RetargetFallEntry(int i);
    bool FallStep(int i);
    void AnimationStep();
    void BreakFalseFloor(int row, int column);

    // Touching rules.
    bool ApplyInteractions(int row, int column);
    Neighbours ScanNeighbours(int row, int column, std::string_view codes) const;

    // The window's level handling.
    LevelRead LoadLevelIntoWindow();
    void StartLevel();
    void ShowCounters();
    void FaceDirection(std::string_view letter);

    // Winning, losing and moving between levels.
    void CheckLevelStatus(bool recount);
    void ResetBlueScreen();
    void ShowLevelComplete();
    void ShowAllLevelsDone();
    int LoadLevelNumber(int n);
    // Loads the level named LevelFileName as a level is loaded by number:
    // read, level start, the check, the guide of level 1. Gives how the read
    // ended; nothing more happens when it failed.
    LevelRead LoadLevelFile();
    void NextLevel();
    void PreviousLevel();
    void RestartLevel();
    void LoadChosenLevel();
    void QuitGame();
    void ShowFirstLevelGuide();
    // The player's best result of the level: kept when he completes it
    // without help, shown with the level's par whenever a level comes into
    // the window; a win with help is shown as such.
    void KeepBestResult();
    void ShowBestResult(std::optional<int> wonWithHelp = std::nullopt);
    // Whether this attempt at the level has had help: a move played for the
    // player by Show me or a playback, or a test-play. Only a restart or
    // another level ends the attempt; undo does not take back what the
    // player was shown.
    bool Assisted() const { return assisted_; }
    // Show me's move, played as if typed: it counts, undo takes it back and
    // a recording keeps it, but the attempt has had help.
    void PlayMoveForPlayer(char letter);
    // From now on this attempt has had help (a replay the player watched).
    void MarkAssisted();

    // A whole position to come back to, kept as undo keeps a turn's: every
    // cell, and the technician's situation, the counters and the moves. A
    // replay steps back with it; the undo history starts afresh there.
    struct Checkpoint {
        std::string cells;
        std::string state;
        // How many keys the game's history held: a replay returns only to
        // positions it passed on its way, so the history is cut back there.
        std::size_t playedKeys = 0;
    };
    Checkpoint TakeCheckpoint() const;
    void ReturnTo(const Checkpoint& checkpoint);

    // Test-play: plays a level held in memory instead of a file. Restart
    // starts it again from that content; the commands that read or write
    // level files, saved games, recordings or settings beep and do nothing;
    // a completed level stays on the board; Q closes the window. With a
    // solution, K (and then the space bar) plays it key by key, as playback
    // plays a recording; playback starts at once. False when the level has
    // no board.
    bool PlayLevel(const LevelFileContent& level, const std::string& solution = {});
    bool PlayingFromMemory() const { return memoryLevel_.has_value(); }

    // Saved games.
    std::string SavedStateLine() const;
    void SaveGame();
    void RestoreGame();
    // Loads the saved game named LevelFileName as the restore command does,
    // and gives how the read ended.
    LevelRead LoadSavedGame();
    // The keys played since the level's start, as far as undo left them:
    // what is kept beside a saved game, and what the window replays. None
    // when the position came from a saved game without a history that leads
    // to it.
    const std::optional<std::string>& PlayedKeys() const { return playedKeys_; }

    // Undo.
    void RecordCellChange(int row, int column, int index);
    void BeginTurn();
    void EndTurn();
    void Undo();
    void ResetTurnState();
    // Redo takes back the last undo, step by step, as far as undo went back;
    // a step kept by a new turn or a (re)loaded level empties the list.
    void Redo();

    // Password gates.
    bool PassGate(int row, int column);
    static bool PasswordMatches(const std::string& typed, const std::string& stored);
    // The gate whose question the platform is asking, while it asks; row 0
    // otherwise. Two gates may ask the same question and want different
    // answers: a platform that answers for the player tells them apart so.
    CellPosition AskingGate() const { return askingGate_; }

    // Keystroke recording and playback.
    void SetRecording(bool on);
    // "T" (switched), "RT" (switched, the level must be restarted first) or
    // "N" (the player declined the restart).
    std::string AskRecordingRestart(bool on);
    void WriteRecording();
    // The keys to play, with a leading "R" when the level must be restarted
    // first; empty when nothing is to be played.
    std::string ReadRecording();
    // The title of the recording that ReadRecording read; none when it read
    // nothing. The headless verify compares it instead of reading the file
    // a second time.
    const std::optional<std::string>& PlaybackTitle() const { return playbackTitle_; }
    void PlaybackKey();
    // Playback mode on the given keys, from their first, with its notice.
    void BeginPlayback(const std::string& keys);
    void PlaybackStep();
    // The key code a recorded letter plays back as; KeyNone for any other
    // letter.
    static int KeyCodeOfLetter(char letter);
    bool AskExitPlayback();

    // The technical support hotline behind the telephone label; gives how
    // the call ended.
    HotlineAnswer CallHotline();
    void ShowSupportMessage(const std::string& caption);
    // The phone rings before the line answers. The game never sets it.
    bool HotlineRings = false;

    // CellObserver: every SetCell on the board is recorded for undo.
    void BeforeCellChange(int row, int column, int index) override;

    // The headless tool stops at a completed level instead of loading the
    // next one.
    bool StayOnCompletedLevel = false;

    // Where the level stands, the move counter and the counters of the
    // board, as the window shows them (and as the tools print them).
    LevelStatus Status() const { return LevelState; }
    std::int16_t MoveCount() const { return Moves; }
    struct BoardCounts {
        int boxed = 0;
        int frozen = 0;
        int rivalComputers = 0;
        int windows = 0;
        std::int16_t diskettes = 0;
    };
    BoardCounts Counts() const { return {BoxedCount, FrozenCount, RivalComputerCount, WindowsCount, DisketteCount}; }
    // The window's unload has run: nothing acts on keys any more.
    bool Unloaded() const { return Unloading; }

    // The lean path a search takes through a turn: the same rules, with the
    // undo ring, the pauses, the sounds and the recount of the board switched
    // off. Instead, every cell the turn changes is listed once per change
    // with what it held before, and the counters follow those cells. The
    // rules play on a board of plain item codes and frozen bits instead of
    // the window's cells, so that a turn copies no looks.
    void UseLeanPath(bool lean = true);
    bool UsesLeanPath() const { return lean_; }
    struct LeanChange {
        std::int16_t position; // 1..300, as BoardWindow::Position
        char code;
        bool frozen;
    };
    const std::vector<LeanChange>& LeanChanges() const { return leanChanges_; }

    // What a turn changes besides the cells: where the level stands, the
    // counters, the move counter and the technician's cell and situation.
    // Plain values: a search takes one before every key it tries.
    struct TurnSnapshot {
        LevelStatus levelState;
        bool blueScreenShown;
        std::int16_t moves;
        BoardCounts counts;
        std::int16_t playerRow, playerColumn;
        bool carrying;
        bool facingEast;
    };
    TurnSnapshot Snapshot() const
    {
        return {LevelState,    BlueScreenShown, Moves, Counts(), gs_.PlayerRow, gs_.PlayerCol,
                gs_.Carrying, gs_.Facing != "w"};
    }
    // Takes the last lean turn back: the cells it changed, from its list,
    // then everything else from the snapshot taken before it.
    void Restore(const TurnSnapshot& before);

    // A search places its positions cell by cell, outside any turn: no rule
    // runs and nothing is recorded, but the counters and the technician's
    // cell follow each cell placed. JudgePlacedBoard then puts the level in
    // play, counts the board afresh and judges it as it stands.
    void PlaceCell(int position, char code, bool frozen);
    void PlaceSituation(bool carrying, bool facingEast)
    {
        gs_.Carrying = carrying;
        const char letter = facingEast ? 'e' : 'w';
        if (gs_.Facing.size() != 1 || gs_.Facing[0] != letter)
            gs_.Facing.assign(1, letter);
    }
    void JudgePlacedBoard();

private:
    // frmGame's members.
    LevelStatus LevelState = LevelStatus::Playing;
    bool BlueScreenShown = false;
    bool Unloading = false;
    bool ResumePending = false;
    std::int16_t Moves = 0;
    int BoxedCount = 0;
    int FrozenCount = 0;
    int RivalComputerCount = 0;
    int WindowsCount = 0;
    std::int16_t DisketteCount = 0;
    // Work lists with 1-based entries (entry 0 is unused). They grow as
    // needed: a crowded board may queue more than a hundred cells at once.
    std::vector<CellPosition> FallList{1};
    int FallCount = 0;
    std::vector<CellPosition> CheckList{1};
    int CheckCount = 0;
    // The move's direction letter, 0 when no move is under way.
    char MoveDir = 0;
    bool TurnOnly = false;

    // Counts computers, copies, rival computers and diskettes on the board:
    // the recount that ends every turn and the lean path's starting point.
    // CountCell counts one cell into them or out of them.
    void CountBoard();
    void CountCell(char code, bool frozen, int sign);

    bool Falls(int row, int column) const;
    void Paint(int row, int column, int index);
    // Freezing changes only the look on the window, the frozen bit on the
    // rules' board.
    void Freeze(int row, int column);
    // The letter he faces; 0 when the facing is not a single letter.
    char FacingLetter() const { return gs_.Facing.size() == 1 ? gs_.Facing[0] : 0; }
    void AppendFall(int row, int column);
    void AppendCheck(int row, int column);
    void SetFallCount(int count);
    bool HasTechnician() const { return gs_.PlayerRow > 0 && gs_.PlayerCol > 0; }
    int Dx() const { return MoveDir == 'w' ? -1 : 1; }
    // Moves to the next level when the last command or turn completed one.
    void AdvanceIfComplete();
    bool lean_ = false;
    std::vector<LeanChange> leanChanges_;
    void CountLeanChanges();
    // What the lean path plays on: per cell what the rules read.
    struct RulesCell {
        char code = CodeOpenSpace;
        bool frozen = false;
    };
    std::array<RulesCell, BoardCells> rulesBoard_{};
    static std::size_t RulesIndex(int row, int column)
    {
        return static_cast<std::size_t>((row - 1) * BoardColumns + column - 1);
    }
    // SetCell's work on the rules' board: the change is recorded, and there
    // is never more than one technician.
    void PaintRulesCell(int row, int column, int index);
    // The window painted from the rules' board, where the lean path has
    // changed it since.
    void PaintWindowFromRulesBoard() const;
    mutable bool windowBehind_ = false;
    // A cell as a lean change or a position holds it, without a rule.
    void PutCell(int position, char code, bool frozen);
    std::vector<std::uint32_t> leanStamps_ = std::vector<std::uint32_t>(BoardCells + 1, 0);
    std::uint32_t leanTurn_ = 0;
    std::string StateSnapshot() const;
    LevelRead LoadFileAndStart();
    void StartMemoryLevel();
    void PlaySolution();
    std::optional<std::string> playbackTitle_;
    std::optional<LevelFileContent> memoryLevel_;
    std::string memorySolution_;
    CellPosition askingGate_;
    void FindPar();
    bool assisted_ = false;
    std::optional<int> par_;
    // The saved games of this window's life that were saved by an attempt
    // with help: restoring one brings the help back with it.
    std::set<std::string> assistedSaves_;
    std::optional<std::string> playedKeys_ = std::string();
    // The history beside the saved game just written, or its removal when
    // the history is not known; the history beside the saved game just
    // loaded, when it leads to the position on the board.
    void WriteSavedHistory(const std::string& savedGamePath);
    std::optional<std::string> ReadSavedHistory(const std::string& savedGamePath) const;

    // One cell as an undo change entry, and entries painted back.
    std::string ChangeEntryOf(int row, int column) const;
    void RestoreChangeEntries(const std::string& changes);
    void RestoreStateSnapshot(const std::string& state);

    GameState& gs_;
    GameView& view_;
    // Mutable: on the lean path it is a picture of the rules' board, painted
    // when it is looked at.
    mutable BoardWindow window_{BoardKind::Game};
    UndoHistory history_{gs_.UndoLimit};
};

} // namespace kelvory
