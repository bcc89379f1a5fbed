// The start-up window: the title and the three ways on (play, edit, quit).
#pragma once

#include <QPointer>
#include <QWidget>

#include "board/ItemCatalogue.h"
#include "shell/GameState.h"

class QLabel;
class QPushButton;

namespace kelvory {

class frmIntro : public QWidget {
    Q_OBJECT

public:
    explicit frmIntro(GameState& gs, QWidget* parent = nullptr);

    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdEditor = nullptr;
    QPushButton* cmdQuit = nullptr;
    QLabel* Label3 = nullptr;   // the title
    QLabel* lblCopyR = nullptr; // the version

    // The board window opened from here (frmGame, or the editor's board),
    // while it is open.
    QWidget* OpenBoardWindow() const { return board_; }

public slots:
    void PlayGame();
    void LevelEditor();
    void Quit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenBoard(std::int16_t runMode, BoardKind kind);
    void BoardClosed();

    GameState& gs_;
    QPointer<QWidget> board_;
    bool quitting_ = false;
};

} // namespace kelvory
