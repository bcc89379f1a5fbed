// A plain board window: the board of the mode in a BoardView, loaded with
// the first level in the game. It stands in for the game and editor windows
// until they exist, so that Play Game and Level Editor open something real.
#pragma once

#include <QWidget>
#include <memory>

#include "board/BoardWindow.h"

namespace kelvory {

class BoardView;

class BoardPreviewWindow : public QWidget {
    Q_OBJECT

public:
    BoardPreviewWindow(GameState& gs, BoardKind kind, QWidget* parent = nullptr);
    ~BoardPreviewWindow() override;

    BoardWindow& Board() { return *board_; }
    BoardView& View() { return *view_; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadFirstLevel();
    void Detach();

    GameState& gs_;
    std::unique_ptr<BoardWindow> board_;
    BoardView* view_ = nullptr;
};

} // namespace kelvory
