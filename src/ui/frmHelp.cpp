// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmHelp.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>

#include "shell/GameState.h"
#include "ui/BoardView.h"
#include "ui/GlyphPainter.h"
#include "board/ItemCatalogue.h"
#include "ui/frmIntro.h"
#include "ui/frmKeyValue.h"

namespace kelvory {

namespace {

// Turns a length in twips into pixels by whole-number division by frmHelp::TwipsPerPixel, so any
// remainder is dropped; every geometry in this window goes through it.
constexpr int Px(int twips)
{
    return twips / frmHelp::TwipsPerPixel;
}

// Window and page geometry, in twips like the tabs.
constexpr int WindowWidthTwips = 13200;
// The window's fixed size is set from these two values in the constructor, so the pages, tabs and
// footer must fit inside them.
constexpr int WindowHeightTwips = 8820;
// The same margin is kept on the left and right of the pages and of the tab row; the page width is
// the window width less two margins, 13200 - 2 * 240 = 12720 twips.
constexpr int MarginTwips = 240;
// Space between neighbouring tabs, added after each tab's width when the next tab's left edge is
// worked out.
constexpr int TabGapTwips = 45;
// The pages start right at the bottom edge of the tab row, so the tabs sit on the page's top edge.
constexpr int PageTopTwips = frmHelp::TabTopTwips + frmHelp::TabHeightTwips;
// The footer label starts 6 pixels below the page's bottom edge, so this height also sets how much
// room the footer gets.
constexpr int PageHeightTwips = 7320;

// A tab's untranslated caption and its width in twips; the tabs are laid out left to right in
// these widths.
struct TabCaption {
    const char* caption;
    int widthTwips;
};

// Entry n - 1 belongs to tab n (cmd1 to cmd9), and tabs 1 to 8 open page n; the ninth, Return,
// closes the window. Laid out from 240 twips, tab 1 spans 240 to 1320 and tab 2 starts at 240 +
// 1080 + 45 = 1365. The first eight end at 11355 twips, before Return's left edge at 13200 - 240 -
// 1200 = 11760. The captions are marked with QT_TRANSLATE_NOOP and go through tr() only when the
// buttons are made.
const TabCaption TabCaptions[] = {
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Rules"), 1080},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Commands"), 1440},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Objects"), 1260},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Licensing"), 1380},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Disclaimer"), 1500},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Solutions"), 1440},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Hints"), 960},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Level Editor"), 1740},
    {QT_TRANSLATE_NOOP("kelvory::frmHelp", "Return"), 1200},
};

// Applies to the QTextEdit pages that are direct children of the dialog and to the Objects page,
// which is a plain widget named txt3; it is combined with TabStyle into one sheet in the
// constructor.
const char* const PageStyle = "#frmHelp > QTextEdit, #txt3 { background: #fbf7ea; color: #1c2340;"
                              " border: 1px solid #7f9de8; }";

// Only the window's own buttons are tabs: dialogs opened from here keep
// their ordinary buttons.
const char* const TabStyle =
    "#frmHelp > QPushButton { color: #1c2a5a; background: #b9c7ea; border: 1px solid #7f9de8;"
    " border-bottom: none; border-top-left-radius: 7px; border-top-right-radius: 7px;"
    " font-size: 13px; padding: 0 4px; }"
    "#frmHelp > QPushButton:hover { background: #d3dcf3; }"
    "#frmHelp > QPushButton[raised=\"true\"] { background: #fbf7ea; font-weight: bold; }"
    "#frmHelp > QPushButton#cmd9 { color: white; background: #24428f; border: 1px solid #7f9de8;"
    " border-radius: 7px; }"
    "#frmHelp > QPushButton#cmd9:hover { background: #2f55b5; }";

// One line of the Objects page: the item's index in the catalogue (or its
// frozen look), and what the player should know about it.
struct ObjectLine {
    // Passed to ItemPrototype to get the item's look. The weak-floor index is not drawn from the
    // catalogue but in Activate.
    int index;
    // When set, the catalogue look is repainted in the frozen colour, with no box and a
    // see-through back.
    bool frozen;
    // Marked with QT_TRANSLATE_NOOP, so tr() in BuildObjectsPage can find its translation.
    const char* text;
};

// One row of the Objects page for each entry, in this order. Index 5 appears twice, once as the
// boxed computer and once in its frozen look.
const ObjectLine ObjectLines[] = {
    {3, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Elevator shaft for you and diskettes (use the up-arrow)")},
    {14, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Weak floor that breaks when it is crossed.")},
    {5, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Movable boxed computer waiting installation of an O/S.")},
    {5, true, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Frozen, inmovable computer with Windows installed on it.")},
    {10, false,
     QT_TRANSLATE_NOOP("kelvory::frmHelp",
                       "Movable computer with rival O/S installed. Windows can no longer be installed on it.")},
    {4, false,
     QT_TRANSLATE_NOOP("kelvory::frmHelp",
                       "Windows O/S to be destroyed. Install it on a boxed or frozen computer by touching it on one of "
                       "its 4 sides.  Both will freeze (turn blue) and become inmovable.")},
    {7, false,
     QT_TRANSLATE_NOOP("kelvory::frmHelp",
                       "3.5\" diskette with rival O/S. Install it on a frozen computer to destroy all copies of "
                       "Windows touching it. The diskette vanishes & the computer turns red and is movable again.")},
    {8, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Movable 5.25\" diskette.")},
    {13, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Mouse - can only be picked up when cornered.")},
    {35, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Answer question, read message or give password to get by.")},
    {6, false, QT_TRANSLATE_NOOP("kelvory::frmHelp", "Pirate - when touched by Windows, makes illegal copy of it.")},
    {9, false,
     QT_TRANSLATE_NOOP("kelvory::frmHelp",
                       "Worm (virus) - renders 3.5\" diskettes useless! (becomes 5.25\" diskette)")},
};

// Must match the weak floor's entry in ObjectLines: BuildObjectsPage leaves that sample empty and
// keeps it as lblweak, and Activate draws it.
constexpr int FalseFloorIndex = 14;
// Side in pixels of each sample picture; the label that shows it is fixed to the same size.
constexpr int SampleSize = 32;

// A board cell's look on its own: the glyph in its fore colour on the cell's
// back colour, or on open space where the cell lets the board show through.
QPixmap CellSample(const Cell& cell, const GameState& gs)
{
    // The sample is a fixed SampleSize square, whatever size the board's cells have.
    QPixmap sample(SampleSize, SampleSize);
    // An opaque cell shows its own back colour, and any other back style shows the game's
    // open-space colour, as the board would.
    sample.fill(ToQColor(cell.BackStyle == BackStyleOpaque ? cell.BackColor : gs.OpenSpaceColour));
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glyph fills the whole square in the cell's fore colour.
    GlyphPainter::Paint(painter, QRectF(0, 0, SampleSize, SampleSize), cell.Caption, ToQColor(cell.ForeColor));
    // A faint outline of alpha 60 marks the sample's edge against the page; the half-pixel offset
    // puts the one-pixel line on whole pixels when antialiasing is on.
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRect(QRectF(0.5, 0.5, SampleSize - 1, SampleSize - 1));
    return sample;
}

// Builds one read-only page of plain text. fixedPitch chooses the system's fixed-width font at 9
// points, which only the Commands page uses; the other pages get the default font at 10 points.
QTextEdit* TextPage(QWidget* parent, const QString& name, const QString& text, bool fixedPitch)
{
    // Parented to the dialog, so it is a direct child that PageStyle's "#frmHelp > QTextEdit"
    // selector reaches, and it is deleted with the dialog.
    auto* page = new QTextEdit(parent);
    page->setObjectName(name);
    page->setReadOnly(true);
    // Text set later is taken as plain text, so markup-like characters in the help texts show as
    // they are.
    page->setAcceptRichText(false);
    // With no horizontal scroll bar, long lines wrap to the page's width.
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setPlainText(text);
    if (fixedPitch) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSize(9);
        page->setFont(fixed);
    } else {
        QFont font = page->font();
        font.setPointSize(10);
        page->setFont(font);
    }
    // Keeps the text 12 pixels in from the page's border.
    page->document()->setDocumentMargin(12);
    return page;
}

// The open help window: there is never more than one.
QPointer<frmHelp> OpenWindow;

} // namespace

// Builds every page and tab once. The texts, the footer line, the background and the weak-floor
// sample are filled in by Activate, which the open functions call before each showing.
frmHelp::frmHelp(GameState& gs, QWidget* parent) : QDialog(parent), gs_(gs)
{
    setObjectName("frmHelp");
    // The dialog is deleted when it closes, which clears the OpenWindow guard, so the next opening
    // builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Kelvory Help"));
    // A fixed size, because every child is placed by absolute geometry and there is no layout to
    // follow a resize.
    setFixedSize(Px(WindowWidthTwips), Px(WindowHeightTwips));
    // Both sheets are set on the dialog; the "#frmHelp >" selectors keep them off the widgets of
    // dialogs opened from here.
    setStyleSheet(QString(PageStyle) + TabStyle);

    // Pages first, so that the tabs lie over their top edge.
    txt1 = TextPage(this, "txt1", {}, false);
    // Only the Commands page is fixed pitch, so its columns of key descriptions line up.
    txt2 = TextPage(this, "txt2", {}, true);
    // The Objects page is a widget with a grid of pictures, not a text page, so text-only steps in
    // ShowHelpPage skip it.
    txt3 = BuildObjectsPage();
    txt4 = TextPage(this, "txt4", {}, false);
    txt5 = TextPage(this, "txt5", {}, false);
    txt6 = TextPage(this, "txt6", {}, false);
    txt7 = TextPage(this, "txt7", {}, false);
    txt8 = TextPage(this, "txt8", {}, false);
    // Slot 0 is left empty so a page's index is its tab number: Page(n) and pages_[n] go with tab
    // n.
    pages_ = {nullptr, txt1, txt2, txt3, txt4, txt5, txt6, txt7, txt8};
    const QRect pageRect(Px(MarginTwips), Px(PageTopTwips), Px(WindowWidthTwips - 2 * MarginTwips),
                         Px(PageHeightTwips));
    // All eight pages share one rectangle and start hidden; ShowHelpPage shows one at a time.
    for (int n = 1; n <= 8; ++n) {
        pages_[static_cast<std::size_t>(n)]->setGeometry(pageRect);
        pages_[static_cast<std::size_t>(n)]->hide();
    }

    int left = MarginTwips;
    // Tabs 1 to 8 follow one another from the left margin. Tab 9's left edge is reset to the
    // right-hand end before it is placed.
    for (int n = 1; n <= 9; ++n) {
        const TabCaption& tab = TabCaptions[n - 1];
        auto* button = new QPushButton(tr(tab.caption), this);
        button->setObjectName(QString("cmd%1").arg(n));
        // Tab 9, Return, can also take focus by a click; tabs 1 to 8 take it only by the Tab key.
        button->setFocusPolicy(n == 9 ? Qt::StrongFocus : Qt::TabFocus);
        if (n == 9) // Return stands apart, at the right-hand end of the row.
            left = WindowWidthTwips - MarginTwips - tab.widthTwips;
        // Every tab gets the same top and height; ShowHelpPage later moves the chosen one up by
        // RaiseTwips.
        button->setGeometry(Px(left), Px(TabTopTwips), Px(tab.widthTwips), Px(TabHeightTwips));
        // For tab 9 this sum is never used, since it is the last in the row.
        left += tab.widthTwips + TabGapTwips;
        // tabs_ is indexed 1 to 9 like pages_, so Tab(n) is the button for page n.
        tabs_[static_cast<std::size_t>(n)] = button;
        // Return closes the dialog; with WA_DeleteOnClose set, that also deletes it.
        if (n == 9)
            connect(button, &QPushButton::clicked, this, &QDialog::close);
        else
            connect(button, &QPushButton::clicked, this, [this, n] { ShowHelpPage(n); });
    }
    // The cmd1 to cmd9 members point at the same buttons as tabs_ and own nothing themselves.
    cmd1 = tabs_[1];
    cmd2 = tabs_[2];
    cmd3 = tabs_[3];
    cmd4 = tabs_[4];
    cmd5 = tabs_[5];
    cmd6 = tabs_[6];
    cmd7 = tabs_[7];
    cmd8 = tabs_[8];
    cmd9 = tabs_[9];

    // The footer under the pages. Its text comes from Activate, and a double-click on it opens the
    // key-value dialog through eventFilter.
    lblCopyR = new QLabel(this);
    lblCopyR->setObjectName("lblCopyR");
    lblCopyR->setAlignment(Qt::AlignCenter);
    lblCopyR->setStyleSheet("color: #9fb2e0;");
    // The footer's top is 6 pixels below the page's bottom edge, and its height runs to 6 pixels
    // short of the window's bottom.
    const int footTop = Px(PageTopTwips + PageHeightTwips) + 6;
    lblCopyR->setGeometry(Px(MarginTwips), footTop, Px(WindowWidthTwips - 2 * MarginTwips), height() - footTop - 6);
    // The dialog watches the label's events, so that eventFilter sees its double-click.
    lblCopyR->installEventFilter(this);
}

// Builds the Objects page as a two-column grid: each ObjectLines entry gives a picture on the left
// and its wrapped text on the right.
QWidget* frmHelp::BuildObjectsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("txt3");
    // Needed for a plain QWidget to paint the background that PageStyle gives #txt3.
    page->setAttribute(Qt::WA_StyledBackground);
    // pic1 refers to the same page widget; it is not a separate picture.
    pic1 = page;

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    int row = 0;
    // Rows are made in ObjectLines order, one grid row each, starting at row 0.
    for (const ObjectLine& line : ObjectLines) {
        auto* sample = new QLabel(page);
        sample->setFixedSize(SampleSize, SampleSize);
        // The weak floor's label gets no picture here: it stays empty until Activate draws it with
        // its own colours.
        if (line.index == FalseFloorIndex) {
            // Coloured on activation: a pattern that barely shows, as on the board.
            lblweak = sample;
            lblweak->setObjectName("lblweak");
        } else {
            // A copy of the item's catalogue cell, so the frozen changes below do not touch the
            // catalogue.
            Cell look = ItemPrototype(line.index, BoardKind::Game, gs_);
            if (line.frozen) {
                // The frozen look: navy, without its box, on the board's back.
                look.ForeColor = gs_.FrozenColour;
                look.BackStyle = BackStyleTransparent;
                // Drops the box's border, so the frozen computer is drawn without it.
                look.BorderStyle = 0;
            }
            sample->setPixmap(CellSample(look, gs_));
        }
        // Looks up the translation of the marked text at run time.
        auto* text = new QLabel(tr(line.text), page);
        text->setWordWrap(true);
        text->setStyleSheet("color: #1c2340; background: transparent;");
        QFont font = text->font();
        font.setPointSize(10);
        text->setFont(font);
        // Pictures keep to the top of their row, so a text that wraps over several lines hangs
        // down beside its picture.
        grid->addWidget(sample, row, 0, Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(text, row, 1, Qt::AlignVCenter);
        ++row;
    }
    // The text column takes all the spare width, so long texts wrap inside the page.
    grid->setColumnStretch(1, 1);
    // The empty row after the last line takes the spare height, keeping the lines together at the
    // top of the page.
    grid->setRowStretch(row, 1);
    return page;
}

// Returns nullptr for any n outside 1 to 9, rather than reading outside tabs_.
QPushButton* frmHelp::Tab(int n) const
{
    return n >= 1 && n <= 9 ? tabs_[static_cast<std::size_t>(n)] : nullptr;
}

// Pages go only to 8, since tab 9 is Return; any other n gives nullptr.
QWidget* frmHelp::Page(int n) const
{
    return n >= 1 && n <= 8 ? pages_[static_cast<std::size_t>(n)] : nullptr;
}

// Makes the window ready each time it is opened: the footer and background, the weak-floor sample,
// all seven text pages, and then a fresh tab choice. OpenHelpWindow and ShowHelpWindow call it on
// every open, including for a window that is already there.
void frmHelp::Activate()
{
    // The version line and the background come from the start-up window
    // when it is there.
    frmIntro* intro = nullptr;
    // Takes the first top-level window that is an frmIntro. When there is none, intro stays null
    // and the fallbacks below are used.
    for (QWidget* window : QApplication::topLevelWidgets())
        if ((intro = qobject_cast<frmIntro*>(window)) != nullptr)
            break;
    // Shows the same version line as the start-up window; without one it builds the line with
    // VersionText().
    lblCopyR->setText(intro ? intro->lblCopyR->text() : VersionText());

    const Cell weak = ItemPrototype(FalseFloorIndex, BoardKind::Game, gs_);
    // The back and fore colours differ by only 5 in red and green, so the weak floor's pattern
    // barely shows, as the comment in BuildObjectsPage says.
    const QColor back(75, 125, 175);
    const QColor fore(80, 130, 175);
    QPixmap sample(SampleSize, SampleSize);
    sample.fill(back);
    {
        QPainter painter(&sample);
        GlyphPainter::Paint(painter, QRectF(0, 0, SampleSize, SampleSize), weak.Caption, fore);
    }
    // The label's own palette is set to the same back colour and filled, so the area around the
    // pixmap matches it.
    QPalette colours = lblweak->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, fore);
    lblweak->setPalette(colours);
    lblweak->setAutoFillBackground(true);
    lblweak->setPixmap(sample);

    // The background is taken from the start-up window when it is there, otherwise from
    // BackgroundTile(); update() repaints the window with it.
    Picture1 = intro ? intro->Picture1 : BackgroundTile();
    update();

    // Every page's text is set again on each activation. The Objects page is built once in the
    // constructor and is not refreshed here.
    txt1->setPlainText(RulesText());
    txt2->setPlainText(CommandsText());
    txt4->setPlainText(LicensingText());
    txt5->setPlainText(DisclaimerText());
    txt6->setPlainText(SolutionsText());
    txt7->setPlainText(HintsText());
    txt8->setPlainText(LevelEditorText());

    // No tab is raised yet: lower a raised one back to its place first.
    if (currentTab_ != 0) {
        QPushButton* raised = Tab(currentTab_);
        raised->setGeometry(raised->x(), raised->y() + Px(RaiseTwips), raised->width(),
                            raised->height() - Px(RaiseTwips));
        // A changed dynamic property does not restyle a widget by itself; unpolish and polish make
        // the style sheet's [raised] rule be applied again.
        raised->setProperty("raised", false);
        raised->style()->unpolish(raised);
        raised->style()->polish(raised);
    }
    currentTab_ = 0;
    // In the level editor the help opens on the Level Editor page (8); everywhere else it opens on
    // Rules (1).
    ShowHelpPage(gs_.RunMode == RunModeEditor ? 8 : 1);
}

// Shows page n and raises its tab, lowering the tab that was raised before. Any n outside 1 to 8
// does nothing, so Return's number 9 never comes through here.
void frmHelp::ShowHelpPage(int n)
{
    if (n < 1 || n > 8)
        return;
    for (int k = 1; k <= 8; ++k)
        Page(k)->hide();
    QWidget* page = Page(n);
    // Lifts the page above its siblings, so its tab is raised after it in this method to stay on
    // top.
    page->raise();
    page->show();
    // Only text pages are affected: the Objects page is a plain widget and the cast gives null.
    // Page 1 is left out by n >= 2. The others start at their top each time they are shown.
    if (auto* text = qobject_cast<QTextEdit*>(page); text != nullptr && n >= 2) {
        QTextCursor cursor = text->textCursor();
        cursor.movePosition(QTextCursor::Start);
        text->setTextCursor(cursor);
    }

    // The tab's top moves up by this step and its height grows by the same amount, so its bottom
    // edge stays where it was, at the page's top edge.
    const int step = Px(RaiseTwips);
    // When n is already the current tab, it is first lowered here and then raised again below,
    // which leaves its geometry the same.
    if (currentTab_ != 0) {
        QPushButton* lowered = Tab(currentTab_);
        // The exact reverse of the raise below; if the two steps ever differed, a tab would creep
        // up or down each time it is chosen.
        lowered->setGeometry(lowered->x(), lowered->y() + step, lowered->width(), lowered->height() - step);
        lowered->setProperty("raised", false);
        lowered->style()->unpolish(lowered);
        lowered->style()->polish(lowered);
    }
    QPushButton* raised = Tab(n);
    raised->setGeometry(raised->x(), raised->y() - step, raised->width(), raised->height() + step);
    raised->setProperty("raised", true);
    raised->style()->unpolish(raised);
    raised->style()->polish(raised);
    // Puts the chosen tab above the page raised a few lines up and above its neighbours.
    raised->raise();
    // Stored so the next call, or Activate, knows which tab to lower.
    currentTab_ = static_cast<std::int16_t>(n);
}

// Only a double-click on the footer label is taken: it opens the key-value dialog and is consumed.
// Every other event goes on to QDialog.
bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblCopyR && event->type() == QEvent::MouseButtonDblClick) {
        OpenKeyValue();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Opens frmKeyValue modally on the stack; exec() returns when it closes, and the dialog is
// destroyed as the method ends.
void frmHelp::OpenKeyValue()
{
    frmKeyValue dialog(gs_, this);
    dialog.exec();
}

// Covers the whole window with tiles of Picture1, the background chosen in Activate; the pages and
// tabs are drawn over it.
void frmHelp::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    TileBackground(painter, size(), Picture1);
}

// Each page text is one string passed to tr(), so a translation must match the whole text;
// changing any word needs a matching change in every translation.
QString frmHelp::RulesText()
{
    return tr("Rules of the Game:\n"
           "------------------\n"
           "\n"
           "The object of the game is to destroy every copy of Windows on the playing field. A level is won as "
           "soon as no copy of Windows is left. It is lost when copies of Windows remain but there is no boxed "
           "computer (frozen or not) or no rival 3.5\" diskette left to deal with them.\n"
           "\n"
           "A copy of Windows that touches a boxed computer on one of its four sides (never diagonally) installs "
           "itself on it: both freeze, turn navy blue and can no longer be moved or picked up. A 3.5\" diskette "
           "with the rival operating system that then touches the frozen computer installs the rival system: "
           "every copy of Windows and every diskette touching that computer is destroyed, and the computer turns "
           "red and 'defrosts', so that it can be moved again and falls when nothing holds it. A rival diskette "
           "that touches a boxed computer before Windows does installs the rival system all the same, and that "
           "computer can no longer take Windows.\n"
           "\n"
           "Everything loose falls until something holds it, Ivo included; frozen computers and copies of Windows "
           "stay where they froze. Ivo walks left and right with the arrow keys (a press the other way first "
           "turns him around), steps up onto a ledge one cell high or rides an elevator shaft with the up-arrow, "
           "and opens a password gate beneath him with the down-arrow. X picks up the item beside him and "
           "carries it on his head; X again puts it down beside him. A weak floor breaks as soon as Ivo walks "
           "off it or an item is lifted off it.\n"
           "\n"
           "Watch out for the catches. A pirate touched by a copy of Windows makes an illegal copy of it and "
           "becomes a copy of Windows itself. A mouse runs away when you try to pick it up, unless it is "
           "cornered. A worm (virus) that touches a rival 3.5\" diskette renders it useless: it becomes an old "
           "5.25\" diskette, good for little more than standing on and pushing up elevator shafts.\n");
}

// This text is shown in the fixed-pitch page, which is what lines up the indented continuation
// lines under their key letters.
QString frmHelp::CommandsText()
{
    return tr("The following is a short description of the various keyboard commands:\n"
           "------------------------------------------------------------------------\n"
           "\n"
           "   X = pickup or drop an object\n"
           "   U = undo the last move\n"
           "   Y = redo: take back the last undo (Ctrl+Y as well), step by step, as far as undo went back\n"
           "   R = restart the current level\n"
           "   N = next level\n"
           "   P = previous level\n"
           "   L = load a particular level\n"
           "   S = save the current level (separate saves can be done for each level)\n"
           "   E = restore the current level\n"
           "   C = record keystrokes for later playback.  The keystrokes will only be saved to a file if and when\n"
           "         you complete the level while recording.  The file goes to the level folder and is named\n"
           "         after the level: Kvry0001.rec for level 1.\n"
           "   K = playback previously saved keystrokes for the current level. Each time you hit the space bar,\n"
           "         the next keystroke is played; any other key asks to leave playback.\n"
           "   H = show me: the next move of a shortest way to win from here, played for you.  While it\n"
           "         thinks, any key stops it; when there is no way left, it says so.\n"
           "   O = options: sound, falling speed and board size\n"
           "   ? = brings up the Kelvory help screen\n"
           "   Q = quit the game\n"
           "\n"
           "The replay mode: Shift+K watches the level's recording from the level's start, Shift+H Show\n"
           "me's whole solution from here, Shift+E your own moves from the level's start up to here (a\n"
           "saved game keeps them).  The space bar plays or pauses, the arrows step a key either way,\n"
           "Home and End jump, + and - change the speed (0.5x to 8x), and T takes over: you play on from\n"
           "there, the keys played so far counted as help (your own moves are not help).\n"
           "\n"
           "The window: Ctrl+plus and Ctrl+minus make the board larger or smaller, Ctrl+0 gives it its\n"
           "normal size, and F11 switches full screen on and off.\n"
           "\n"
           "Keys of your own: the Keys page of the options gives any command another key. Ctrl+Z and Ctrl+Y\n"
           "undo and redo whatever keys you choose.\n"
           "\n"
           "The mouse: click a cell to walk Ivo there (any key stops him), or click the item beside him to\n"
           "pick it up or the cell beside him to drop; the right button undoes.\n"
           "\n"
           "Gamepad: d-pad or left stick = walk, A = pickup or drop, B = undo, Y = restart, Start = options,\n"
           "         left shoulder = show me, right shoulder and X = larger and smaller board; in a message,\n"
           "         A is Enter and B is Escape.\n"
           "\n"
           "Ctrl+C copies the level as text, to paste into the editor or give to others.\n"
           "\n"
           "As well, you can click on the icon of the phone to call the technical hotline and get a hint!\n");
}

// Set on page 4 by Activate.
QString frmHelp::LicensingText()
{
    return tr("Licensing:\n"
           "----------\n"
           "\n"
           "Kelvory is free to share. You may copy it and give it to your friends, as long as you pass it on whole "
           "and unchanged, with its levels, pictures, sounds and these help pages, and charge nothing for it.\n"
           "\n"
           "The levels you make with the level editor are your own, and we would love to see them. Pass the "
           "level files (\"Kvry\", four digits and \".lev\", from your level folder) on to other players along "
           "with the game, and send them to the makers of Kelvory: the best new levels will be included in a "
           "future version of the game, with your name as their author.\n");
}

// Set on page 5 by Activate.
QString frmHelp::DisclaimerText()
{
    return tr("Disclaimer:\n"
           "-----------\n"
           "\n"
           "Kelvory is provided \"as is\", without warranty of any kind, express or implied, including but not "
           "limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. "
           "In no event shall the makers of Kelvory be liable for any claim, damages or other liability arising "
           "from the use of, or the inability to use, this game.\n"
           "\n"
           "Kelvory is a game. The operating systems, computers, pirates and viruses in it are made up, and no "
           "real computer is harmed by playing it.\n");
}

// Set on page 6 by Activate.
QString frmHelp::SolutionsText()
{
    return tr("Solutions:\n"
           "----------\n"
           "\n"
           "Every level can be solved, and a solution can be kept as a keystroke recording.\n"
           "\n"
           "A recording is made in the game: press C at the start of a level to switch recording on, then play "
           "the level through. When you complete the level while recording, your keystrokes are saved in the "
           "level folder in a file named after the level: Kvry0001.rec for level 1, Kvry0012.rec for level 12, "
           "and so on. A new recording of the same level replaces the old one. Pressing C again before the end "
           "switches recording off and forgets the keystrokes.\n"
           "\n"
           "To watch a recording, load its level and press K. Each press of the space bar plays the next "
           "recorded keystroke; any other key asks whether to leave playback mode. When the level's title has "
           "changed since the recording was made, you are asked before it is played.\n"
           "\n"
           "The recorded solutions of the shipped levels were not played by hand: each is the shortest solution "
           "that the game's solver found by trying every position, written in the same file form with "
           "kelvory-cli solve --rec. No level can be completed in fewer keystrokes. A recording can be passed on "
           "as a file, just like a level. To check the recordings of a whole level folder without playing them, "
           "run\n"
           "\n"
           "   kelvory-cli verify FOLDER\n"
           "\n"
           "which replays the recording of every level in the folder and tells whether it still solves it; with "
           "--optimal it also solves each level and tells whether its recording is a shortest one.\n");
}

// Set on page 7 by Activate.
QString frmHelp::HintsText()
{
    return tr("Hints:\n"
           "------\n"
           "\n"
           "Each level can come with a hint, and the technical support hotline gives it out. Click the telephone "
           "in the game window to call. Its colour tells the level's skill: green for Beginner, blue for "
           "Intermediate, orange for Advanced and red for Expert levels.\n"
           "\n"
           "Like any support line, it is not always easy to get through. Most of the time the line is busy: "
           "try again later. The hotline is open Monday to Friday, 9:00am to 5:00pm by your computer's clock; "
           "outside those hours you may leave a message, but nobody will ever read it. Even during office "
           "hours all the operators may be busy: you can hold the line (Retry) as long as you like, but a busy "
           "operator never picks up, so hang up (Cancel) and call again.\n"
           "\n"
           "With a little patience an operator answers and reads you the hint of the level you are playing. A "
           "level that came without a hint gets an apology instead.\n");
}

// Set on page 8, the page that Activate opens first in editor mode.
QString frmHelp::LevelEditorText()
{
    return tr("Level Editor:\n"
           "-------------\n"
           "\n"
           "With the level editor you draw your own levels on the same 15 by 20 playing field the game uses. "
           "Start it with Level Editor in the start-up window.\n"
           "\n"
           "Painting: click an item in the palette on the right to choose it (the status line under the field "
           "names your choice), then click a cell of the playing field to paint it. To fill a rectangle, click "
           "one corner, then hold Shift and click the opposite corner. The technician and password gates are "
           "painted one cell at a time, and there is only ever one technician: painting him somewhere else moves "
           "him. When you paint a password gate, you give its question and its answer (a password), or a "
           "message for the player to read.\n"
           "\n"
           "The buttons:\n"
           "   Arrows: shift the whole drawing one cell up, down, left or right; what is pushed over the edge is "
           "lost.\n"
           "   Grid: show or hide the cell grid (the grid is not saved with the level).\n"
           "   New: clear the playing field and start a new level.\n"
           "   Info: the title, author, hint and skill level of the level.\n"
           "   Save: save the level; it needs exactly one technician on the board.\n"
           "   Load: load an existing level to change it.\n"
           "   Help: this help window.\n"
           "   Quit: leave the editor; you are asked first when there are unsaved changes.\n"
           "   Test (T): play the level as it is drawn, without saving it; Q or Escape brings you back to the "
           "editor, with everything as you left it.\n"
           "   Check (K): find out whether the level can be solved, and in how many moves at the least. The "
           "search runs in the background and Cancel stops it. A solution found can be played step by step with "
           "the space bar, and when you next save the same level it can be kept as the level's recording.\n"
           "\n"
           "Ctrl+Z takes back your last change (a paint, a filled rectangle, a shift, New or a change of the "
           "level's texts), as many times as you like; Ctrl+Y or Ctrl+Shift+Z does it again. Loading or saving "
           "a level starts afresh. Closing the editor window with unsaved changes asks whether to save them.\n"
           "\n"
           "Level files: each level is a file in the level folder, named \"Kvry\", then the level number in "
           "four digits, then \".lev\": level 1 is Kvry0001.lev and level 12 is Kvry0012.lev. When you save, "
           "you choose the level's number and folder; saving over an existing level asks first. The game plays "
           "the levels of its folder in the order of their numbers, and L (load) in the game picks any level, "
           "from any level folder.\n");
}

// Opens the help without blocking. A window that is already open is reused, so there is never more
// than one, and it is activated again, which resets its texts and returns to the first page. The
// window is then shown, brought to the front and given the focus, and the pointer is returned to
// the caller.
frmHelp* OpenHelpWindow(GameState& gs, QWidget* parent)
{
    // OpenWindow becomes null once the last window has been deleted on closing, so a new one is
    // built here.
    if (!OpenWindow)
        OpenWindow = new frmHelp(gs, parent);
    OpenWindow->Activate();
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
    return OpenWindow;
}

// Like OpenHelpWindow, but runs the window modally: exec() returns only when the help window is
// closed.
void ShowHelpWindow(GameState& gs, QWidget* parent)
{
    if (!OpenWindow)
        OpenWindow = new frmHelp(gs, parent);
    OpenWindow->Activate();
    OpenWindow->exec();
}

} // namespace kelvory
