// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Platform: Qt's boxes and clock, SDL2's sound, the program's own
// random sequence and program folder.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <string>

#include "shell/Platform.h"
#include "shell/RandomSequence.h"
#include "ui/SoundPlayer.h"

namespace kelvory {

// A window whose message and input boxes open beside an area of it instead
// of over it: the game window keeps its board, and the gate or technician a
// box is about, in view.
class BoxAnchor {
public:
    virtual ~BoxAnchor() = default;
    // The area boxes leave visible, in global coordinates.
    virtual QRect AreaToKeepClear() const = 0;
};

// Where a box of the given size goes: right of area, else left of it, within
// screen and centred on area's height. When neither side has room, the side
// with more, pushed onto the area only as far as the screen requires.
QPoint PlaceBeside(const QRect& area, const QSize& box, const QRect& screen);

// Places box (a child of a BoxAnchor window) beside the anchored area: at
// once, again once its size has settled, and whenever that window moves.
// Called from the box's showEvent.
void PlaceBoxNowAndSettled(QWidget& box);

// Shows a hidden window again where it was (at: its place before it was
// hidden): a window manager would place it afresh.
void ShowAgainAt(QWidget& window, const QPoint& at);

// The width a box needs for its whole caption in a title bar with its icon
// and buttons.
int CaptionWidth(const QString& caption);

class QtPlatform : public Platform {
public:
    // shippedFolder: the read-only data of an installed copy, whose sounds
    // play when the program folder has none of its own; empty in a build.
    explicit QtPlatform(std::string programFolder, std::string shippedFolder = {});

    void Beep() override;
    MessageAnswer MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    std::string InputBox(const std::string& prompt, const std::string& caption,
                         const std::string& defaultText) override;
    void PlayWave(const std::string& name, const std::string& path) override;
    double SecondsSinceMidnight() override;
    LocalTime Now() override;
    double Random() override;
    std::string ProgramFolder() override { return programFolder_; }

    // The file PlayWave plays for path: a name with a drive letter that is
    // no file here (the Windows fanfare) becomes our own fanfare; a sound
    // of the program folder that is not there comes from shippedFolder.
    static std::string WaveFileFor(const std::string& path, const std::string& programFolder,
                                   const std::string& shippedFolder = {});

protected:
    void ShowPaintedChanges() override;
    void Doze(double seconds) override;

private:
    std::string programFolder_;
    std::string shippedFolder_;
    SoundPlayer sound_;
    RandomSequence random_;
};


} // namespace kelvory
