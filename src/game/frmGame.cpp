/*
 * Builds the game window as a Qt widget that is also the GameView the Game rules call back into,
 * so the rules drive the counters, player picture, phone, loss screen and boxes through it. Every
 * key reaches the window through the tiny txtInput box: eventFilter passes it to HandleKey, which
 * gives the rules a key code and then a typed character. Two BackgroundSolve searches run on a
 * captured position and share one polling timer: Show me, which plays its move as a key, and the
 * dead-end check, which only shows or hides a warning. The rules are activated once, after the
 * first show; PlayFromMemory must come before that. On teardown the searches stop first, and the
 * view goes before the rules' board.
 */
#include "game/frmGame.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "board/BoardView.h"
#include "board/GlyphPainter.h"
#include "board/frmLevelLoad.h"
#include "shell/QtPlatform.h"
#include "shell/frmHelp.h"
#include "shell/frmMessage.h"
#include "shell/Helpers.h"
#include "shell/QtText.h"

namespace kelvory {

namespace {

// The glyph is drawn at 28 pixels inside a fixed 32 by 32 label, so every picture in the counter
// grid's first column lines up; the panel, as parent, owns the label.
QLabel* GlyphLabel(QWidget* parent, unsigned char code, const QColor& colour, const QString& tip)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(GlyphPainter::Render(code, colour, 28)));
    label->setToolTip(tip);
    label->setFixedSize(32, 32);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Shows "0" until the rules call ShowCounters.
QLabel* CounterLabel(QWidget* parent)
{
    auto* label = new QLabel("0", parent);
    QFont font = label->font();
    font.setPointSize(14);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Any key not handled here gives 0, and HandleKey then sends no KeyDown for it. Qt reports the
// letter A as Key_A, which is 65, whether or not Shift is held.
int GameKeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Space: return 32;
    default: break;
    }
    // Letters and digits: Qt's key numbers are the capitals' codes.
    if ((event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) ||
        (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9))
        return event.key();
    return 0;
}

// The flags are added, so Ctrl+Shift gives 1 + 2 = 3.
int GameShiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The caller chooses the line break; the constructor passes gs.NewLine, or "\r\n" when that is
// empty.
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
    // Closing does not delete the window; closeEvent unloads the rules, and the window's owner
    // destroys it.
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

    // The rules get this window as their view, so the panel's labels must already exist here; the
    // board view is made after, because it shows the rules' board.
    game_ = std::make_unique<Game>(gs, *this);
    view_ = new BoardView(game_->Window(), this);
    view_->SetBackColour(gs.OpenSpaceColour);
    // The board never takes the focus, so keys keep going to txtInput.
    view_->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(panel, 0);
    // The two loss labels are not in the layout: raising them after it is built keeps them above
    // the board and panel, and resizeEvent sets their place.
    lblBlue->raise();
    lblBlue2->raise();

    // Tall enough for the whole side panel, with the board's cells as large
    // as that height allows.
    const int cell = std::max(view_->sizeHint().height(), panel->sizeHint().height()) / BoardRows + 1;
    // Suppose the taller hint is 480 and there are 20 rows: the cell is 480 / 20 + 1 = 25, and the
    // board is 500 high, so integer division never leaves the window shorter than the hint. The
    // panel adds its fixed 200 pixels of width.
    resize(std::max(view_->sizeHint().width(), cell * BoardColumns) + panel->width(), cell * BoardRows);
    setWindowTitle("Kelvory");

    // Show me gets a far larger budget than the dead-end check, because the player asked for it
    // and can stop it with any key.
    ShowMeLimits.maxStates = 15'000'000;
    ShowMeLimits.seconds = 30;
    // Small enough to answer within a moment after a move.
    DeadEndLimits.maxStates = 200'000;
    DeadEndLimits.seconds = 1;
    searchTimer_ = new QTimer(this);
    // Both searches are polled every 40 ms on the GUI thread; the timer runs only while a search
    // exists.
    searchTimer_->setInterval(40);
    connect(searchTimer_, &QTimer::timeout, this, &frmGame::PollSearches);
}

frmGame::~frmGame()
{
    // A search still running stops before the window goes.
    showMe_.reset();
    deadEndCheck_.reset();
    // The view watches the rules' board: it goes before the board does.
    delete view_;
    view_ = nullptr;
    // The shared pointer is cleared only while it still points at this window's board, so a game
    // window registered since then is left alone.
    if (gs_.GameWindow == &game_->Window())
        gs_.GameWindow = nullptr;
}

QWidget* frmGame::BuildSidePanel()
{
    auto* panel = new QWidget(this);
    // resize in the constructor adds this fixed width to the board's width.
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
    phoneRow->addStretch();
    column->addLayout(phoneRow);

    // The legend: each word wraps under its key in a fixed-pitch font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    // The width of "M" stands for one fixed-pitch character: keys holds four ("X = ") and words
    // holds twelve, so each key and its word wrap onto the same line pair by pair.
    const int charWidth = QFontMetrics(fixed).horizontalAdvance('M');
    auto* legend = new QHBoxLayout;
    legend->setSpacing(6);
    auto* keys = new QLabel("X = U = R = N = P = L = S = E = C = K = H = ? = Q =", panel);
    // A no-break space keeps "Show me" on one line of the legend.
    auto* words = new QLabel(QString("Pickup/Drop Undo  Restart  Next  Previous  Load      Save  Restore  Record  "
                                     "Playback  Show%1me     Help        Quit")
                                 .arg(QChar(0x00A0)),
                             panel);
    for (QLabel* label : {keys, words}) {
        label->setFont(fixed);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    keys->setFixedWidth(charWidth * 4);
    words->setFixedWidth(charWidth * 12);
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
    // The same policy is reused for lblDeadEnd below.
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
    // One transparent pixel with no frame: it is out of sight but can still hold the focus.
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
    // activated_ makes the rules start only on the first show, even if the window is hidden and
    // shown again.
    if (activated_)
        return;
    activated_ = true;
    // Activation runs after the window is on screen: loading may show boxes.
    QTimer::singleShot(0, this, [this] {
        // A level given from memory is played with its solution and checked for a dead end at
        // once; otherwise the rules load as usual, and nothing is checked until the first key.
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

// Only read at the first activation in showEvent; a call after that has no effect.
void frmGame::PlayFromMemory(const LevelFileContent& level, const std::string& solution)
{
    memoryLevel_ = level;
    memorySolution_ = solution;
}

void frmGame::closeEvent(QCloseEvent* event)
{
    // The searches stop before the rules unload, and Closed is emitted only after Qt's own close
    // handling.
    showMe_.reset();
    deadEndCheck_.reset();
    game_->Unload();
    if (gs_.GameWindow == &game_->Window())
        gs_.GameWindow = nullptr;
    QWidget::closeEvent(event);
    emit Closed();
}

void frmGame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    lblBlue->setGeometry(rect());
    // The text is inset by an eighth of the width and a sixth of the height on each side: an 800
    // by 600 window gives a text area from x 100 to 700 and y 100 to 500.
    lblBlue2->setGeometry(rect().adjusted(width() / 8, height() / 6, -width() / 8, -height() / 6));
}

bool frmGame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblPhone && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The hotline's boxes and Show me's move must not meet.
        showMe_.reset();
        if (!game_->Unloading)
            game_->CallHotline();
        txtInput->setFocus();
        // Returning true consumes the click, and the focus goes back to the key box.
        return true;
    }
    if (watched == txtInput && event->type() == QEvent::KeyPress) {
        HandleKey(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (watched == txtInput && event->type() == QEvent::FocusOut && isVisible() && !game_->Unloading)
        QTimer::singleShot(0, txtInput, [input = txtInput] {
            if (input->window()->isActiveWindow())
                input->setFocus();
        });
    return QWidget::eventFilter(watched, event);
}

void frmGame::HandleKey(QKeyEvent* event)
{
    // Escape closes the window only in a game played from memory; otherwise it goes on like any
    // other key.
    if (game_->PlayingFromMemory() && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Any key stops Show me while it thinks, and does nothing else.
    if (showMe_) {
        showMe_.reset();
        searchTimer_->stop();
        lblShowMe->setText("Show me stopped.");
        lblShowMe->show();
        return;
    }
    lblShowMe->hide();
    // The key code goes first, then the typed character; either one may unload the game, which is
    // why Unloading is checked after each.
    const int keyCode = GameKeyCode(*event);
    if (keyCode != 0)
        game_->KeyDown(keyCode, GameShiftState(*event));
    if (game_->Unloading)
        return;
    // The typed character, as a key press: letters, "?" and the space bar.
    // With Ctrl or Alt held a letter types a control character, which no
    // command takes (Ctrl+Shift+R must not also restart the level).
    const QString text = event->text();
    const bool controlled = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // A character below the space bar is a control character and is dropped; so is one that does
    // not fit in a single Windows-1252 byte.
    if (!controlled && text.size() == 1 && text[0] >= QChar(' ')) {
        const std::string typed = ToCp1252(text);
        if (typed.size() == 1)
            game_->KeyPress(static_cast<unsigned char>(typed[0]));
    }
    if (!game_->Unloading)
        CheckForDeadEnd();
}

void frmGame::ShowMe()
{
    // A second request while one runs is ignored, and a level not in play gets only a beep.
    if (showMe_)
        return;
    if (game_->LevelState != LevelStatus::Playing) {
        Beep(gs_);
        return;
    }
    showMe_ = std::make_unique<BackgroundSolve>(CapturePosition(gs_, game_->Window()), ShowMeLimits);
    lblShowMe->setText("Show me: thinking... (any key stops)");
    lblShowMe->show();
    searchTimer_->start();
}

void frmGame::ShowMeFinished()
{
    const Advice advice = AdviceFrom(showMe_->Outcome());
    showMe_.reset();
    switch (advice.kind) {
    case Advice::Kind::Move: {
        // The move is played as if typed: it counts, undo takes it back and
        // a recording keeps it.
        const std::size_t left = advice.length - 1;
        lblShowMe->setText(left == 0 ? QString("Show me: and that wins the level!")
                                     : QString("Show me: %1 more move%2 to win from here.")
                                           .arg(left)
                                           .arg(left == 1 ? "" : "s"));
        // Shift state 0: the move goes in as a plain letter key.
        game_->KeyDown(Game::KeyCodeOfLetter(advice.move), 0);
        if (!game_->Unloading)
            CheckForDeadEnd();
        break;
    }
    case Advice::Kind::Lost:
        lblShowMe->setText("Show me: there is no way to win from here. Press U to undo or R to restart.");
        break;
    case Advice::Kind::Won: lblShowMe->setText("Show me: the level is already won."); break;
    case Advice::Kind::Unknown:
        lblShowMe->setText("Show me: no way found within its limits.");
        break;
    }
    lblShowMe->show();
}

void frmGame::CheckForDeadEnd()
{
    // Outside play, any check is dropped, and the next position in play is always checked afresh.
    if (game_->LevelState != LevelStatus::Playing) {
        deadEndCheck_.reset();
        positionChecked_ = false;
        lblDeadEnd->hide();
        return;
    }
    const Position position = CapturePosition(gs_, game_->Window());
    // If the codes, frozen cells, carrying and facing all match the last checked position, no new
    // search starts and the warning stays as it is.
    if (positionChecked_ && position.codes == checkedPosition_.codes && position.frozen == checkedPosition_.frozen &&
        position.carrying == checkedPosition_.carrying && position.facingEast == checkedPosition_.facingEast)
        return;
    checkedPosition_ = position;
    positionChecked_ = true;
    // Assigning the new search replaces any check still running on the previous position.
    deadEndCheck_ = std::make_unique<BackgroundSolve>(position, DeadEndLimits);
    searchTimer_->start();
}

void frmGame::PollSearches()
{
    // Show me's move waits while a box of the game is open.
    if (showMe_ && showMe_->Finished() && !QApplication::activeModalWidget()) {
        ShowMeFinished();
    } else if (showMe_) {
        lblShowMe->setText(QString("Show me: thinking... %L1 positions (any key stops)")
                               .arg(static_cast<qulonglong>(showMe_->StatesSoFar())));
    }
    if (deadEndCheck_ && deadEndCheck_->Finished()) {
        // Said once for a dead end, quietly, and taken back as soon as a
        // position can be won again; a check that ran out of room says nothing.
        const Advice advice = AdviceFrom(deadEndCheck_->Outcome());
        deadEndCheck_.reset();
        if (advice.kind == Advice::Kind::Lost)
            lblDeadEnd->show();
        else if (advice.kind != Advice::Kind::Unknown)
            lblDeadEnd->hide();
    }
    // ShowMe and CheckForDeadEnd start the timer again when they create a search.
    if (!showMe_ && !deadEndCheck_)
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
    // view_ is null after the destructor deletes it, so a call from the rules while they are being
    // destroyed does nothing.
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
        // repaint draws the loss screen at once, instead of waiting for the event loop to get to
        // it.
        lblBlue->repaint();
        lblBlue2->repaint();
    }
}

void frmGame::ShowCongratulations()
{
    frmMessage message(this);
    // exec blocks the rules until the player closes the box.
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
    // The glyph is drawn at 40 pixels into the 44 by 44 label, in the colour the rules choose.
    lblPhone->setPixmap(QPixmap::fromImage(GlyphPainter::Render(0x28, ToQColor(colour), 40)));
    lblPhone->setToolTip(ShownText(tooltip));
}

void frmGame::ShowRecordingMarks(bool recording, bool playback)
{
    lblRecKeys->setVisible(recording);
    lblPB->setVisible(playback);
}

void frmGame::CloseWindow()
{
    // Goes through close(), so closeEvent stops the searches, unloads the rules and emits Closed.
    close();
}

} // namespace kelvory
