// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmEditor.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

#include "ui/BoardView.h"
#include "ui/GlyphPainter.h"
#include "ui/PackExchange.h"
#include "ui/NoticeLabel.h"
#include "ui/frmLevelLoad.h"
#include "editor/TestPlay.h"
#include "ui/frmCheckSolvable.h"
#include "ui/frmLevelInfo.h"
#include "ui/frmGame.h"
#include "ui/frmQandA.h"
#include "ui/frmHelp.h"
#include "ui/QtKeys.h"
#include "ui/QtPlatform.h"
#include "ui/QtText.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// Dynamic property that marks a button as a glyph button and stores its glyph; LayOut reads it to
// redraw the icon at each scale.
constexpr char GlyphProperty[] = "kelvoryGlyph";
const QColor PanelBlue(192, 192, 255);

// The palette, row by row: index and design position.
const struct {
    // x and y are design pixels; LayOut scales them like every other placed widget.
    int index, x, y;
} PaletteLayout[] = {
    {1, 664, 40},   {2, 696, 40},   {14, 728, 40},  {5, 664, 72},  {10, 696, 72}, {3, 728, 72},
    {4, 664, 104},  {6, 696, 104},  {9, 728, 104},  {7, 664, 136}, {8, 696, 136}, {13, 728, 136},
    {35, 680, 168}, {31, 712, 168},
};

} // namespace

PaletteItem::PaletteItem(const BoardWindow& window, int index, QWidget* parent)
    : QWidget(parent), window_(window), index_(index)
{
    // The object name is the index padded to two digits: index 5 gives "Item05".
    setObjectName(QString("Item%1").arg(index, 2, 10, QChar('0')));
    setToolTip(FromCp1252(Say(CoreText{"Items", window_.Prototype(index_).ToolTipText.c_str()})));
    setCursor(Qt::PointingHandCursor);
}

void PaletteItem::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Draws the prototype cell: its background only when opaque, and its glyph only for a non-zero
    // caption.
    const Cell& item = window_.Prototype(index_);
    const QRectF area = rect();
    if (item.BackStyle == BackStyleOpaque)
        painter.fillRect(area, ToQColor(item.BackColor));
    if (item.Caption != 0)
        GlyphPainter::Paint(painter, area, item.Caption, ToQColor(item.ForeColor));
    // Every palette square but the shaft's is framed.
    if (index_ != 3) {
        painter.setPen(QPen(ToQColor(WindowTextColour), 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PaletteItem::mousePressEvent(QMouseEvent* event)
{
    // Only a left press selects; the choice reaches the editor through Chosen.
    if (event->button() == Qt::LeftButton)
        emit Chosen(index_);
}

frmEditor::frmEditor(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs)
{
    setObjectName("frmEditor");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    // Order matters here: later children stack above earlier siblings, so the panels go first. The
    // Editor model must exist before the palette and the view, which read editor_->Window().
    Label2 = Panel(QRect(640, 0, 145, 500), PanelBlue);
    Label2->setObjectName("Label2");
    StatusBar = Panel(QRect(0, 480, 641, 25), PanelBlue);
    StatusBar->setObjectName("StatusBar");
    QFont tahoma("Tahoma");
    tahoma.setPointSizeF(8.25);
    StatusBar->setFont(tahoma);
    // StatusBar goes into placed_ a second time, now with a point size, so its font also scales;
    // Panel placed it with no size.
    Place(StatusBar, QRect(0, 480, 641, 25), 8.25);

    // The load: the model resets the level and creates the board cells.
    editor_ = std::make_unique<Editor>(gs_, *this);
    QPalette back = palette();
    back.setColor(QPalette::Window, ToQColor(gs_.OpenSpaceColour));
    setPalette(back);

    SideMenu = Panel(QRect(664, 40, 97, 129), ToQColor(gs_.OpenSpaceColour));
    SideMenu->setObjectName("SideMenu");
    Label1 = Panel(QRect(680, 168, 65, 33), QColor(255, 224, 192));
    Label1->setObjectName("Label1");
    for (const auto& item : PaletteLayout) {
        auto* square = new PaletteItem(editor_->Window(), item.index, this);
        Place(square, QRect(item.x, item.y, 32, 32));
        connect(square, &PaletteItem::Chosen, this, [this](int index) { editor_->SelectItem(index); });
        // Keyed by palette index, for lookups through Item().
        palette_[item.index] = square;
    }

    view_ = new BoardView(editor_->Window(), this);
    view_->SetBackColour(gs_.OpenSpaceColour);
    Place(view_, QRect(0, 0, 640, 480));
    // The overlay lies over the board and one pixel beyond it. eventFilter takes its presses, so
    // clicks go to the editor in design coordinates.
    OverLay = new QWidget(this);
    OverLay->setObjectName("OverLay");
    OverLay->setCursor(Qt::CrossCursor);
    OverLay->installEventFilter(this);
    Place(OverLay, QRect(0, 0, 641, 481));
    OverLay->raise();

    cmdShiftU = GlyphButton("cmdShiftU", 0xD9, tr("Shift playing field upwards"), QRect(680, 216, 24, 24));
    cmdShiftL = GlyphButton("cmdShiftL", 0xD7, tr("Shift playing field left"), QRect(653, 232, 24, 24));
    cmdShiftR = GlyphButton("cmdShiftR", 0xD8, tr("Shift playing field right"), QRect(707, 232, 24, 24));
    cmdShiftD = GlyphButton("cmdShiftD", 0xDA, tr("Shift playing field downwards"), QRect(680, 248, 24, 24));
    cmdGrid = GlyphButton("cmdGrid", 0xB0, tr("Toggle grid on and off"), QRect(739, 227, 33, 33));
    cmdNew = Button("cmdNew", tr("&New"), QString(), QRect(667, 296, 89, 27));
    cmdInfo = Button("cmdInfo", tr("&Info"), tr("Level Information"), QRect(667, 323, 89, 27));
    cmdSave = Button("cmdSave", tr("&Save"), tr("Save the Level"), QRect(667, 350, 89, 27));
    cmdLoad = Button("cmdLoad", tr("&Load"), tr("Load an existing Level"), QRect(667, 377, 89, 27));
    cmdHelp = Button("cmdHelp", tr("&Help"), tr("Help for using the editor"), QRect(667, 404, 89, 27));
    cmdQuit = Button("cmdQuit", tr("&Quit"), QString(), QRect(667, 431, 89, 27));
    // Beyond the described buttons, on the free line below them.
    cmdTestPlay =
        Button("cmdTestPlay", tr("&Test"), tr("Test-play the level as it is drawn (T)"), QRect(653, 464, 58, 27));
    cmdCheck =
        Button("cmdCheck", tr("Chec&k"), tr("Check whether the level can be solved (K)"), QRect(715, 464, 58, 27));
    lblNotice = new NoticeLabel(this);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setAlignment(Qt::AlignCenter);
    Place(lblNotice, QRect(530, 482, 108, 21), 8.25);

    connect(cmdShiftU, &QPushButton::clicked, this, [this] { editor_->Shift(ShiftDirection::Up); });
    connect(cmdShiftL, &QPushButton::clicked, this, [this] { editor_->Shift(ShiftDirection::Left); });
    connect(cmdShiftR, &QPushButton::clicked, this, [this] { editor_->Shift(ShiftDirection::Right); });
    connect(cmdShiftD, &QPushButton::clicked, this, [this] { editor_->Shift(ShiftDirection::Down); });
    connect(cmdGrid, &QPushButton::clicked, this, [this] { editor_->Grid(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { editor_->New(); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { editor_->Info(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { editor_->Save(); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { editor_->Load(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { editor_->Help(); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { editor_->Quit(); });
    connect(cmdTestPlay, &QPushButton::clicked, this, [this] { TestPlay(); });
    connect(cmdCheck, &QPushButton::clicked, this, [this] { CheckSolvable(); });
    // Each QShortcut is a child of the window, so it lives as long as the window; the lambda only
    // saves repeating connect.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { editor_->Undo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { editor_->Redo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { editor_->Redo(); });
    // The level as text, to pass on in a message or take from one.
    shortcut(QKeySequence::Copy, [this] { CopyLevel(); });
    shortcut(QKeySequence::Paste, [this] { PasteLevel(); });
    // Plain T and K, with no modifier, do the same as the Test and Check buttons.
    shortcut(QKeySequence(Qt::Key_T), [this] { TestPlay(); });
    shortcut(QKeySequence(Qt::Key_K), [this] { CheckSolvable(); });

    // Long enough for the levels an author draws by hand, short enough to
    // wait for.
    CheckLimits.maxStates = 15'000'000;
    CheckLimits.seconds = 60;

    resize(DesignWidth, DesignHeight);
    LayOut();
}

frmEditor::~frmEditor()
{
    // The test-play window has no parent, so it is deleted here by hand.
    delete testPlay_;
    testPlay_ = nullptr;
    // The view watches the model's board: it goes first.
    delete view_;
    view_ = nullptr;
}

PaletteItem* frmEditor::Item(int index) const
{
    const auto found = palette_.find(index);
    // Null for an index that has no palette square.
    return found == palette_.end() ? nullptr : found->second;
}

QLabel* frmEditor::Panel(const QRect& design, const QColor& back)
{
    // A framed label with the given background and black text, placed without font scaling.
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    Place(label, design);
    return label;
}

QPushButton* frmEditor::Button(const char* name, const QString& text, const QString& tip, const QRect& design)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    // The button's starting point size is the size at scale 1.
    Place(button, design, button->font().pointSizeF());
    return button;
}

QPushButton* frmEditor::GlyphButton(const char* name, unsigned char glyph, const QString& tip, const QRect& design)
{
    auto* button = Button(name, QString(), tip, design);
    button->setProperty(GlyphProperty, int(glyph));
    return button;
}

void frmEditor::Place(QWidget* widget, const QRect& design, double pointSize)
{
    // Only records the widget and its design rectangle; LayOut, called at the end of the
    // constructor and on every resize, sets the real geometry.
    placed_.push_back({widget, design, pointSize});
}

void frmEditor::LayOut()
{
    // One scale serves both axes: the smaller ratio, so the design keeps its shape. A window twice
    // as wide but as tall as the design stays at scale 1. The floor is 0.1.
    scale_ = std::max(0.1, std::min(width() / double(DesignWidth), height() / double(DesignHeight)));
    const auto scaled = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    for (const Placed& placed : placed_) {
        const QRect& d = placed.design;
        // Both edges are scaled and then subtracted, so neighbours stay flush. At scale 1.5, x 653
        // with width 24 gives left lround(979.5) = 980 and right lround(1015.5) = 1016, a width of
        // 36.
        placed.widget->setGeometry(scaled(d.x()), scaled(d.y()), scaled(d.x() + d.width()) - scaled(d.x()),
                                   scaled(d.y() + d.height()) - scaled(d.y()));
        if (placed.pointSize > 0) {
            QFont font = placed.widget->font();
            font.setPointSizeF(placed.pointSize * scale_);
            placed.widget->setFont(font);
        }
        const QVariant glyph = placed.widget->property(GlyphProperty);
        if (glyph.isValid()) {
            auto* button = static_cast<QPushButton*>(placed.widget);
            // The icon side is the button height less 4 scaled pixels, but never under 8.
            const int side = std::max(8, button->height() - scaled(4));
            // The grid button's glyph is the bolder, larger one.
            const QColor colour = glyph.toInt() == 0xB0 ? QColor(0, 0, 0) : QColor(0, 0, 128);
            button->setIcon(QIcon(QPixmap::fromImage(
                GlyphPainter::Render(static_cast<unsigned char>(glyph.toInt()), colour, side))));
            button->setIconSize(QSize(side, side));
        }
    }
    // Raised after every layout, so the overlay and the notice stay above the board and the
    // panels.
    OverLay->raise();
    lblNotice->raise();
    ShowStatusText();
}

void frmEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

bool frmEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OverLay && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Back to design pixels: 32 per cell whatever the window's size.
        const QPointF point = mouse->position() / scale_;
        editor_->ClickBoard(ShiftState(mouse->modifiers()), point.x(), point.y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmEditor::CopyLevel()
{
    // A negative level number is named as level 0.
    CopyLevelText(EditedLevel(gs_, editor_->Window()),
                  LevelFileNameFor(std::max<int>(gs_.LevelNumber, 0), ".lev"));
}

void frmEditor::PasteLevel()
{
    LevelFileContent level;
    std::string problem;
    // On failure, the reason is shown and the edited level stays as it was.
    if (!PasteLevelText(level, problem)) {
        QMessageBox::warning(this, tr("Paste Level"),
                             tr("The clipboard does not hold a level's text (as kelvory-cli dump writes it): %1.")
                                 .arg(QString::fromUtf8(problem)));
        return;
    }
    editor_->PasteLevel(level);
}

void frmEditor::SetCaption(const std::string& caption)
{
    setWindowTitle(FromCp1252(caption));
}

void frmEditor::SetStatusText(const std::string& text)
{
    statusText_ = FromCp1252(text);
    ShowStatusText();
}

void frmEditor::ShowStatusText()
{
    if (StatusBar == nullptr)
        return;
    // The text is elided to the contents width, less both margins and 4 more pixels; the tooltip
    // always holds the full text.
    const int room = StatusBar->contentsRect().width() - 2 * StatusBar->margin() - 4;
    StatusBar->setText(StatusBar->fontMetrics().elidedText(statusText_, Qt::ElideRight, room));
    StatusBar->setToolTip(statusText_);
}

void frmEditor::LevelSaved()
{
    static_cast<NoticeLabel*>(lblNotice)->ShowNotice(tr("Level saved"), false);
}

void frmEditor::EditGateText()
{
    frmQandA dialog(gs_, this);
    dialog.exec();
}

bool frmEditor::ShowLevelInfo()
{
    frmLevelInfo dialog(gs_, this);
    dialog.exec();
    return gs_.InfoDialogMode == 1;
}

std::string frmEditor::ChooseLevel()
{
    return frmLevelLoad::Choose(gs_, this);
}

void frmEditor::ShowHelp()
{
    ShowHelpWindow(gs_, this);
}

void frmEditor::CloseWindow()
{
    close();
}

void frmEditor::TestPlay(const std::string& solution)
{
    // Only one test play at a time, and nothing happens when the edited level cannot be turned
    // into a playable one.
    if (testPlay_)
        return;
    LevelFileContent level;
    if (!editor_->EditedLevelForPlay(level))
        return;
    // The game runs on a state of its own, which lives as long as its
    // window: the editor's state is never touched.
    auto* state = new GameState(TestPlayState(gs_));
    testPlay_ = new frmGame(*state);
    // The test game's state is deleted with its window, whichever way that window is destroyed.
    connect(testPlay_, &QObject::destroyed, [state] { delete state; });
    testPlay_->PlayFromMemory(level, solution);
    // Back where it was: a window manager places a window shown again afresh.
    connect(testPlay_, &frmGame::Closed, this, [this, at = pos()] {
        if (testPlay_)
            testPlay_->deleteLater();
        testPlay_ = nullptr;
        ShowAgainAt(*this, at);
        raise();
        activateWindow();
    });
    hide();
    testPlay_->show();
}

void frmEditor::CheckSolvable()
{
    LevelFileContent level;
    if (!editor_->EditedLevelForPlay(level))
        return;
    // The check runs modally on the level's start position. Only a finished, solved outcome is
    // kept, as the editor's solution for the level.
    frmCheckSolvable dialog(LevelStartPosition(gs_, level), CheckLimits, this);
    dialog.exec();
    if (!dialog.Finished() || dialog.Outcome().result != SolveResult::Solved)
        return;
    editor_->KeepSolution(dialog.Outcome().keys);
    if (dialog.PlayChosen())
        TestPlay(dialog.Outcome().keys);
}

void frmEditor::closeEvent(QCloseEvent* event)
{
    // closed_ lets a close that follows Unload pass without asking again.
    if (closed_) {
        event->accept();
        return;
    }
    // Closed by any means but Quit, Quit's question is asked all the same.
    if (!editor_->MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    closed_ = true;
    editor_->Unload();
    emit Closed();
}

} // namespace kelvory
