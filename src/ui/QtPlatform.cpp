// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QTime>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "shell/Helpers.h"
#include "ui/QtText.h"

namespace kelvory {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QWidget* DialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // A box the game window asks for before the window manager has made it
    // active (the welcome of level 1) still belongs to it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<BoxAnchor*>(window))
            return window;
    return nullptr;
}

// Between a box and the area it stays clear of.
constexpr int Gap = 8;

// A box too wide for either side of area is made narrower, when its text
// can wrap and its caption still fits, so that it need not cover the area.
void NarrowToFitBeside(QWidget& box, const QRect& area, const QRect& screen)
{
    QLayout* layout = box.layout();
    // The frame is known only once the box is on screen, and lags a resize.
    const int frame = std::max(0, box.frameGeometry().width() - box.geometry().width());
    const int room = std::max(screen.right() - area.right(), area.left() - screen.left()) - Gap - frame;
    if (layout == nullptr || !layout->hasHeightForWidth() || box.width() <= room ||
        layout->totalMinimumSize().width() > room || CaptionWidth(box.windowTitle()) > room)
        return;
    box.setFixedSize(room, layout->totalHeightForWidth(room));
}

// Puts a box beside its window's anchored area just before it is shown,
// once its own size is settled.
void PlaceBox(QWidget& box, QWidget* parent)
{
    auto* anchor = parent ? dynamic_cast<BoxAnchor*>(parent->window()) : nullptr;
    if (anchor == nullptr)
        return;
    const QRect area = anchor->AreaToKeepClear();
    QScreen* screen = parent->window()->screen();
    if (area.isEmpty() || screen == nullptr)
        return;
    NarrowToFitBeside(box, area, screen->availableGeometry());
    box.move(PlaceBeside(area, box.frameGeometry().size().expandedTo(box.size()), screen->availableGeometry()));
}

} // namespace

// Placed when shown, again once the box has settled its final size, and
// whenever its window moves while it is open: a box asked for as the game
// window opens comes before the window manager has put that window in place.
void PlaceBoxNowAndSettled(QWidget& box)
{
    PlaceBox(box, box.parentWidget());
    QTimer::singleShot(0, &box, [&box] { PlaceBox(box, box.parentWidget()); });
    QWidget* parent = box.parentWidget();
    QWindow* window = parent ? parent->window()->windowHandle() : nullptr;
    if (window == nullptr || box.property("placedOnMoves").toBool())
        return;
    box.setProperty("placedOnMoves", true);
    QObject::connect(window, &QWindow::xChanged, &box, [&box] { PlaceBox(box, box.parentWidget()); });
    QObject::connect(window, &QWindow::yChanged, &box, [&box] { PlaceBox(box, box.parentWidget()); });
}

namespace {

// A message or input box that places itself beside the board when shown.
template <class Box>
class Placed : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event);
        PlaceBoxNowAndSettled(*this);
    }
    // A message box sizes itself afresh whenever its layout asks: it is
    // narrowed and placed again after that.
    bool event(QEvent* event) override
    {
        const bool handled = Box::event(event);
        if (event->type() == QEvent::LayoutRequest && this->isVisible())
            PlaceBox(*this, this->parentWidget());
        return handled;
    }
};

// Longer prompts wrap at this width rather than stretch the box across the screen.
constexpr int PromptWidth = 420;

} // namespace

QPoint PlaceBeside(const QRect& area, const QSize& box, const QRect& screen)
{
    const int y = std::clamp(area.center().y() - box.height() / 2, screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - box.height()));
    const int roomRight = screen.right() - area.right() - Gap;
    const int roomLeft = area.left() - screen.left() - Gap;
    if (box.width() <= roomRight)
        return {area.right() + 1 + Gap, y};
    if (box.width() <= roomLeft)
        return {area.left() - Gap - box.width(), y};
    if (roomRight >= roomLeft)
        return {std::max(screen.left(), screen.right() + 1 - box.width()), y};
    return {screen.left(), y};
}

void ShowAgainAt(QWidget& window, const QPoint& at)
{
    window.move(at);
    window.show();
    // Not every window manager takes the place as given: one that places
    // the window afresh as it maps it is overruled for a moment.
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
        return;
    auto* moment = new QObject(&window);
    const auto back = [&window, at] {
        if (window.pos() != at)
            window.move(at);
    };
    QObject::connect(handle, &QWindow::xChanged, moment, back);
    QObject::connect(handle, &QWindow::yChanged, moment, back);
    QTimer::singleShot(1000, moment, [moment] { moment->deleteLater(); });
}

int CaptionWidth(const QString& caption)
{
    QFont title = QApplication::font();
    title.setBold(true);
    // The window icon, the close, maximise and minimise buttons and margins.
    constexpr int TitleBarExtras = 150;
    return QFontMetrics(title).horizontalAdvance(caption) + TitleBarExtras;
}

QtPlatform::QtPlatform(std::string programFolder, std::string shippedFolder)
    : programFolder_(std::move(programFolder)), shippedFolder_(std::move(shippedFolder))
{
}

void QtPlatform::Beep()
{
    QApplication::beep();
}

MessageAnswer QtPlatform::MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                     MessageButtons buttons)
{
    Placed<QMessageBox> box(QtIcon(icon), ShownText(caption), ShownText(text), QMessageBox::NoButton, DialogParent());
    box.setTextFormat(Qt::PlainText);
    // A box never narrower than its caption: the box sizes itself from its
    // layout, which this spacer widens.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    // Closing the box with its title bar button: the answer that does nothing.
    if (buttons == MessageButtons::YesNo)
        return MessageAnswer::No;
    if (buttons == MessageButtons::RetryCancel || buttons == MessageButtons::YesNoCancel)
        return MessageAnswer::Cancel;
    return MessageAnswer::Ok;
}

std::string QtPlatform::InputBox(const std::string& prompt, const std::string& caption,
                                 const std::string& defaultText)
{
    Placed<QInputDialog> box(DialogParent());
    box.setWindowTitle(ShownText(caption));
    box.setLabelText(ShownText(prompt));
    box.setTextValue(ShownText(defaultText));
    box.setInputMode(QInputDialog::TextInput);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(label->text()), PromptWidth));
    }
    // Its layout keeps the box to the size it needs: as for the message
    // box, a spacer makes it never narrower than its caption. The layout
    // is made when the box is first measured.
    box.minimumSizeHint();
    if (QLayout* layout = box.layout())
        layout->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    box.setMinimumWidth(CaptionWidth(box.windowTitle()));
    if (box.exec() != QDialog::Accepted)
        return {};
    return ToCp1252(box.textValue());
}

std::string QtPlatform::WaveFileFor(const std::string& path, const std::string& programFolder,
                                    const std::string& shippedFolder)
{
    // Asked of the file system by the path's own bytes, which need not be
    // valid UTF-8.
    const auto isFile = [](const std::string& name) {
        std::error_code error;
        return std::filesystem::is_regular_file(name, error);
    };
    std::string file = path;
    if (path.find(':') != std::string::npos && !isFile(path))
        file = JoinPath(programFolder) + "Fanfare.wav";
    // The player's folder of an installed copy holds no sounds unless he
    // puts his own there; the shipped ones play instead.
    const std::string own = JoinPath(programFolder);
    if (!shippedFolder.empty() && file.compare(0, own.size(), own) == 0 &&
        !isFile(file))
        file = JoinPath(shippedFolder) + file.substr(own.size());
    return file;
}

void QtPlatform::PlayWave(const std::string& /*name*/, const std::string& path)
{
    if (!Options().sound)
        return;
    sound_.Play(WaveFileFor(path, programFolder_, shippedFolder_));
}

double QtPlatform::SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

LocalTime QtPlatform::Now()
{
    // Qt counts Monday as 1 and Sunday as 7; the game counts from Sunday.
    LocalTime now;
    now.dayOfWeek = QDate::currentDate().dayOfWeek() % 7 + 1;
    now.hour = QTime::currentTime().hour();
    return now;
}

double QtPlatform::Random()
{
    return random_.Next();
}

void QtPlatform::ShowPaintedChanges()
{
    // Paint every pending change now: the pause that follows handles no
    // events, so nothing else would put the animation step on screen.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible())
            window->repaint();
}

void QtPlatform::Doze(double seconds)
{
    const auto ms = static_cast<unsigned long>(std::ceil(seconds * 1000.0));
    QThread::msleep(ms > 0 ? ms : 1);
}

} // namespace kelvory
