// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmIntro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/frmEditor.h"
#include "ui/frmGame.h"
#include "ui/GlyphPainter.h"
#include "shell/Helpers.h"
#include "shell/Startup.h"
#include "ui/frmOptions.h"
#include "ui/QtPlatform.h"

namespace kelvory {

namespace {

// The decorative row under the title: the cast of the game.
struct Decoration {
    // glyph is the character code handed to GlyphPainter::Render, and colour is the tint it is
    // drawn in at DecorationSize pixels.
    unsigned char glyph;
    QColor colour;
};

// The entries are laid out left to right in this order, and their count feeds the centring sum in
// the constructor.
const Decoration Cast[] = {
    {0xFF, QColor(90, 200, 90)},  {0x3A, QColor(235, 235, 235)}, {0x3C, QColor(235, 70, 70)},
    {0x4E, QColor(214, 160, 90)}, {0x62, QColor(214, 160, 90)},  {0x39, QColor(200, 120, 220)},
    {0x3D, QColor(180, 190, 210)},
};

// Converts the page table's twip tops to pixels: 2880 / 15 = 192 for the story and 2760 / 15 = 184
// for the other pages.
constexpr int TwipsPerPixel = 15;
// The window has a fixed size and no layouts, so every child's geometry below is plain pixels
// worked out from these constants.
constexpr int WindowWidth = 680;
constexpr int WindowHeight = 600;
constexpr int DecorationSize = 40;
constexpr int DecorationGap = 18;
constexpr int DecorationTop = 118;
// The text page: its top depends on the page (the story sits lower).
constexpr int StoryTopTwips = 2880;
// Each page shows through the same label, so moving it 120 twips (8 pixels) higher changes only
// where the notice pages start.
constexpr int NoticeTopTwips = 2760;
constexpr int PageLeft = 40;
constexpr int PageHeight = 290;
constexpr int ButtonTop = 504;

// text is the untranslated source string, which goes through tr() only when shown.
// QT_TRANSLATE_NOOP with the class context only marks it, so the same context must be used when it
// is looked up.
struct IntroPage {
    const char* text;
    Qt::Alignment alignment;
    int pointSize;
    int topTwips;
};

// gs_.IntroPage holds the 1-based number of the page on screen, so entry k is shown when that
// value is k + 1.
const IntroPage IntroPages[] = {
    {QT_TRANSLATE_NOOP("kelvory::frmIntro",
                       "\n"
                       "Ivo is a computer technician.  His network computers keep crashing and freezing-up all the "
                       "time; so he has decided it's time to purchase a new operating system to replace Windows across "
                       "the entire network.\n"
                       "Your job is to help Ivo destroy all copies of Windows before they destroy all the computers.  "
                       "The only way to destroy a copy of Windows is to install it on a computer and then install the "
                       "rival operating system on the now-frozen computer. This will destroy Windows and 'defrost' the "
                       "computer.  But watch out for pirates that make illegal copies of Windows and viruses that "
                       "render the rival O/S diskette useless!  Computers can be fun, but also frustrating ... so "
                       "beware!"),
     Qt::AlignLeft, 12, StoryTopTwips},
    {QT_TRANSLATE_NOOP("kelvory::frmIntro",
                       "\n"
                       "Made a level of your own?\n"
                       "\n"
                       "Draw it with the Level Editor, save it, and share it: every level is one small file in your "
                       "level folder, named Kvry, four digits and .lev.\n"
                       "\n"
                       "Pass your best levels on to the makers of Kelvory, and they may find a place in the next "
                       "version of the game!"),
     Qt::AlignHCenter, 14, NoticeTopTwips},
    {QT_TRANSLATE_NOOP("kelvory::frmIntro",
                       "\n"
                       "A few notices before you play:\n"
                       "\n"
                       "\u2022  Press ? in the game at any time for the rules, the commands and a picture of every "
                       "object.\n"
                       "\u2022  U undoes your last moves, R restarts the level, and S keeps your progress on a level "
                       "so that E can bring it back.\n"
                       "\u2022  Stuck?  Click the telephone to call the technical support hotline for a hint ... if "
                       "you can get through.\n"
                       "\u2022  Press C to record your keystrokes: finish the level while recording and K plays your "
                       "solution back later."),
     Qt::AlignLeft, 12, NoticeTopTwips},
    {QT_TRANSLATE_NOOP("kelvory::frmIntro",
                       "\n"
                       "Kelvory is free to share.\n"
                       "\n"
                       "Copy it and give it to your friends, whole and unchanged.\n"
                       "\n"
                       "It comes with no warranty of any kind: see the Disclaimer page of the help window.\n"
                       "\n"
                       "Thank you for playing!"),
     Qt::AlignHCenter, 14, NoticeTopTwips},
};

} // namespace

// Uses the same translation context as the page table, so the version string is translated
// together with the pages.
QString VersionText()
{
    return QCoreApplication::translate("kelvory::frmIntro", "Version %1").arg(KELVORY_VERSION);
}

// If GlyphPainter yields a null image, TileBackground paints a solid fill instead, so the window
// is still fully painted.
QPixmap BackgroundTile()
{
    return QPixmap::fromImage(GlyphPainter::Picture("circuit-tile", QSize(48, 48)));
}

// Tiles from the top-left corner. The loops use <= so a partly visible tile is drawn at the right
// and bottom edges. For 680 x 600 with a 48-pixel tile that is columns 0..14 and rows 0..12, or
// 195 draws, and the last ones are clipped. A null tile returns early, before any division by its
// width.
void TileBackground(QPainter& painter, const QSize& area, const QPixmap& tile)
{
    if (tile.isNull()) {
        painter.fillRect(QRect(QPoint(0, 0), area), QColor(14, 30, 84));
        return;
    }
    for (int column = 0; column <= area.width() / tile.width(); ++column)
        for (int row = 0; row <= area.height() / tile.height(); ++row)
            painter.drawPixmap(column * tile.width(), row * tile.height(), tile);
}

frmIntro::frmIntro(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs)
{
    setObjectName("frmIntro");
    setWindowTitle(QString::fromStdString(ProductTitle()));
    setFixedSize(WindowWidth, WindowHeight);
    // paintEvent covers every pixel with the tile or the fill, so Qt can skip erasing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Picture1 = BackgroundTile();

    Label3 = new QLabel(QString::fromStdString(ProductTitle()), this);
    Label3->setObjectName("Label3");
    QFont titleFont = font();
    titleFont.setPointSize(44);
    titleFont.setBold(true);
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 108);
    Label3->setFont(titleFont);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet("color: #ffd75e;");
    Label3->setGeometry(0, 20, WindowWidth, 80);

    // The cast, as glyph labels in a row under the title.
    const int count = static_cast<int>(std::size(Cast));
    // Centres the row: seven 40-pixel glyphs and six 18-pixel gaps make 388 pixels, so the first
    // glyph starts at (680 - 388) / 2 = 146.
    int left = (WindowWidth - count * DecorationSize - (count - 1) * DecorationGap) / 2;
    for (const Decoration& item : Cast) {
        auto* glyph = new QLabel(this);
        glyph->setPixmap(QPixmap::fromImage(GlyphPainter::Render(item.glyph, item.colour, DecorationSize)));
        glyph->setGeometry(left, DecorationTop, DecorationSize, DecorationSize);
        left += DecorationSize + DecorationGap;
    }

    lblquit = new QLabel(this);
    lblquit->setObjectName("lblquit");
    lblquit->setWordWrap(true);
    lblquit->setStyleSheet("color: #e8ecf8;");

    cmdPlay = new QPushButton(tr("&Play Game"), this);
    cmdPlay->setObjectName("cmdPlay");
    cmdEditor = new QPushButton(tr("Level &Editor"), this);
    cmdEditor->setObjectName("cmdEditor");
    cmdMore = new QPushButton(tr("&More"), this);
    cmdMore->setObjectName("cmdMore");
    cmdQuit = new QPushButton(tr("&Quit"), this);
    cmdQuit->setObjectName("cmdQuit");
    const int buttonWidth = 142;
    const int buttonGap = 14;
    // Four 142-pixel buttons and three 14-pixel gaps make 610 pixels, so the first button starts
    // at 35.
    int buttonLeft = (WindowWidth - 4 * buttonWidth - 3 * buttonGap) / 2;
    for (QPushButton* button : {cmdPlay, cmdEditor, cmdMore, cmdQuit}) {
        button->setGeometry(buttonLeft, ButtonTop, buttonWidth, 38);
        buttonLeft += buttonWidth + buttonGap;
    }

    // The player's options are ours, not part of the start-up window's
    // design: a small button in the corner, away from the four above.
    cmdOptions = new QPushButton(tr("&Options..."), this);
    cmdOptions->setObjectName("cmdOptions");
    cmdOptions->setGeometry(WindowWidth - 120, WindowHeight - 40, 104, 26);
    cmdOptions->setStyleSheet("font-size: 12px;");
    // The options dialog works on the shared GameState directly, so its changes reach any board
    // opened afterwards.
    connect(cmdOptions, &QPushButton::clicked, this, [this] { frmOptions::Edit(gs_, this); });

    lblCopyR = new QLabel(VersionText(), this);
    lblCopyR->setObjectName("lblCopyR");
    lblCopyR->setAlignment(Qt::AlignCenter);
    lblCopyR->setStyleSheet("color: #9fb2e0;");
    lblCopyR->setGeometry(0, WindowHeight - 38, WindowWidth, 24);
    // The version line spans the window: the button stays above it.
    cmdOptions->raise();

    // A window-level stylesheet cascades to every child button. cmdOptions keeps its smaller size
    // because its own font-size rule overrides the 15px one here.
    setStyleSheet("QPushButton { color: white; background: #24428f; border: 1px solid #7f9de8;"
                  " border-radius: 6px; font-size: 15px; }"
                  "QPushButton:hover { background: #2f55b5; }"
                  "QPushButton:pressed { background: #1a3270; }"
                  "QPushButton:focus { border: 2px solid #ffd75e; }");

    connect(cmdPlay, &QPushButton::clicked, this, &frmIntro::PlayGame);
    connect(cmdEditor, &QPushButton::clicked, this, &frmIntro::LevelEditor);
    connect(cmdMore, &QPushButton::clicked, this, &frmIntro::ShowIntroPage);
    connect(cmdQuit, &QPushButton::clicked, this, &frmIntro::Quit);
    cmdPlay->setDefault(true);
    cmdPlay->setFocus();

    // Showing a page advances gs_.IntroPage first, so a new window shows the page after the stored
    // one, or page 1 when the stored value is below 1 or is 4.
    ShowIntroPage();
}

void frmIntro::ShowIntroPage()
{
    // Steps 1 to 2 to 3 to 4 and back to 1. Any value below 1 restarts at 1, so a fresh state of 0
    // shows the story first.
    gs_.IntroPage = static_cast<std::int16_t>(gs_.IntroPage == 4 || gs_.IntroPage < 1 ? 1 : gs_.IntroPage + 1);
    const IntroPage& page = IntroPages[gs_.IntroPage - 1];
    QFont font = lblquit->font();
    font.setPointSize(page.pointSize);
    lblquit->setFont(font);
    lblquit->setAlignment(page.alignment | Qt::AlignTop);
    // The top becomes 192 or 184 pixels. With a height of 290 the text ends by pixel 482, above
    // the buttons at 504.
    lblquit->setGeometry(PageLeft, page.topTwips / TwipsPerPixel, WindowWidth - 2 * PageLeft, PageHeight);
    lblquit->setText(tr(page.text));
}

void frmIntro::PlayGame()
{
    // This is read before OpenBoard, which sets board_. The page then advances only when a board
    // really opened, not when a click came while one was already open.
    const bool alreadyOpen = board_ != nullptr;
    OpenBoard(RunModeGame, BoardKind::Game);
    // Whoever comes back to this window finds the next page.
    if (!alreadyOpen)
        ShowIntroPage();
}

void frmIntro::LevelEditor()
{
    const bool alreadyOpen = board_ != nullptr;
    OpenBoard(RunModeEditor, BoardKind::Editor);
    if (!alreadyOpen)
        ShowIntroPage();
}

// Only one board can exist at a time. The position is saved before hiding so BoardClosed can put
// the window back there. PrepareRunMode runs before the board is built, so the new form starts in
// the prepared mode.
void frmIntro::OpenBoard(std::int16_t runMode, BoardKind /*kind*/)
{
    if (board_)
        return;
    shownAt_ = pos();
    hide();
    PrepareRunMode(gs_, runMode);
    if (runMode == RunModeGame) {
        auto* game = new frmGame(gs_);
        connect(game, &frmGame::Closed, this, &frmIntro::BoardClosed);
        board_ = game;
    } else {
        auto* editor = new frmEditor(gs_);
        connect(editor, &frmEditor::Closed, this, &frmIntro::BoardClosed);
        board_ = editor;
    }
    // The board has no parent, so it is a top-level window of its own. BoardClosed is the only
    // place that disposes of it.
    board_->show();
}

void frmIntro::BoardClosed()
{
    // This runs from the board's own Closed signal, so deleteLater defers destruction until
    // control is back in the event loop. Clearing board_ lets the next Play or Editor click open a
    // new board.
    if (board_)
        board_->deleteLater();
    board_ = nullptr;
    // Back where it was: a window manager places a window shown again afresh.
    if (!quitting_)
        ShowAgainAt(*this, shownAt_);
}

void frmIntro::Quit()
{
    // Set before any board closes, so BoardClosed leaves this window hidden and closeEvent accepts
    // the final close.
    quitting_ = true;
    // Close the open windows one after another, always the first one left,
    // until none is open; this window goes last.
    for (;;) {
        QWidget* first = nullptr;
        // The list is fetched again on each pass, because closing a window can hide it or delete
        // others.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            if (window != this && window->isVisible()) {
                first = window;
                break;
            }
        if (first == nullptr)
            break;
        // A window that keeps unsaved work open (its author cancelled) stops
        // the quit.
        if (!first->close()) {
            // Cleared so that a later close of this window goes through Quit again, and so that
            // closing a board still brings this window back.
            quitting_ = false;
            return;
        }
    }
    // With quitting_ set, this close reaches closeEvent and is accepted.
    close();
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // A close from the title bar or the system goes through Quit first. If Quit was stopped, it
    // cleared quitting_, so the event is ignored and the window stays open.
    if (!quitting_) {
        Quit();
        if (!quitting_)
            event->ignore();
        return;
    }
    event->accept();
}

void frmIntro::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    TileBackground(painter, size(), Picture1);
    // A thin rule between the title and the cast.
    painter.setPen(QPen(QColor(255, 215, 94, 120), 1));
    // A 400-pixel line centred at y 106, with the title's gold (#ffd75e) at alpha 120 of 255 so
    // the tile shows through it.
    painter.drawLine(WindowWidth / 2 - 200, DecorationTop - 12, WindowWidth / 2 + 200, DecorationTop - 12);
}

} // namespace kelvory
