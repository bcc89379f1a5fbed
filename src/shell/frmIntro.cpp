/*
 * Shows the title window, with a painted row of game glyphs under the title and buttons to play,
 * edit levels or quit. Play Game and Level Editor both go through OpenBoard, which hides this
 * window, prepares the run mode in the shared GameState and opens one board window; that window's
 * Closed signal brings this one back. Quit sets quitting_ and closes the other visible top-level
 * windows before this one, and closing this window any other way also goes through Quit. The
 * decoration has no widget of its own: the layout leaves a gap under the title, and paintEvent
 * draws into it.
 */
#include "shell/frmIntro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/BoardPreviewWindow.h"
#include "game/frmGame.h"
#include "board/GlyphPainter.h"
#include "shell/Helpers.h"
#include "shell/Startup.h"

namespace kelvory {

namespace {

// The decorative row under the title: the cast of the game.
struct Decoration {
    unsigned char glyph;
    QColor colour;
};

// paintEvent draws these left to right in this order, each in a DecorationSize square.
const Decoration Cast[] = {
    {0xFF, QColor(90, 200, 90)},  {0x3A, QColor(235, 235, 235)}, {0x3C, QColor(235, 70, 70)},
    {0x4E, QColor(214, 160, 90)}, {0x62, QColor(214, 160, 90)},  {0x39, QColor(200, 120, 220)},
    {0x3D, QColor(180, 190, 210)},
};

constexpr int DecorationSize = 40;
// Room between the title and the buttons: a rule, the cast, some air.
constexpr int DecorationGap = 28;

} // namespace

frmIntro::frmIntro(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs)
{
    setObjectName("frmIntro");
    setWindowTitle(QString::fromStdString(ProductTitle()));
    setFixedSize(560, 440);
    // paintEvent fills the whole window with the gradient, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    Label3 = new QLabel(QString::fromStdString(ProductTitle()), this);
    Label3->setObjectName("Label3");
    QFont titleFont = font();
    titleFont.setPointSize(44);
    titleFont.setBold(true);
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 108);
    Label3->setFont(titleFont);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet("color: #ffd75e;");

    cmdPlay = new QPushButton("&Play Game", this);
    cmdPlay->setObjectName("cmdPlay");
    cmdEditor = new QPushButton("Level &Editor", this);
    cmdEditor->setObjectName("cmdEditor");
    cmdQuit = new QPushButton("&Quit", this);
    cmdQuit->setObjectName("cmdQuit");

    lblCopyR = new QLabel(QString("Version %1").arg(KELVORY_VERSION), this);
    lblCopyR->setObjectName("lblCopyR");
    lblCopyR->setAlignment(Qt::AlignCenter);
    lblCopyR->setStyleSheet("color: #9fb2e0;");

    setStyleSheet("QPushButton { color: white; background: #24428f; border: 1px solid #7f9de8;"
                  " border-radius: 6px; padding: 8px 0; min-width: 180px; font-size: 15px; }"
                  "QPushButton:hover { background: #2f55b5; }"
                  "QPushButton:pressed { background: #1a3270; }"
                  "QPushButton:focus { border: 2px solid #ffd75e; }");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 28, 24, 16);
    layout->addWidget(Label3);
    // This is empty room where paintEvent draws the rule and the cast, measured from the title's
    // bottom edge.
    layout->addSpacing(DecorationGap + DecorationSize + DecorationGap);
    for (QPushButton* button : {cmdPlay, cmdEditor, cmdQuit}) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(button);
        row->addStretch();
        layout->addLayout(row);
    }
    layout->addStretch();
    layout->addWidget(lblCopyR);

    connect(cmdPlay, &QPushButton::clicked, this, &frmIntro::PlayGame);
    connect(cmdEditor, &QPushButton::clicked, this, &frmIntro::LevelEditor);
    connect(cmdQuit, &QPushButton::clicked, this, &frmIntro::Quit);
    cmdPlay->setDefault(true);
    cmdPlay->setFocus();
}

void frmIntro::PlayGame()
{
    OpenBoard(RunModeGame, BoardKind::Game);
}

void frmIntro::LevelEditor()
{
    OpenBoard(RunModeEditor, BoardKind::Editor);
}

void frmIntro::OpenBoard(std::int16_t runMode, BoardKind kind)
{
    // A second click while a board is open does nothing. board_ is a QPointer, so it reads null
    // once that window is destroyed.
    if (board_)
        return;
    hide();
    PrepareRunMode(gs_, runMode);
    if (runMode == RunModeGame) {
        auto* game = new frmGame(gs_);
        connect(game, &frmGame::Closed, this, &frmIntro::BoardClosed);
        board_ = game;
    } else {
        auto* editor = new BoardPreviewWindow(gs_, kind);
        connect(editor, &BoardPreviewWindow::Closed, this, &frmIntro::BoardClosed);
        board_ = editor;
    }
    board_->show();
}

void frmIntro::BoardClosed()
{
    // deleteLater waits for the event loop, because Closed comes from the board window itself.
    if (board_)
        board_->deleteLater();
    board_ = nullptr;
    // During Quit, a closing board must not bring this window back.
    if (!quitting_)
        show();
}

void frmIntro::Quit()
{
    quitting_ = true;
    // Close the open windows one after another, always the first one left,
    // until none is open; this window goes last.
    for (;;) {
        QWidget* first = nullptr;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            if (window != this && window->isVisible()) {
                first = window;
                break;
            }
        // The loop stops when no other window is visible or one refuses to close; either way, this
        // window closes below.
        if (first == nullptr || !first->close())
            break;
    }
    close();
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // A close from the title bar goes through Quit first. Quit's own close comes back here with
    // quitting_ set and is accepted.
    if (!quitting_) {
        Quit();
        return;
    }
    event->accept();
}

void frmIntro::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(14, 30, 84));
    sky.setColorAt(1, QColor(5, 12, 40));
    painter.fillRect(rect(), sky);

    // A thin rule under the title, then the cast.
    const int count = static_cast<int>(std::size(Cast));
    const int gap = 18;
    // With seven glyphs of 40 and gaps of 18, total is 7*40 + 6*18 = 388, and the fixed width of
    // 560 puts the row at left = 86.
    const int total = count * DecorationSize + (count - 1) * gap;
    int left = (width() - total) / 2;
    const int top = Label3->geometry().bottom() + DecorationGap;
    painter.setPen(QPen(QColor(255, 215, 94, 120), 1));
    // The rule sits halfway between the title and the glyphs and spans the row's width.
    painter.drawLine(left, top - DecorationGap / 2, left + total, top - DecorationGap / 2);
    for (const Decoration& item : Cast) {
        GlyphPainter::Paint(painter, QRectF(left, top, DecorationSize, DecorationSize), item.glyph, item.colour);
        left += DecorationSize + gap;
    }
}

} // namespace kelvory
