/*
 * Connects the game's Platform to Qt. Boxes use Qt dialogs, with texts turned from Windows-1252 by
 * ShownText and answers turned back by ToCp1252. Time comes from QTime and QDate, and the random
 * numbers from random_. Sounds go to sound_ once a wave path is resolved against programFolder_
 * and shippedFolder_, which are fixed at construction. ShowPaintedChanges and Doze are the hooks
 * that Platform::Pause calls before and during its wait.
 */
#include "shell/QtPlatform.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <QTime>
#include <QWidget>

#include <cmath>

#include "shell/Helpers.h"
#include "shell/QtText.h"

namespace kelvory {

namespace {

// Exclamation maps to Qt's Warning icon; the others map by name.
QMessageBox::Icon QtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::NoIcon;
}

// When no window of the application is active this is null, and the dialog then has no parent.
QWidget* DialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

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
    // Plain text, so markup-like characters in the game's texts appear as typed.
    QMessageBox box(QtIcon(icon), ShownText(caption), ShownText(text), QMessageBox::NoButton, DialogParent());
    box.setTextFormat(Qt::PlainText);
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
        // Escape answers Cancel; for YesNo no escape button is set, and the title-bar fallback
        // below answers No.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // exec gives back the standard button that was clicked.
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
    bool ok = false;
    // Both a cancelled dialog and an accepted empty entry end up as an empty string.
    const QString answer = QInputDialog::getText(DialogParent(), ShownText(caption), ShownText(prompt), QLineEdit::Normal,
                                                 ShownText(defaultText), &ok);
    if (!ok)
        return {};
    return ToCp1252(answer);
}

// A path holding a colon that names no existing file is replaced by Fanfare.wav in the program
// folder; the result is then checked against the shipped folder.
std::string QtPlatform::WaveFileFor(const std::string& path, const std::string& programFolder,
                                    const std::string& shippedFolder)
{
    std::string file = path;
    if (path.find(':') != std::string::npos && !QFileInfo(QString::fromStdString(path)).isFile())
        file = JoinPath(programFolder) + "Fanfare.wav";
    // The player's folder of an installed copy holds no sounds unless he
    // puts his own there; the shipped ones play instead.
    const std::string own = JoinPath(programFolder);
    // A missing file under the player's folder keeps its relative part under the shipped folder,
    // so own + "Sounds/a.wav" becomes the shipped folder + "Sounds/a.wav".
    if (!shippedFolder.empty() && file.compare(0, own.size(), own) == 0 &&
        !QFileInfo(QString::fromStdString(file)).isFile())
        file = JoinPath(shippedFolder) + file.substr(own.size());
    return file;
}

void QtPlatform::PlayWave(const std::string& /*name*/, const std::string& path)
{
    // The name is not used; only the resolved path decides what plays.
    sound_.Play(WaveFileFor(path, programFolder_, shippedFolder_));
}

double QtPlatform::SecondsSinceMidnight()
{
    // At 13:00:00.250 this gives 46800.25.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

LocalTime QtPlatform::Now()
{
    // Qt counts Monday as 1 and Sunday as 7; the game counts from Sunday.
    LocalTime now;
    // Sunday: 7 % 7 + 1 = 1; Monday: 1 % 7 + 1 = 2; Saturday: 6 % 7 + 1 = 7.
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
    // repaint paints at once instead of scheduling, and hidden windows are skipped.
    for (QWidget* window : windows)
        if (window->isVisible())
            window->repaint();
}

void QtPlatform::Doze(double seconds)
{
    // Rounding up keeps short waits from rounding to zero: 0.0004 s becomes 1 ms, and a result of
    // 0 is raised to 1 so that each pass of Pause's loop sleeps.
    const auto ms = static_cast<unsigned long>(std::ceil(seconds * 1000.0));
    QThread::msleep(ms > 0 ? ms : 1);
}

} // namespace kelvory
