// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A short notice of what just happened (a save, a restore): shown in full
// for three seconds, then faded out in one; red when something went wrong.
#pragma once

#include <QLabel>

class QTimer;

namespace kelvory {

class NoticeLabel : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget* parent = nullptr);

    void ShowNotice(const QString& text, bool failed);

private:
    void Fade();

    QTimer* timer_ = nullptr;
    int step_ = 0;
};

} // namespace kelvory
