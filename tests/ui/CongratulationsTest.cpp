// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/frmMessage.h"

using namespace kelvory;

TEST(CongratulationsTest, ShowsItsTextAndOurPictureUntilContinue)
{
    // The dialog is never shown beforehand; exec below shows it modally and runs its own event
    // loop.
    frmMessage message;
    EXPECT_TRUE(message.isModal());
    EXPECT_EQ(message.Label9->text(), "Congratulations!");
    EXPECT_EQ(message.Label10->text(), "You have destroyed all copies of Windows and saved the Network.");
    EXPECT_EQ(message.cmdExit->text(), "&Continue");

    // The picture is drawn: the rival computer's red and Ivo's blue shirt.
    const QImage picture = message.Image1->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(240, 150));
    // Scans every pixel and returns at the first exact match; a QColor built from a QRgb drops the
    // alpha, so only red, green and blue must agree.
    auto shows = [&](const QColor& colour) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (QColor(picture.pixel(x, y)) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(shows(QColor(0xc6, 0x28, 0x28)));
    EXPECT_TRUE(shows(QColor(0x2f, 0x6f, 0xd0)));

    // Queued before exec, so it runs inside the dialog's own event loop once the dialog is up; the
    // Return key it sends is what lets exec return.
    QTimer::singleShot(0, [&] {
        const QString folder = qEnvironmentVariable("KELVORY_SHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            message.grab().save(QDir(folder).filePath("congratulations.png"));
        // The whole text is on show, not cut by the window's edge.
        EXPECT_LE(message.Label10->geometry().bottom(), message.cmdExit->geometry().top());
        // A word-wrapped label at least as tall as its height for its width has room for every
        // line of the text.
        EXPECT_GE(message.Label10->height(), message.Label10->heightForWidth(message.Label10->width()));
        QTest::keyClick(&message, Qt::Key_Return);
    });
    EXPECT_EQ(message.exec(), QDialog::Accepted);
    EXPECT_FALSE(message.isVisible());
}
