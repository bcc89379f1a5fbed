// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: the board, the side panel with the counters, the phone
// and the command legend, the loss screen, and txtInput that takes every key.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "game/Game.h"
#include "game/GameView.h"
#include "shell/KeyBindings.h"
#include "ui/Gamepad.h"
#include "ui/QtPlatform.h"
#include "solver/Advisor.h"

class QScreen;
class QTimer;

namespace kelvory {

class BoardView;
class ClickToWalk;
class ReplayBar;

// Where the game window puts its parts in a client area: square cells as
// large as fit, the board with the three side pictures beside it (placed in
// cells as the window always had them: tops 4.25, 8.5 and 12.75 cells down,
// 4.375 cells square), the side panel beside those, the whole centred.
struct GameWindowLayout {
    int cell = 0;
    QRect board;
    std::array<QRect, 3> pictures;
    QRect panel;
};
GameWindowLayout LayOutGameWindow(const QSize& area, const QSize& panelMinimum);
// The client area whose layout has cells of the given side.
QSize GameWindowSizeFor(int cell, const QSize& panelMinimum);
// The side panel's width; it scrolls when the window is shorter than it.
constexpr int SidePanelWidth = 200;
// The largest client area a screen holds, room left for the window's frame.
QSize ScreenRoom(const QScreen* screen);
// The largest cells whose game window a screen holds.
int LargestCellOn(const QScreen* screen);

class frmGame : public QWidget, public GameView, public BoxAnchor {
    Q_OBJECT

public:
    explicit frmGame(GameState& gs, QWidget* parent = nullptr);
    ~frmGame() override;

    Game& Rules() { return *game_; }
    BoardView& Board() { return *view_; }
    ClickToWalk& Walker() { return *walker_; }
    // A gamepad's press, played as its described key; in a box the game
    // opened, A is Enter and B is Escape.
    void PlayPadCommand(PadCommand command);
    Gamepad& Pad() { return *gamepad_; }
    QLineEdit* txtInput = nullptr;
    QLabel* lblComps = nullptr;
    QLabel* lblWins = nullptr;
    QLabel* lblROS = nullptr;
    QLabel* lblmoves = nullptr;
    QLabel* lblPhone = nullptr;
    // Beside the phone after a call that gave no hint: H helps at any hour.
    QLabel* lblHotlineTip = nullptr;
    QLabel* lblRecKeys = nullptr;
    QLabel* lblPB = nullptr;
    QLabel* lblBlue = nullptr;
    QLabel* lblBlue2 = nullptr;
    // Show me's progress and answer, and the quiet warning of a dead end.
    QLabel* lblShowMe = nullptr;
    QLabel* lblDeadEnd = nullptr;
    // The player's best result of this level beside its par, a quiet line
    // when the attempt has had help, and the fading notice of a save or
    // restore.
    QLabel* lblBest = nullptr;
    QLabel* lblAssisted = nullptr;
    QLabel* lblNotice = nullptr;
    // Decorative pictures beside the board.
    std::array<QWidget*, 3> Images{};
    const GameWindowLayout& Layout() const { return layout_; }
    QSize PanelMinimum() const;

    // The board's size: cells of the given side (the window follows), one
    // step larger or smaller, and full screen.
    void ZoomTo(int cell);
    // The largest cells whose window the screen holds.
    int LargestCell() const;
    // ZoomTo, the size kept as the player's board size.
    void Zoom(int cell);
    void ToggleFullScreen();

    // Test-play: once shown, the window plays level from memory instead of
    // resuming the game (with solution for K to play); Escape closes it as
    // Q does.
    void PlayFromMemory(const LevelFileContent& level, const std::string& solution = {});

    // How far Show me and the dead-end check may search.
    SolveLimits ShowMeLimits;
    SolveLimits DeadEndLimits;
    bool ShowMeRunning() const { return advisor_.ShowMeRunning(); }
    // Until the window shows what was found for the latest position.
    bool DeadEndCheckRunning() const { return deadEndShown_ == Verdict::Pending; }

    // GameView
    void ShowCounters(int computers, int windows, int diskettes, int moves) override;
    void PlacePlayerPicture(int row, int column) override;
    void ShowPlayerPicture(bool shown) override;
    void SetPlayerFacing(bool east) override;
    void ShowBlueScreen(bool shown) override;
    void ShowCongratulations() override;
    std::string ChooseLevel() override;
    void ShowHelp() override;
    void ShowMe() override;
    void SetCaption(const std::string& caption) override;
    void SetPhone(Colour colour, const std::string& tooltip) override;
    void ShowRecordingMarks(bool recording, bool playback) override;
    void CloseWindow() override;
    void ShowOptions() override;
    void ShowNotice(Notice notice) override;
    void ShowBestResult(const LevelRecords& records) override;

    // The replay mode's bar under the board (Shift+K watches the level's
    // recording, Shift+H Show me's whole solution).
    ReplayBar& Replays() { return *replayBar_; }
    void WatchRecording();
    // Shift+E: the keys played since the level's start (a restored game's
    // own, when its history came with it), replayed from the start up to
    // the position on the board. They are the player's own: no help.
    void WatchHistory();

    // BoxAnchor: boxes open beside the board.
    QRect AreaToKeepClear() const override;

    // Ctrl+C: the current level's text, as kelvory-cli dump prints its file
    // (the level as it starts, not the position reached), on the clipboard.
    void CopyLevelText();
    // A level pack dropped on the window: imported after asking, then the
    // level-load dialog shows the new folder's levels.
    void ImportDroppedPack(const QString& path);

    // The loss screen's text, exactly as the player reads it.
    static std::string BlueScreenText(const std::string& newLine);

signals:
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* BuildSidePanel();
    void HandleKey(class QKeyEvent* event);
    // A key the mouse plays (a move key's code, or a typed letter), as if
    // pressed.
    void PlayMouseKey(int keyCode, int typed);
    // A key as the rules and the window take it, with the character it
    // types for the letter commands (0 for none), and the dead-end check
    // after it: every way of playing ends here.
    void PlayKey(const KeyChord& chord, int typed);
    // After every key: a new position takes down Show me's mark and is
    // checked, in the background, for whether it can still be won.
    void CheckForDeadEnd();
    void ShowDeadEndVerdict();
    void PollSearches();
    void ShowMeFinished(const Advice& advice);
    // Show me's first answer on a position: the mark and what it marks.
    void ShowHint(const Advice& advice);
    // Window keys that are no game command: zoom, full screen, Ctrl+Y and
    // Ctrl+Z; the key as the bindings hand it on.
    void HandleWindowKey(const KeyChord& chord);
    void ApplyLayout();
    void RememberGeometry();
    void StartWholeSolution(const Advice& advice);
    // Stops Show me while it thinks and says so (true); otherwise takes its
    // answer down (false).
    bool StopThinkingShowMe();

    GameState& gs_;
    std::unique_ptr<Game> game_;
    BoardView* view_ = nullptr;
    ClickToWalk* walker_ = nullptr;
    class Gamepad* gamepad_ = nullptr;
    // The player's keys, read again whenever the options may have changed.
    KeyBindings bindings_;
    bool activated_ = false;
    Advisor advisor_;
    Verdict deadEndShown_ = Verdict::None;
    // The position Show me's mark was given for; a press of H there plays.
    std::optional<Position> hinted_;
    bool playShowMeMove_ = false;
    QTimer* searchTimer_ = nullptr;
    std::optional<LevelFileContent> memoryLevel_;
    std::string memorySolution_;
    QWidget* panel_ = nullptr;
    GameWindowLayout layout_;
    ReplayBar* replayBar_ = nullptr;
    // Shift+H asked Show me for the whole solution, to replay it.
    bool showWhole_ = false;
};

} // namespace kelvory
