// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmGame.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "board/LevelFileFormat.h"
#include "game/Par.h"
#include "game/RecordingFile.h"
#include "ui/BoardView.h"
#include "ui/ClickToWalk.h"
#include "ui/Gamepad.h"
#include "ui/GlyphPainter.h"
#include "ui/PackExchange.h"
#include "shell/SafeFile.h"
#include "ui/NoticeLabel.h"
#include "ui/frmLevelLoad.h"
#include "ui/QtPlatform.h"
#include "ui/frmHelp.h"
#include "ui/frmMessage.h"
#include "shell/Helpers.h"
#include "ui/QtKeys.h"
#include "ui/QtText.h"
#include "shell/Settings.h"
#include "ui/frmOptions.h"
#include "ui/ReplayBar.h"

namespace kelvory {

namespace {

// The command letter a described key types; 0 for a key that is no letter.
int LetterOf(const KeyChord& chord)
{
    return chord.key >= 'A' && chord.key <= 'Z' && (chord.shift & (CtrlKey | AltKey)) == 0 ? chord.key - 'A' + 'a' : 0;
}

QLabel* GlyphLabel(QWidget* parent, unsigned char code, const QColor& colour, const QString& tip)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(GlyphPainter::Render(code, colour, 28)));
    label->setToolTip(tip);
    label->setFixedSize(32, 32);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* CounterLabel(QWidget* parent)
{
    auto* label = new QLabel("0", parent);
    QFont font = label->font();
    font.setPointSize(14);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The side pictures and their place, in cells of the board: 2100 twips
// square at tops 2040, 4080 and 6120 twips, a cell being 480.
constexpr double PictureCells = 2100.0 / 480.0;
constexpr double PictureTopCells[] = {2040.0 / 480.0, 4080.0 / 480.0, 6120.0 / 480.0};
// The board and its pictures together, in cells.
constexpr double SceneWidthCells = BoardColumns + PictureCells;
constexpr double SceneHeightCells = PictureTopCells[2] + PictureCells;

int Cells(double cells, int cell)
{
    return static_cast<int>(std::lround(cells * cell));
}

// A decorative picture that is drawn afresh for its size, so it stays sharp.
class SidePicture : public QWidget {
public:
    SidePicture(QWidget* parent, const char* name) : QWidget(parent), name_(name)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSize pixels = size() * devicePixelRatioF();
        if (image_.size() != pixels) {
            image_ = GlyphPainter::Picture(name_, pixels);
            image_.setDevicePixelRatio(devicePixelRatioF());
        }
        QPainter(this).drawImage(QPointF(0, 0), image_);
    }

private:
    QString name_;
    QImage image_;
};

// The side pictures tell the way to a win, top to bottom: a boxed computer
// and a rival diskette, the computer frozen with a copy of Windows, the
// rival system installed.
const char* const SidePictureNames[] = {"panel-picture", "panel-frozen", "panel-installed"};

// The legend's two columns: "K =" beside each word, one line each in a
// fixed-pitch font (a word wraps onto its own line at the column's width).
constexpr int LegendWordChars = 12;
const std::pair<char, const char*> LegendEntries[] = {
    {'X', QT_TRANSLATE_NOOP("kelvory::frmGame", "Pickup/Drop")}, {'U', QT_TRANSLATE_NOOP("kelvory::frmGame", "Undo")},
    {'Y', QT_TRANSLATE_NOOP("kelvory::frmGame", "Redo")}, {'R', QT_TRANSLATE_NOOP("kelvory::frmGame", "Restart")},
    {'N', QT_TRANSLATE_NOOP("kelvory::frmGame", "Next")}, {'P', QT_TRANSLATE_NOOP("kelvory::frmGame", "Previous")},
    {'L', QT_TRANSLATE_NOOP("kelvory::frmGame", "Load")}, {'S', QT_TRANSLATE_NOOP("kelvory::frmGame", "Save")},
    {'E', QT_TRANSLATE_NOOP("kelvory::frmGame", "Restore")}, {'C', QT_TRANSLATE_NOOP("kelvory::frmGame", "Record")},
    {'K', QT_TRANSLATE_NOOP("kelvory::frmGame", "Playback")}, {'H', QT_TRANSLATE_NOOP("kelvory::frmGame", "Show me")},
    {'O', QT_TRANSLATE_NOOP("kelvory::frmGame", "Options")}, {'?', QT_TRANSLATE_NOOP("kelvory::frmGame", "Help")},
    {'Q', QT_TRANSLATE_NOOP("kelvory::frmGame", "Quit")},
};

// The words the window gives each notice.
const char* NoticeText(Notice notice)
{
    switch (notice) {
    case Notice::Saved: return QT_TRANSLATE_NOOP("kelvory::frmGame", "Game saved");
    case Notice::NotSaved: return QT_TRANSLATE_NOOP("kelvory::frmGame", "Game not saved");
    case Notice::NothingToRestore: return QT_TRANSLATE_NOOP("kelvory::frmGame", "No saved game to restore");
    case Notice::Restored: return QT_TRANSLATE_NOOP("kelvory::frmGame", "Game restored");
    case Notice::ResultNotRecorded: return QT_TRANSLATE_NOOP("kelvory::frmGame", "Best result not recorded");
    }
    return "";
}

} // namespace

GameWindowLayout LayOutGameWindow(const QSize& area, const QSize& panelMinimum)
{
    GameWindowLayout layout;
    const double across = (area.width() - panelMinimum.width()) / SceneWidthCells;
    const double down = area.height() / SceneHeightCells;
    layout.cell = std::max(1, static_cast<int>(std::floor(std::min(across, down))));
    const int cell = layout.cell;
    const int sceneWidth = BoardColumns * cell + Cells(PictureCells, cell);
    const int sceneHeight = Cells(SceneHeightCells, cell);
    const int left = std::max(0, (area.width() - sceneWidth - panelMinimum.width()) / 2);
    const int top = std::max(0, (area.height() - sceneHeight) / 2);
    layout.board = QRect(left, top, BoardColumns * cell, BoardRows * cell);
    for (std::size_t i = 0; i < layout.pictures.size(); ++i)
        layout.pictures[i] = QRect(layout.board.right() + 1, top + Cells(PictureTopCells[i], cell),
                                   Cells(PictureCells, cell), Cells(PictureCells, cell));
    // The panel starts level with the board when there is room for all of it.
    const int panelTop = std::clamp(area.height() - panelMinimum.height(), 0, top);
    layout.panel = QRect(left + sceneWidth, panelTop, panelMinimum.width(), area.height() - panelTop);
    return layout;
}

QSize GameWindowSizeFor(int cell, const QSize& panelMinimum)
{
    // Rounded up: the layout of this size must give cells of this side.
    const int width = static_cast<int>(std::ceil(SceneWidthCells * cell)) + panelMinimum.width();
    const int height = static_cast<int>(std::ceil(SceneHeightCells * cell));
    return {width, std::max(height, panelMinimum.height())};
}

std::string frmGame::BlueScreenText(const std::string& newLine)
{
    return ToCp1252(tr("Fatal Gaming Error due to loss of all computers and/or operating system disks needed to "
                       "destroy Windows.  Therefore Windows has won the game and shows you the big blue screen of "
                       "computing-freezing defeat!  You may attempt one of the following actions...")) +
           newLine + newLine + ToCp1252(tr("   *  press any key in a futile attempt to continue the game")) + newLine +
           ToCp1252(tr("   *  press ctrl-shift-r to reboot the level"));
}

frmGame::frmGame(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette back = palette();
    back.setColor(QPalette::Window, ToQColor(gs.OpenSpaceColour));
    setPalette(back);
    setAutoFillBackground(true);
    // A level pack dropped on the window is imported.
    setAcceptDrops(true);

    // The window's controls first: the rules' window load already shows
    // counters and takes the loss screen down.
    QWidget* panel = BuildSidePanel();
    // The loss screen covers the whole window; it is taken down by the rules.
    lblBlue = new QLabel(this);
    lblBlue->setAutoFillBackground(true);
    QPalette blue = lblBlue->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 192));
    lblBlue->setPalette(blue);
    lblBlue2 = new QLabel(this);
    lblBlue2->setWordWrap(true);
    lblBlue2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont tahoma("Tahoma");
    tahoma.setStyleHint(QFont::SansSerif);
    tahoma.setPointSize(13);
    lblBlue2->setFont(tahoma);
    QPalette white = lblBlue2->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblBlue2->setPalette(white);
    lblBlue2->setText(ShownText(BlueScreenText(gs.NewLine.empty() ? "\r\n" : gs.NewLine)));
    lblBlue->hide();
    lblBlue2->hide();

    game_ = std::make_unique<Game>(gs, *this);
    view_ = new BoardView(game_->Window(), this);
    view_->SetBackColour(gs.OpenSpaceColour);
    view_->setFocusPolicy(Qt::NoFocus);
    walker_ = new ClickToWalk(gs, *game_, *view_);
    connect(walker_, &ClickToWalk::MoveKey, this, [this](int keyCode) { PlayMouseKey(keyCode, 0); });
    connect(walker_, &ClickToWalk::UndoKey, this, [this] { PlayMouseKey(KeyNone, 'u'); });
    gamepad_ = new Gamepad(this);
    connect(gamepad_, &Gamepad::Command, this, &frmGame::PlayPadCommand);
    for (std::size_t i = 0; i < Images.size(); ++i) {
        Images[i] = new SidePicture(this, SidePictureNames[i]);
        Images[i]->setObjectName(QString("Image%1").arg(i + 3));
    }
    panel_ = panel;
    replayBar_ = new ReplayBar(*game_, gs, this);
    connect(replayBar_, &ReplayBar::Stepped, this, [this] {
        if (!game_->Unloaded())
            CheckForDeadEnd();
    });
    connect(replayBar_, &ReplayBar::Finished, this, [this] {
        lblShowMe->hide();
        txtInput->setFocus();
    });
    lblBlue->raise();
    lblBlue2->raise();

    // The player's options take effect with the window; its size and place
    // are those it had when it was last closed, else the chosen board size.
    const PlayerOptions options = ReadPlayerOptions(gs);
    if (gs.platform)
        gs.platform->UsePlayerOptions(options);
    // At its smallest the window holds the board; the panel scrolls.
    setMinimumSize(GameWindowSizeFor(MinCellSize, QSize(PanelMinimum().width(), 0)));
    const std::string geometry = ReadSetting(gs, WindowGeometryKey);
    if (geometry.empty() || !restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry))))
        ZoomTo(options.cellSize);
    ApplyLayout();
    setWindowTitle(tr("Kelvory"));

    ShowMeLimits.maxStates = 15'000'000;
    ShowMeLimits.seconds = 30;
    // Small enough to answer within a moment after a move.
    DeadEndLimits.maxStates = 200'000;
    DeadEndLimits.seconds = 1;
    searchTimer_ = new QTimer(this);
    searchTimer_->setInterval(40);
    connect(searchTimer_, &QTimer::timeout, this, &frmGame::PollSearches);
}

frmGame::~frmGame()
{
    // The view watches the rules' board: it goes before the board does.
    delete view_;
    view_ = nullptr;
    if (gs_.GameWindow == &game_->Window())
        gs_.GameWindow = nullptr;
}

QWidget* frmGame::BuildSidePanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    // Snug, so that the whole panel fits beside the board on a 1366 x 768
    // screen (smaller ones scroll it).
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);

    auto* counters = new QGridLayout;
    counters->setHorizontalSpacing(10);
    lblComps = CounterLabel(panel);
    lblWins = CounterLabel(panel);
    lblROS = CounterLabel(panel);
    lblmoves = CounterLabel(panel);
    counters->addWidget(GlyphLabel(panel, 0x3A, Qt::black, tr("Number of Frozen and Boxed Computers")), 0, 0);
    counters->addWidget(lblComps, 0, 1);
    counters->addWidget(GlyphLabel(panel, 0xFF, QColor(0, 128, 0), tr("Number of Windows on the board")), 1, 0);
    counters->addWidget(lblWins, 1, 1);
    counters->addWidget(GlyphLabel(panel, 0x3C, QColor(192, 0, 0), tr("Number of rival O/S diskettes")), 2, 0);
    counters->addWidget(lblROS, 2, 1);
    auto* moves = new QLabel(tr("Moves:"), panel);
    counters->addWidget(moves, 3, 0);
    counters->addWidget(lblmoves, 3, 1);
    column->addLayout(counters);

    // Kept in place while hidden, so that nothing below moves.
    QSizePolicy keepPlace = QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    keepPlace.setRetainSizeWhenHidden(true);
    // Two lines each are kept: a long best and par, or the line of a win
    // with help, wrap without moving what is below.
    const int twoLines = lblComps->fontMetrics().lineSpacing() * 2;
    lblBest = new QLabel(panel);
    lblBest->setObjectName("lblBest");
    lblBest->setSizePolicy(keepPlace);
    lblBest->setWordWrap(true);
    lblBest->setMinimumHeight(twoLines);
    lblBest->hide();
    column->addWidget(lblBest);
    lblAssisted = new QLabel(panel);
    lblAssisted->setObjectName("lblAssisted");
    lblAssisted->setSizePolicy(keepPlace);
    lblAssisted->setWordWrap(true);
    lblAssisted->setMinimumHeight(twoLines);
    lblAssisted->setStyleSheet("color: rgb(96,96,96); font-style: italic;");
    lblAssisted->setToolTip(tr("Show me or a playback played moves for you in this attempt; R starts afresh"));
    lblAssisted->hide();
    column->addWidget(lblAssisted);

    auto* phoneRow = new QHBoxLayout;
    lblPhone = new QLabel(panel);
    lblPhone->setFixedSize(44, 44);
    lblPhone->setAlignment(Qt::AlignCenter);
    lblPhone->setCursor(Qt::PointingHandCursor);
    // A click on the telephone calls the hotline (eventFilter).
    lblPhone->installEventFilter(this);
    phoneRow->addWidget(lblPhone);
    lblRecKeys = new QLabel(tr("REC"), panel);
    lblRecKeys->setToolTip(tr("Recording Keystrokes"));
    lblRecKeys->setStyleSheet("color: white; background: rgb(192,0,0); padding: 2px 4px; font-weight: bold;");
    lblPB = new QLabel(tr("PLAY"), panel);
    lblPB->setToolTip(tr("Playback of Keystrokes"));
    lblPB->setStyleSheet("color: white; background: rgb(0,128,0); padding: 2px 4px; font-weight: bold;");
    lblRecKeys->hide();
    lblPB->hide();
    phoneRow->addWidget(lblRecKeys);
    phoneRow->addWidget(lblPB);
    lblHotlineTip = new QLabel(tr("No luck? Press H: Show me helps at any hour."), panel);
    lblHotlineTip->setObjectName("lblHotlineTip");
    lblHotlineTip->setWordWrap(true);
    lblHotlineTip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblHotlineTip->setStyleSheet("color: rgb(96,96,96); font-style: italic;");
    // Within the phone's height: the panel below does not move.
    lblHotlineTip->setMaximumHeight(lblPhone->height());
    QFont small = lblHotlineTip->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lblHotlineTip->setFont(small);
    lblHotlineTip->hide();
    phoneRow->addWidget(lblHotlineTip, 1);
    phoneRow->addStretch();
    column->addLayout(phoneRow);

    lblNotice = new NoticeLabel(panel);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setSizePolicy(keepPlace);
    lblNotice->setMinimumHeight(lblNotice->fontMetrics().lineSpacing() + 8);
    column->addWidget(lblNotice);

    // The legend: each word wraps under its key in a fixed-pitch font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    const int charWidth = QFontMetrics(fixed).horizontalAdvance('M');
    auto* legend = new QHBoxLayout;
    legend->setSpacing(6);
    QString keyText;
    QString wordText;
    for (const auto& [key, word] : LegendEntries) {
        keyText += QString("%1 = ").arg(QChar(key));
        // A no-break space keeps "Show me" on one line; the blanks after
        // each word push the next onto a line of its own.
        wordText += tr(word).replace(' ', QChar(0x00A0)).leftJustified(LegendWordChars - 1) + ' ';
    }
    auto* keys = new QLabel(keyText.trimmed(), panel);
    auto* words = new QLabel(wordText.trimmed(), panel);
    for (QLabel* label : {keys, words}) {
        label->setFont(fixed);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    keys->setFixedWidth(charWidth * 4);
    words->setFixedWidth(charWidth * LegendWordChars);
    // A wrapped label is given the height of one line unless told: the
    // legend keeps all its lines.
    for (QLabel* label : {keys, words})
        label->setMinimumHeight(label->heightForWidth(label->width()));
    legend->addWidget(keys);
    legend->addWidget(words);
    legend->addStretch();
    column->addLayout(legend);

    lblShowMe = new QLabel(panel);
    lblShowMe->setWordWrap(true);
    lblShowMe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for four lines is kept, so that nothing moves when they show.
    const int fourLines = lblShowMe->fontMetrics().lineSpacing() * 4;
    QSizePolicy keepRoom = lblShowMe->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblShowMe->setSizePolicy(keepRoom);
    lblShowMe->setMinimumHeight(fourLines);
    lblShowMe->hide();
    column->addWidget(lblShowMe);
    lblDeadEnd = new QLabel(tr("No way to win from here any more. Press U to undo or R to restart."), panel);
    lblDeadEnd->setWordWrap(true);
    lblDeadEnd->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDeadEnd->setStyleSheet("color: rgb(160,0,0); font-weight: bold;");
    lblDeadEnd->setSizePolicy(keepRoom);
    lblDeadEnd->setMinimumHeight(fourLines);
    lblDeadEnd->hide();
    column->addWidget(lblDeadEnd);
    column->addStretch();

    // Every key reaches the game through this box, which keeps the focus.
    txtInput = new QLineEdit(panel);
    txtInput->setFixedSize(1, 1);
    txtInput->setFrame(false);
    txtInput->setStyleSheet("background: transparent; border: none; color: transparent;");
    txtInput->installEventFilter(this);
    column->addWidget(txtInput);

    // On a short screen the panel scrolls rather than make the window taller
    // than the screen; what shows up in it is scrolled into view.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("SidePanel");
    scroller->setFixedWidth(SidePanelWidth);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(panel);
    scroller->viewport()->setAutoFillBackground(false);
    panel->setAutoFillBackground(false);
    for (QLabel* shown : {lblShowMe, lblDeadEnd, lblNotice})
        shown->installEventFilter(this);
    return scroller;
}

void frmGame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The intro's options may have changed the keys.
    bindings_ = KeyBindings::Read(gs_);
    if (activated_)
        return;
    activated_ = true;
    // Activation runs after the window is on screen: loading may show boxes.
    QTimer::singleShot(0, this, [this] {
        if (memoryLevel_) {
            game_->PlayLevel(*memoryLevel_, memorySolution_);
            memoryLevel_.reset();
            CheckForDeadEnd();
        } else {
            game_->Activate();
        }
        txtInput->setFocus();
    });
}

void frmGame::PlayFromMemory(const LevelFileContent& level, const std::string& solution)
{
    memoryLevel_ = level;
    memorySolution_ = solution;
}

void frmGame::closeEvent(QCloseEvent* event)
{
    RememberGeometry();
    // Nothing is searched for a closed window.
    advisor_.StopShowMe();
    advisor_.NoPosition();
    searchTimer_->stop();
    game_->Unload();
    if (gs_.GameWindow == &game_->Window())
        gs_.GameWindow = nullptr;
    QWidget::closeEvent(event);
    emit Closed();
}

void frmGame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyLayout();
}

QSize frmGame::PanelMinimum() const
{
    // The height that shows the whole panel without scrolling.
    const QWidget* content = static_cast<QScrollArea*>(panel_)->widget();
    int height = content->minimumSizeHint().height();
    // Wrapped lines may need more at the panel's width.
    if (content->hasHeightForWidth())
        height = std::max(height, content->heightForWidth(panel_->width()));
    return {panel_->width(), height};
}

QSize ScreenRoom(const QScreen* screen)
{
    // Room for the window's frame is left.
    return screen ? screen->availableGeometry().size() - QSize(16, 48) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

int LargestCellOn(const QScreen* screen)
{
    // The panel may scroll: only its width counts.
    const QSize room = ScreenRoom(screen);
    const QSize scrolledPanel(SidePanelWidth, 0);
    int cell = MaxCellSize;
    while (cell > MinCellSize && (GameWindowSizeFor(cell, scrolledPanel).width() > room.width() ||
                                  GameWindowSizeFor(cell, scrolledPanel).height() > room.height()))
        --cell;
    return cell;
}

void frmGame::ApplyLayout()
{
    layout_ = LayOutGameWindow(size(), PanelMinimum());
    view_->setGeometry(layout_.board);
    for (std::size_t i = 0; i < Images.size(); ++i)
        Images[i]->setGeometry(layout_.pictures[i]);
    panel_->setGeometry(layout_.panel);
    // The replay bar sits in the room under the board, or over the board's
    // last row when the window leaves none.
    const int barHeight = replayBar_->sizeHint().height();
    replayBar_->setGeometry(layout_.board.left(), std::min(layout_.board.bottom() + 1, height() - barHeight),
                            layout_.board.width(), barHeight);
    lblBlue->setGeometry(rect());
    lblBlue2->setGeometry(rect().adjusted(width() / 8, height() / 6, -width() / 8, -height() / 6));
}

void frmGame::ZoomTo(int cell)
{
    if (isFullScreen() || isMaximized())
        showNormal();
    // The whole panel when the screen has room for it; else it scrolls.
    resize(GameWindowSizeFor(std::clamp(cell, MinCellSize, LargestCell()), PanelMinimum())
               .boundedTo(ScreenRoom(screen()))
               .expandedTo(minimumSize()));
}

int frmGame::LargestCell() const
{
    return LargestCellOn(screen());
}

void frmGame::Zoom(int cell)
{
    ZoomTo(cell);
    // The board size the player chose is the one the window opens with
    // when it has no remembered size.
    PlayerOptions options = ReadPlayerOptions(gs_);
    options.cellSize = std::clamp(cell, MinCellSize, MaxCellSize);
    WritePlayerOptions(gs_, options);
}

void frmGame::ToggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void frmGame::RememberGeometry()
{
    WriteSetting(gs_, gs_.SettingsSection, WindowGeometryKey, saveGeometry().toBase64().toStdString());
}

void frmGame::HandleWindowKey(const KeyChord& chord)
{
    if (chord.key == KeyF1 + 10 && chord.shift == 0) {
        ToggleFullScreen();
        return;
    }
    if (!(chord.shift & CtrlKey) || (chord.shift & AltKey))
        return;
    switch (chord.key) {
    case KeyPlus: Zoom(layout_.cell + 4); break;
    case KeyMinus: Zoom(layout_.cell - 4); break;
    case '0': Zoom(NormalCellSize); break;
    case 'C':
        if (!(chord.shift & ShiftKey))
            CopyLevelText();
        break;
    case 'Y':
        // Ctrl+Y is the redo command as Y is, and Ctrl+Z undo as U is.
        if (!(chord.shift & ShiftKey))
            game_->KeyPress('y');
        break;
    case 'Z':
        if (!(chord.shift & ShiftKey))
            game_->KeyPress('u');
        break;
    default: break;
    }
}

void frmGame::CopyLevelText()
{
    const std::string fileName = LevelFileNameFor(gs_.LevelNumber, ".lev");
    if (memoryLevel_) {
        kelvory::CopyLevelText(*memoryLevel_, fileName);
        return;
    }
    std::string bytes;
    LevelFileContent level;
    std::string problem;
    if (!ReadFileBytes(LevelFolderPath(gs_) + fileName, bytes) || !ParseLevelFile(bytes, level, problem)) {
        Beep(gs_);
        return;
    }
    kelvory::CopyLevelText(level, fileName);
}

void frmGame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!memoryLevel_ && !DroppedPack(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmGame::dropEvent(QDropEvent* event)
{
    const QString path = DroppedPack(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Out of the drop's own handling: the questions and the dialog are modal.
    QTimer::singleShot(0, this, [this, path] { ImportDroppedPack(path); });
}

void frmGame::ImportDroppedPack(const QString& path)
{
    const std::string folder = ImportPack(gs_, this, path, true);
    if (folder.empty() || game_->Unloaded())
        return;
    const std::string oldFolder = gs_.LevelFolder;
    const std::string oldFile = gs_.LevelFileName;
    gs_.LevelFolder = folder;
    SaveLevelFolder(gs_);
    gs_.LevelFileName.clear();
    // The load command, as L gives it: it shows the new folder's levels.
    game_->KeyPress('l');
    if (gs_.LevelFileName.empty() && !game_->Unloaded()) {
        // Nothing chosen: the level in play keeps its folder.
        gs_.LevelFolder = oldFolder;
        SaveLevelFolder(gs_);
        gs_.LevelFileName = oldFile;
    }
    txtInput->setFocus();
}

bool frmGame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && (watched == lblShowMe || watched == lblDeadEnd || watched == lblNotice))
        static_cast<QScrollArea*>(panel_)->ensureWidgetVisible(static_cast<QWidget*>(watched), 0, 0);
    if (watched == lblPhone && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The hotline's boxes and Show me's move must not meet.
        advisor_.StopShowMe();
        // A call that gave no hint (busy, or out of hours) points to Show me.
        if (!game_->Unloaded())
            lblHotlineTip->setVisible(game_->CallHotline() != HotlineAnswer::Hint);
        txtInput->setFocus();
        return true;
    }
    if (watched == txtInput && event->type() == QEvent::KeyPress) {
        HandleKey(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (watched == txtInput && event->type() == QEvent::FocusOut && isVisible() && !game_->Unloaded())
        QTimer::singleShot(0, txtInput, [input = txtInput] {
            if (input->window()->isActiveWindow())
                input->setFocus();
        });
    return QWidget::eventFilter(watched, event);
}

void frmGame::HandleKey(QKeyEvent* event)
{
    // Any key stops a walk the mouse asked for, and does nothing else.
    if (walker_->Walking()) {
        walker_->Stop();
        return;
    }
    walker_->Stop();
    // A replay takes the keys until the player takes over.
    if (replayBar_->Active()) {
        if (!replayBar_->HandleKey(*event))
            HandleWindowKey(PressedChord(*event));
        return;
    }
    if (game_->PlayingFromMemory() && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Any key stops Show me while it thinks, and does nothing else.
    if (StopThinkingShowMe())
        return;
    showWhole_ = false;
    const KeyChord pressed = PressedChord(*event);
    // Shift+K watches the level's recording, Shift+H Show me's whole
    // solution, Shift+E the game's history: replays beside the described
    // keys.
    if (pressed == KeyChord{'K', ShiftKey}) {
        WatchRecording();
        return;
    }
    if (pressed == KeyChord{'E', ShiftKey}) {
        WatchHistory();
        return;
    }
    if (pressed == KeyChord{'H', ShiftKey}) {
        showWhole_ = true;
        ShowMe();
        return;
    }
    // A key the player bound to a command comes in as the command's
    // described key; the described key of a command he moved does nothing.
    const std::optional<KeyChord> chord = bindings_.Translate(pressed);
    if (!chord)
        return;
    // The typed character, as a key press: letters, "?" and the space bar.
    const bool bound = !(*chord == pressed);
    PlayKey(*chord, bound ? LetterOf(*chord) : CommandCharacter(*event));
}

bool frmGame::StopThinkingShowMe()
{
    if (advisor_.ShowMeRunning()) {
        advisor_.StopShowMe();
        lblShowMe->setText(tr("Show me stopped."));
        lblShowMe->show();
        return true;
    }
    lblShowMe->hide();
    return false;
}

void frmGame::PlayKey(const KeyChord& chord, int typed)
{
    const int keyCode = RulesKeyCode(chord.key);
    if (keyCode != KeyNone)
        game_->KeyDown(keyCode, chord.shift);
    if (game_->Unloaded())
        return;
    if (typed != 0)
        game_->KeyPress(typed);
    if (!game_->Unloaded())
        HandleWindowKey(chord);
    if (!game_->Unloaded())
        CheckForDeadEnd();
}

void frmGame::PlayMouseKey(int keyCode, int typed)
{
    if (game_->Unloaded() || replayBar_->Active())
        return;
    advisor_.StopShowMe();
    lblShowMe->hide();
    PlayKey({keyCode, 0}, typed);
}

void frmGame::PlayPadCommand(PadCommand command)
{
    // In a box the game opened, A is Enter and B is Escape.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
        if (command != PadCommand::PickUp && command != PadCommand::Undo)
            return;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        const int key = command == PadCommand::PickUp ? Qt::Key_Return : Qt::Key_Escape;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        return;
    }
    if (!isActiveWindow() || game_->Unloaded())
        return;
    walker_->Stop();
    // A replay is driven by its own bar, not the pad.
    if (replayBar_->Active())
        return;
    // Any press stops Show me while it thinks, and does nothing else.
    if (StopThinkingShowMe())
        return;
    // The pad plays the described keys.
    struct PadKey {
        PadCommand command;
        KeyChord chord;
    };
    static constexpr PadKey PadKeys[] = {
        {PadCommand::Left, {KeyLeftArrow, 0}},      {PadCommand::Right, {KeyRightArrow, 0}},
        {PadCommand::Up, {KeyUpArrow, 0}},          {PadCommand::Down, {KeyDownArrow, 0}},
        {PadCommand::PickUp, {KeyX, 0}},            {PadCommand::Undo, {'U', 0}},
        {PadCommand::Restart, {'R', 0}},            {PadCommand::SmallerBoard, {KeyMinus, CtrlKey}},
        {PadCommand::LargerBoard, {KeyPlus, CtrlKey}}, {PadCommand::ShowMe, {'H', 0}},
        {PadCommand::Options, {'O', 0}},
    };
    for (const PadKey& pad : PadKeys)
        if (pad.command == command)
            PlayKey(pad.chord, LetterOf(pad.chord));
}

void frmGame::ShowMe()
{
    if (advisor_.ShowMeRunning())
        return;
    lblHotlineTip->hide();
    if (game_->Status() != LevelStatus::Playing) {
        Beep(gs_);
        return;
    }
    const Position position = CapturePosition(gs_, game_->Window());
    // The first press on a position marks where the way to the win next
    // picks up, drops or rides; a second press there plays its next move.
    playShowMeMove_ = hinted_ == position;
    advisor_.ShowMe(position, ShowMeLimits);
    lblShowMe->setText(tr("Show me: thinking... (any key stops)"));
    lblShowMe->show();
    searchTimer_->start();
}

void frmGame::ShowMeFinished(const Advice& advice)
{
    switch (advice.kind) {
    case Advice::Kind::Move: {
        if (showWhole_) {
            StartWholeSolution(advice);
            break;
        }
        if (!playShowMeMove_) {
            ShowHint(advice);
            break;
        }
        // The move is played as if typed: it counts, undo takes it back and
        // a recording keeps it. What is left is told as the Moves counter
        // counts it, and a turn on the spot does not count there.
        const std::int16_t movesBefore = game_->MoveCount();
        if (advice.length == 1)
            lblShowMe->setText(tr("Show me: and that wins the level!"));
        game_->PlayMoveForPlayer(advice.move);
        if (advice.length > 1) {
            const int left = advice.moves - (game_->MoveCount() - movesBefore);
            lblShowMe->setText(
                left == 1 ? tr("Show me: 1 more move to win from here.")
                          : tr("Show me: %1 more moves to win from here.").arg(left));
        }
        if (!game_->Unloaded())
            CheckForDeadEnd();
        break;
    }
    case Advice::Kind::Lost:
        lblShowMe->setText(tr("Show me: there is no way to win from here. Press U to undo or R to restart."));
        break;
    case Advice::Kind::Won: lblShowMe->setText(tr("Show me: the level is already won.")); break;
    case Advice::Kind::Unknown:
        lblShowMe->setText(
            tr("Show me: unable to determine whether this can still be won; the search ran out of room."));
        break;
    }
    lblShowMe->show();
}

void frmGame::StartWholeSolution(const Advice& advice)
{
    showWhole_ = false;
    // Seeing the whole way is help, whether or not a key of it is played.
    game_->MarkAssisted();
    replayBar_->Start(advice.keys, true);
    lblShowMe->setText(advice.moves == 1
                           ? tr("Show me: the whole solution, 1 move. Space pauses, the arrows step, T takes over.")
                           : tr("Show me: the whole solution, %1 moves. Space pauses, the arrows step, T takes over.")
                                 .arg(advice.moves));
}

void frmGame::WatchRecording()
{
    if (game_->PlayingFromMemory() || gs_.PlaybackPos > 0 || replayBar_->Active()) {
        Beep(gs_);
        return;
    }
    std::string bytes;
    if (!ReadRecordingBytes(LevelFolderPath(gs_) + LevelFileNameFor(gs_.LevelNumber, ".rec"), bytes)) {
        ShowMessage(gs_, "Playback file not found for this level.");
        return;
    }
    // The recording plays from the level's start.
    if (gs_.LevelTouched && gs_.platform &&
        gs_.platform->MessageBox(
            ToCp1252(tr("Watching the recording will restart your level. Do you wish to continue?")), ProductTitle(),
            MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    game_->RestartLevel();
    replayBar_->Start(ParseRecordingFile(bytes).keys, true);
    lblShowMe->setText(tr("Watching the level's recording. Space pauses, the arrows step, T takes over."));
    lblShowMe->show();
    CheckForDeadEnd();
}

void frmGame::WatchHistory()
{
    if (game_->PlayingFromMemory() || gs_.PlaybackPos > 0 || replayBar_->Active()) {
        Beep(gs_);
        return;
    }
    const std::optional<std::string>& played = game_->PlayedKeys();
    if (!played || played->empty()) {
        Beep(gs_);
        lblShowMe->setText(!played ? tr("This game has no history to replay: it was saved without one.")
                                   : tr("No move has been played since the level's start."));
        lblShowMe->show();
        return;
    }
    const std::string keys = *played;
    // The restart ends the attempt; help it had before stays with it.
    const bool helped = game_->Assisted();
    game_->RestartLevel();
    if (helped)
        game_->MarkAssisted();
    replayBar_->Start(keys, true, false);
    lblShowMe->setText(tr("Watching this game's history from the level's start. Space pauses, the arrows step, "
                          "T takes over."));
    lblShowMe->show();
    CheckForDeadEnd();
}

void frmGame::ShowHint(const Advice& advice)
{
    hinted_ = CapturePosition(gs_, game_->Window());
    QString next = tr("no pick-up, drop or ride is left");
    if (advice.next) {
        view_->SetMark(advice.next->row, advice.next->column);
        switch (advice.next->kind) {
        case HintStep::Kind::PickUp: next = tr("next, pick up the marked item"); break;
        case HintStep::Kind::Drop: next = tr("next, drop at the marked cell"); break;
        case HintStep::Kind::Ride: next = tr("next, ride up the marked shaft"); break;
        }
    }
    // Nothing is played yet: the whole way is left, counted as the Moves
    // counter counts it.
    const int left = advice.moves;
    lblShowMe->setText(left == 1 ? tr("Show me: %1; 1 more move to win from here. H again plays a move.").arg(next)
                                 : tr("Show me: %1; %2 more moves to win from here. H again plays a move.")
                                       .arg(next)
                                       .arg(left));
}

void frmGame::CheckForDeadEnd()
{
    std::optional<Position> position;
    if (game_->Status() == LevelStatus::Playing)
        position = CapturePosition(gs_, game_->Window());
    if (hinted_ && hinted_ != position) {
        hinted_.reset();
        view_->ClearMark();
    }
    if (position)
        advisor_.PositionChanged(*position, DeadEndLimits);
    else
        advisor_.NoPosition();
    ShowDeadEndVerdict();
    if (advisor_.Busy() && !searchTimer_->isActive())
        searchTimer_->start();
}

// Said quietly, and only for a proven dead end of the latest position: the
// warning goes with every new position, and a check that ran out of room
// says nothing (Show me, when asked, says that it cannot tell).
void frmGame::ShowDeadEndVerdict()
{
    deadEndShown_ = advisor_.DeadEndVerdict();
    lblDeadEnd->setVisible(deadEndShown_ == Verdict::Lost);
}

void frmGame::PollSearches()
{
    advisor_.Poll();
    // Read first: whatever comes after this is shown on a later tick.
    const bool busy = advisor_.Busy();
    // Show me's move waits while a box of the game is open.
    const std::optional<Advice> advice =
        QApplication::activeModalWidget() ? std::nullopt : advisor_.TakeShowMeAdvice();
    if (advice) {
        ShowMeFinished(*advice);
    } else if (advisor_.ShowMeRunning()) {
        lblShowMe->setText(tr("Show me: thinking... %L1 positions (any key stops)")
                               .arg(static_cast<qulonglong>(advisor_.ShowMeProgress())));
    }
    ShowDeadEndVerdict();
    if (!busy)
        searchTimer_->stop();
}

void frmGame::ShowCounters(int computers, int windows, int diskettes, int moves)
{
    lblComps->setText(QString::number(computers));
    lblWins->setText(QString::number(windows));
    lblROS->setText(QString::number(diskettes));
    lblmoves->setText(QString::number(moves));
}

void frmGame::PlacePlayerPicture(int row, int column)
{
    if (view_)
        view_->SetPlayerCell(row, column);
}

void frmGame::ShowPlayerPicture(bool shown)
{
    if (view_)
        view_->SetPlayerVisible(shown);
}

void frmGame::SetPlayerFacing(bool east)
{
    if (view_)
        view_->SetPlayerFacing(east);
}

void frmGame::ShowBlueScreen(bool shown)
{
    lblBlue->setVisible(shown);
    lblBlue2->setVisible(shown);
    if (shown) {
        lblBlue->raise();
        lblBlue2->raise();
        // A replay steps back out of a loss: its bar stays on top.
        replayBar_->raise();
        lblBlue->repaint();
        lblBlue2->repaint();
    }
}

void frmGame::ShowCongratulations()
{
    frmMessage message(this);
    message.exec();
}

std::string frmGame::ChooseLevel()
{
    return frmLevelLoad::Choose(gs_, this);
}

void frmGame::ShowHelp()
{
    OpenHelpWindow(gs_, this);
}

void frmGame::SetCaption(const std::string& caption)
{
    setWindowTitle(ShownText(caption));
}

void frmGame::SetPhone(Colour colour, const std::string& tooltip)
{
    lblPhone->setPixmap(QPixmap::fromImage(GlyphPainter::Render(0x28, ToQColor(colour), 40)));
    lblPhone->setToolTip(ShownText(tooltip));
    // A new level: the last call's line is about the old one.
    lblHotlineTip->hide();
}

void frmGame::ShowRecordingMarks(bool recording, bool playback)
{
    lblRecKeys->setVisible(recording);
    lblPB->setVisible(playback);
}

void frmGame::CloseWindow()
{
    close();
}

void frmGame::ShowOptions()
{
    const int before = ReadPlayerOptions(gs_).cellSize;
    if (frmOptions::Edit(gs_, this)) {
        bindings_ = KeyBindings::Read(gs_);
        const int after = ReadPlayerOptions(gs_).cellSize;
        if (after != before)
            ZoomTo(after);
    }
    txtInput->setFocus();
}

void frmGame::ShowNotice(Notice notice)
{
    const bool failed = notice != Notice::Saved && notice != Notice::Restored;
    static_cast<NoticeLabel*>(lblNotice)->ShowNotice(tr(NoticeText(notice)), failed);
}

void frmGame::ShowBestResult(const LevelRecords& records)
{
    const BestResult& best = records.best;
    QString text = !best.completed   ? tr("Best: not completed yet")
                   : best.moves == 1 ? tr("Best: 1 move")
                                     : tr("Best: %1 moves").arg(best.moves);
    QString tip = best.completed ? tr("The fewest moves in which you have completed this level")
                                 : tr("You have not completed this level yet");
    if (MadePar(best, records.par))
        text += QString(" \u2605");
    if (records.par) {
        // Kept together on one line when the text wraps.
        text += tr(" \u00b7 par\u00a0%1").arg(*records.par);
        tip += *records.par == 1 ? tr("; par: its shortest solution takes 1 move")
                                 : tr("; par: its shortest solution takes %1 moves").arg(*records.par);
    }
    lblBest->setText(text);
    lblBest->setToolTip(tip);
    lblBest->show();

    if (records.wonWithHelp)
        lblAssisted->setText(*records.wonWithHelp == 1
                                 ? tr("Won with help in 1 move: not kept as your best.")
                                 : tr("Won with help in %1 moves: not kept as your best.").arg(*records.wonWithHelp));
    else
        lblAssisted->setText(tr("With help: a win now is not kept as your best."));
    lblAssisted->setVisible(records.assisted);
}

QRect frmGame::AreaToKeepClear() const
{
    return QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size());
}

} // namespace kelvory
