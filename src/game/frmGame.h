// The game window: the board, the side panel with the counters, the phone
// and the command legend, the loss screen, and txtInput that takes every key.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "game/Game.h"
#include "game/GameView.h"

namespace kelvory {

class BoardView;

class frmGame : public QWidget, public GameView {
    Q_OBJECT

public:
    explicit frmGame(GameState& gs, QWidget* parent = nullptr);
    ~frmGame() override;

    Game& Rules() { return *game_; }
    BoardView& Board() { return *view_; }
    QLineEdit* txtInput = nullptr;
    QLabel* lblComps = nullptr;
    QLabel* lblWins = nullptr;
    QLabel* lblROS = nullptr;
    QLabel* lblmoves = nullptr;
    QLabel* lblPhone = nullptr;
    QLabel* lblRecKeys = nullptr;
    QLabel* lblPB = nullptr;
    QLabel* lblBlue = nullptr;
    QLabel* lblBlue2 = nullptr;

    // GameView
    void ShowCounters(int computers, int windows, int diskettes, int moves) override;
    void PlacePlayerPicture(int row, int column) override;
    void ShowPlayerPicture(bool shown) override;
    void SetPlayerFacing(bool east) override;
    void ShowBlueScreen(bool shown) override;
    void ShowCongratulations() override;
    std::string ChooseLevel() override;
    void ShowHelp() override;
    void SetCaption(const std::string& caption) override;
    void SetPhone(Colour colour, const std::string& tooltip) override;
    void ShowRecordingMarks(bool recording, bool playback) override;
    void CloseWindow() override;

    // The loss screen's text, exactly as the player reads it.
    static std::string BlueScreenText(const std::string& newLine);

signals:
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildSidePanel();
    void HandleKey(class QKeyEvent* event);

    GameState& gs_;
    std::unique_ptr<Game> game_;
    BoardView* view_ = nullptr;
    bool activated_ = false;
};

// The key code and shift state a key event gives the game (arrows 37..40,
// letters their capital's code; Shift 1, Ctrl 2, Alt 4 added).
int GameKeyCode(const class QKeyEvent& event);
int GameShiftState(const class QKeyEvent& event);

} // namespace kelvory
