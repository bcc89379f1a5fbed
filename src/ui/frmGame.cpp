// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmGame.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "board/LevelFileFormat.h"
#include "game/Par.h"
#include "game/RecordingFile.h"
#include "ui/BoardView.h"
#include "ui/GlyphPainter.h"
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
    explicit SidePicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSize pixels = size() * devicePixelRatioF();
        if (image_.size() != pixels) {
            image_ = GlyphPainter::Picture("panel-picture", pixels);
            image_.setDevicePixelRatio(devicePixelRatioF());
        }
        QPainter(this).drawImage(QPointF(0, 0), image_);
    }

private:
    QImage image_;
};

// The legend's two columns: "K =" beside each word, one line each in a
// fixed-pitch font (a word wraps onto its own line at the column's width).
constexpr int LegendWordChars = 12;
const std::pair<char, const char*> LegendEntries[] = {
    {'X', "Pickup/Drop"}, {'U', "Undo"},    {'Y', "Redo"},     {'R', "Restart"}, {'N', "Next"},
    {'P', "Previous"},    {'L', "Load"},    {'S', "Save"},     {'E', "Restore"}, {'C', "Record"},
    {'K', "Playback"},    {'H', "Show me"}, {'O', "Options"},  {'?', "Help"},    {'Q', "Quit"},
};

// The words the window gives each notice.
const char* NoticeText(Notice notice)
{
    switch (notice) {
    case Notice::Saved: return "Game saved";
    case Notice::NotSaved: return "Game not saved";
    case Notice::NothingToRestore: return "No saved game to restore";
    case Notice::Restored: return "Game restored";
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
    return "Fatal Gaming Error due to loss of all computers and/or operating system disks needed to destroy "
           "Windows.  Therefore Windows has won the game and shows you the big blue screen of "
           "computing-freezing defeat!  You may attempt one of the following actions..." +
           newLine + newLine + "   *  press any key in a futile attempt to continue the game" + newLine +
           "   *  press ctrl-shift-r to reboot the level";
}

frmGame::frmGame(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette back = palette();
    back.setColor(QPalette::Window, ToQColor(gs.OpenSpaceColour));
    setPalette(back);
    setAutoFillBackground(true);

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
    for (std::size_t i = 0; i < Images.size(); ++i) {
        Images[i] = new SidePicture(this);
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
    setMinimumSize(GameWindowSizeFor(MinCellSize, PanelMinimum()));
    const std::string geometry = ReadSetting(gs, WindowGeometryKey);
    if (geometry.empty() || !restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry))))
        ZoomTo(options.cellSize);
    ApplyLayout();
    setWindowTitle("Kelvory");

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
    panel->setFixedWidth(200);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    auto* counters = new QGridLayout;
    counters->setHorizontalSpacing(10);
    lblComps = CounterLabel(panel);
    lblWins = CounterLabel(panel);
    lblROS = CounterLabel(panel);
    lblmoves = CounterLabel(panel);
    counters->addWidget(GlyphLabel(panel, 0x3A, Qt::black, "Number of Frozen and Boxed Computers"), 0, 0);
    counters->addWidget(lblComps, 0, 1);
    counters->addWidget(GlyphLabel(panel, 0xFF, QColor(0, 128, 0), "Number of Windows on the board"), 1, 0);
    counters->addWidget(lblWins, 1, 1);
    counters->addWidget(GlyphLabel(panel, 0x3C, QColor(192, 0, 0), "Number of rival O/S diskettes"), 2, 0);
    counters->addWidget(lblROS, 2, 1);
    auto* moves = new QLabel("Moves:", panel);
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
    lblAssisted->setToolTip("Show me or a playback played moves for you in this attempt; R starts afresh");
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
    lblRecKeys = new QLabel("REC", panel);
    lblRecKeys->setToolTip("Recording Keystrokes");
    lblRecKeys->setStyleSheet("color: white; background: rgb(192,0,0); padding: 2px 4px; font-weight: bold;");
    lblPB = new QLabel("PLAY", panel);
    lblPB->setToolTip("Playback of Keystrokes");
    lblPB->setStyleSheet("color: white; background: rgb(0,128,0); padding: 2px 4px; font-weight: bold;");
    lblRecKeys->hide();
    lblPB->hide();
    phoneRow->addWidget(lblRecKeys);
    phoneRow->addWidget(lblPB);
    lblHotlineTip = new QLabel("No luck? Press H: Show me helps at any hour.", panel);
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

    lblNotice = new QLabel(panel);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setSizePolicy(keepPlace);
    lblNotice->setMinimumHeight(lblNotice->fontMetrics().lineSpacing() + 8);
    lblNotice->setGraphicsEffect(new QGraphicsOpacityEffect(lblNotice));
    lblNotice->hide();
    column->addWidget(lblNotice);
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setInterval(50);
    connect(noticeTimer_, &QTimer::timeout, this, &frmGame::FadeNotice);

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
        wordText += QString(word).replace(' ', QChar(0x00A0)).leftJustified(LegendWordChars - 1) + ' ';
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
    lblDeadEnd = new QLabel("No way to win from here any more. Press U to undo or R to restart.", panel);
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
    return panel;
}

void frmGame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    return {panel_->width(), panel_->minimumSizeHint().height()};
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
    resize(GameWindowSizeFor(std::clamp(cell, MinCellSize, LargestCell()), PanelMinimum()));
}

int frmGame::LargestCell() const
{
    // No larger than the screen holds, with room for the window's frame.
    int cell = MaxCellSize;
    if (QScreen* screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        while (cell > MinCellSize && (GameWindowSizeFor(cell, PanelMinimum()).width() > room.width() ||
                                      GameWindowSizeFor(cell, PanelMinimum()).height() > room.height()))
            --cell;
    }
    return cell;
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

void frmGame::HandleWindowKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F11 && modifiers == Qt::NoModifier) {
        ToggleFullScreen();
        return;
    }
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier))
        return;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: Zoom(layout_.cell + 4); break;
    case Qt::Key_Minus: Zoom(layout_.cell - 4); break;
    case Qt::Key_0: Zoom(NormalCellSize); break;
    case Qt::Key_Y:
        // Ctrl+Y is the redo command as Y is.
        if (!(modifiers & Qt::ShiftModifier))
            game_->KeyPress('y');
        break;
    default: break;
    }
}

bool frmGame::eventFilter(QObject* watched, QEvent* event)
{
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
    // A replay takes the keys until the player takes over.
    if (replayBar_->Active()) {
        if (!replayBar_->HandleKey(*event))
            HandleWindowKey(*event);
        return;
    }
    if (game_->PlayingFromMemory() && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Any key stops Show me while it thinks, and does nothing else.
    if (advisor_.ShowMeRunning()) {
        advisor_.StopShowMe();
        lblShowMe->setText("Show me stopped.");
        lblShowMe->show();
        return;
    }
    lblShowMe->hide();
    showWhole_ = false;
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        if (event->key() == Qt::Key_K) {
            WatchRecording();
            return;
        }
        if (event->key() == Qt::Key_H) {
            showWhole_ = true;
            ShowMe();
            return;
        }
    }
    const int keyCode = GameKeyCode(*event);
    if (keyCode != KeyNone)
        game_->KeyDown(keyCode, ShiftState(event->modifiers()));
    if (game_->Unloaded())
        return;
    // The typed character, as a key press: letters, "?" and the space bar.
    // With Ctrl or Alt held a letter types a control character, which no
    // command takes (Ctrl+Shift+R must not also restart the level).
    const QString text = event->text();
    const bool controlled = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!controlled && text.size() == 1 && text[0] >= QChar(' ')) {
        const std::string typed = ToCp1252(text);
        if (typed.size() == 1)
            game_->KeyPress(static_cast<unsigned char>(typed[0]));
    }
    if (!game_->Unloaded())
        HandleWindowKey(*event);
    if (!game_->Unloaded())
        CheckForDeadEnd();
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
    lblShowMe->setText("Show me: thinking... (any key stops)");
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
            lblShowMe->setText("Show me: and that wins the level!");
        game_->PlayMoveForPlayer(advice.move);
        if (advice.length > 1) {
            const int left = advice.moves - (game_->MoveCount() - movesBefore);
            lblShowMe->setText(
                QString("Show me: %1 more move%2 to win from here.").arg(left).arg(left == 1 ? "" : "s"));
        }
        if (!game_->Unloaded())
            CheckForDeadEnd();
        break;
    }
    case Advice::Kind::Lost:
        lblShowMe->setText("Show me: there is no way to win from here. Press U to undo or R to restart.");
        break;
    case Advice::Kind::Won: lblShowMe->setText("Show me: the level is already won."); break;
    case Advice::Kind::Unknown:
        lblShowMe->setText(
            "Show me: unable to determine whether this can still be won; the search ran out of room.");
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

void frmGame::ShowHint(const Advice& advice)
{
    hinted_ = CapturePosition(gs_, game_->Window());
    QString next = "no pick-up, drop or ride is left";
    if (advice.next) {
        view_->SetMark(advice.next->row, advice.next->column);
        switch (advice.next->kind) {
        case HintStep::Kind::PickUp: next = "next, pick up the marked item"; break;
        case HintStep::Kind::Drop: next = "next, drop at the marked cell"; break;
        case HintStep::Kind::Ride: next = "next, ride up the marked shaft"; break;
        }
    }
    // Nothing is played yet: the whole way is left, counted as the Moves
    // counter counts it.
    const int left = advice.moves;
    lblShowMe->setText(QString("Show me: %1; %2 more move%3 to win from here. H again plays a move.")
                           .arg(next)
                           .arg(left)
                           .arg(left == 1 ? "" : "s"));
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
        lblShowMe->setText(QString("Show me: thinking... %L1 positions (any key stops)")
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
        const int after = ReadPlayerOptions(gs_).cellSize;
        if (after != before)
            ZoomTo(after);
    }
    txtInput->setFocus();
}

void frmGame::ShowNotice(Notice notice)
{
    // A notice of what went wrong stays red; the others are quiet green.
    const bool failed = notice != Notice::Saved && notice != Notice::Restored;
    lblNotice->setStyleSheet(failed ? "color: white; background: rgb(170,30,30); padding: 3px 6px; font-weight: bold;"
                                    : "color: white; background: rgb(20,120,50); padding: 3px 6px; font-weight: bold;");
    lblNotice->setText(ShownText(NoticeText(notice)));
    static_cast<QGraphicsOpacityEffect*>(lblNotice->graphicsEffect())->setOpacity(1.0);
    lblNotice->show();
    noticeStep_ = 0;
    noticeTimer_->start();
}

void frmGame::FadeNotice()
{
    // Three seconds in full, then a second's fade.
    constexpr int Steady = 60;
    constexpr int Fading = 20;
    ++noticeStep_;
    auto* effect = static_cast<QGraphicsOpacityEffect*>(lblNotice->graphicsEffect());
    if (noticeStep_ <= Steady)
        return;
    if (noticeStep_ >= Steady + Fading) {
        noticeTimer_->stop();
        lblNotice->hide();
        return;
    }
    effect->setOpacity(1.0 - double(noticeStep_ - Steady) / Fading);
}

void frmGame::ShowBestResult(const LevelRecords& records)
{
    const BestResult& best = records.best;
    QString text = best.completed ? QString("Best: %1 move%2").arg(best.moves).arg(best.moves == 1 ? "" : "s")
                                  : QString("Best: not completed yet");
    QString tip = best.completed ? "The fewest moves in which you have completed this level"
                                 : "You have not completed this level yet";
    if (MadePar(best, records.par))
        text += QString(" \u2605");
    if (records.par) {
        // Kept together on one line when the text wraps.
        text += QString(" \u00b7 par\u00a0%1").arg(*records.par);
        tip += QString("; par: its shortest solution takes %1 move%2")
                   .arg(*records.par)
                   .arg(*records.par == 1 ? "" : "s");
    }
    lblBest->setText(text);
    lblBest->setToolTip(tip);
    lblBest->show();

    if (records.wonWithHelp)
        lblAssisted->setText(QString("Won with help in %1 move%2: not kept as your best.")
                                 .arg(*records.wonWithHelp)
                                 .arg(*records.wonWithHelp == 1 ? "" : "s"));
    else
        lblAssisted->setText("With help: a win now is not kept as your best.");
    lblAssisted->setVisible(records.assisted);
}

QRect frmGame::AreaToKeepClear() const
{
    return QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size());
}

} // namespace kelvory
