// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window: the title and the three ways on (play, edit, quit).
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "board/ItemCatalogue.h"
#include "shell/GameStateFwd.h"

class QLabel;
class QPainter;
class QPushButton;

namespace kelvory {

// The version line the start-up window shows (the help window repeats it).
QString VersionText();
// Our background tile, and the tiling both windows paint with it: whole
// copies from the top-left corner on, the last ones cut by the edges.
QPixmap BackgroundTile();
void TileBackground(QPainter& painter, const QSize& area, const QPixmap& tile);

class frmIntro : public QWidget {
    Q_OBJECT

public:
    explicit frmIntro(GameState& gs, QWidget* parent = nullptr);

    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdEditor = nullptr;
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdQuit = nullptr;
    QPushButton* cmdOptions = nullptr; // sound, falling speed, board size
    QLabel* Label3 = nullptr;   // the title
    QLabel* lblCopyR = nullptr; // the version
    QLabel* lblquit = nullptr;  // the text page
    QPixmap Picture1;           // the background tile

    // The board window opened from here (frmGame, or the editor's board),
    // while it is open.
    QWidget* OpenBoardWindow() const { return board_; }

public slots:
    // The next of the four text pages (after the fourth, the first again).
    void ShowIntroPage();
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
    // Where the window was when a board window took its place.
    QPoint shownAt_;
};

} // namespace kelvory
