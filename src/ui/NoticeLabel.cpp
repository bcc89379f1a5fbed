// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NoticeLabel.h"

#include <QGraphicsOpacityEffect>
#include <QTimer>

namespace kelvory {

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent)
{
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    timer_ = new QTimer(this);
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, &NoticeLabel::Fade);
    hide();
}

void NoticeLabel::ShowNotice(const QString& text, bool failed)
{
    // A notice of what went wrong stays red; the others are quiet green.
    setStyleSheet(failed ? "color: white; background: rgb(170,30,30); padding: 3px 6px; font-weight: bold;"
                         : "color: white; background: rgb(20,120,50); padding: 3px 6px; font-weight: bold;");
    setText(text);
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(1.0);
    show();
    raise();
    step_ = 0;
    timer_->start();
}

void NoticeLabel::Fade()
{
    // Three seconds in full, then a second's fade.
    constexpr int Steady = 60;
    constexpr int Fading = 20;
    ++step_;
    if (step_ <= Steady)
        return;
    if (step_ >= Steady + Fading) {
        timer_->stop();
        hide();
        return;
    }
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(1.0 - double(step_ - Steady) / Fading);
}

} // namespace kelvory
