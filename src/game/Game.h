// The game window's rules: level start, the move turn, carrying, gravity,
// the touching rules, winning and losing, undo and password gates. The Qt
// window (or the headless tool) owns one Game and forwards its keys to it;
// everything shown goes through GameView and the Platform.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardWindow.h"
#include "board/LevelFile.h"
#include "board/LevelFileFormat.h"
#include "game/GameView.h"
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

    BoardWindow& Window() { return window_; }
    const BoardWindow& Window() const { return window_; }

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
    std::string LookAhead(int row, int column) const;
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
    Neighbours ScanNeighbours(int row, int column, const std::string& codes) const;

    // The window's level handling.
    LevelRead LoadLevelIntoWindow();
    void StartLevel();
    void ShowCounters();
    void FaceDirection(const std::string& letter);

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
    // The player's best result of the level: kept when he completes it,
    // shown whenever a level comes into the window.
    void KeepBestResult();
    void ShowBestResult();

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

    // Undo.
    void RecordCellChange(int row, int column, int index);
    void BeginTurn();
    void EndTurn();
    void Undo();
    void ResetTurnState();
    // Redo takes back the last undo, step by step, as far as undo went back;
    // a step kept by a new turn or a (re)loaded level empties the list.
    void Redo();
    std::size_t RedoSteps() const { return redo_.size(); }

    // Password gates.
    bool PassGate(int row, int column);
    static bool PasswordMatches(const std::string& typed, const std::string& stored);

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
    std::optional<std::string> PlaybackTitle;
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

    // The lean path a search takes through a turn: the same rules, with the
    // undo ring, the pauses, the sounds and the recount of the board switched
    // off. Instead, every cell the turn changes is listed once per change
    // with what it held before, and the counters follow those cells.
    struct LeanChange {
        std::int16_t position; // 1..300, as BoardWindow::Position
        char code;
        bool frozen;
    };
    bool Lean = false;
    std::vector<LeanChange> LeanChanges;
    // Counts computers, copies, rival computers and diskettes on the board
    // itself (the lean path's starting point), or one cell into them.
    void CountBoard();
    void CountCell(char code, bool frozen, int sign);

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
    std::string MoveDir;
    bool TurnOnly = false;

private:
    char CodeAt(int row, int column) const { return window_.At(row, column).Tag; }
    bool Frozen(int row, int column) const { return IsFrozen(gs_, window_.At(row, column)); }
    bool Falls(int row, int column) const;
    void Paint(int row, int column, int index);
    void AppendFall(int row, int column);
    void AppendCheck(int row, int column);
    void SetFallCount(int count);
    bool HasTechnician() const { return gs_.PlayerRow > 0 && gs_.PlayerCol > 0; }
    int Dx() const { return MoveDir == "w" ? -1 : 1; }
    // Moves to the next level when the last command or turn completed one.
    void AdvanceIfComplete();
    void KeepRingInRange();
    void CountLeanChanges();
    std::vector<std::uint32_t> leanStamps_ = std::vector<std::uint32_t>(BoardCells + 1, 0);
    std::uint32_t leanTurn_ = 0;
    std::string StateSnapshot() const;
    LevelRead LoadFileAndStart();
    void StartMemoryLevel();
    void PlaySolution();
    std::optional<LevelFileContent> memoryLevel_;
    std::string memorySolution_;

    // One cell as an undo change entry, and entries painted back.
    std::string ChangeEntryOf(int row, int column) const;
    void RestoreChangeEntries(const std::string& changes);
    void RestoreSnapshot(const std::string& state);

    // What an undo took away: the cells and state after the step, and the
    // ring slot as it was, so that redo can put the step back in the ring.
    struct RedoStep {
        std::string changesAfter;
        std::string stateAfter;
        std::string changesBefore;
        std::string stateBefore;
        char recordedKey = 0;
    };
    std::vector<RedoStep> redo_;

    GameState& gs_;
    GameView& view_;
    BoardWindow window_{BoardKind::Game};
};

} // namespace kelvory
