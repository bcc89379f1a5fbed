// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog driven offscreen: a board size the screen cannot hold
// is said, and the buttons keep the platform's margins.
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/frmOptions.h"

namespace kelvory {
namespace {

TEST(OptionsDialog, ABoardSizeTheScreenCannotHoldIsSaid)
{
    // For each case the label must show only when the chosen cell size is larger than the largest
    // size the screen holds: 48 against 43 shows it, and 43 against 43 does not.
    const struct {
        const char* name;
        int chosen, largest;
        bool said;
    } cases[] = {
        {"larger than the screen holds", 48, 43, true},
        {"just what it holds", 43, 43, false},
        {"no limit", MaxCellSize, MaxCellSize, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmOptions dialog({true, FallingSpeed::Described, c.chosen, {}}, nullptr, KeyBindings(), c.largest);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.lblScreenLimit->isVisible(), c.said);
        if (c.said) {
            // The label must name the largest size, for example " 43 pixels".
            EXPECT_TRUE(dialog.lblScreenLimit->text().contains(QString(" %1 pixels").arg(c.largest)));
        }
        // The warning only informs; the cell size the dialog returns stays the one chosen.
        EXPECT_EQ(dialog.Options().cellSize, c.chosen) << "the choice stays the player's";
    }

    // Starting at 32 under a limit of 43, the label follows the spin box as it changes: 44 shows
    // it and 40 hides it again.
    frmOptions dialog({true, FallingSpeed::Described, 32, {}}, nullptr, KeyBindings(), 43);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.lblScreenLimit->isVisible());
    dialog.spnCellSize->setValue(44);
    EXPECT_TRUE(dialog.lblScreenLimit->isVisible());
    dialog.spnCellSize->setValue(40);
    EXPECT_FALSE(dialog.lblScreenLimit->isVisible());
}

TEST(OptionsDialog, TheButtonsKeepThePlatformsMargins)
{
    frmOptions dialog({true, FallingSpeed::Described, 32, {}});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // The bottom layout margin is used for both the bottom and the right gap.
    const int margin = dialog.style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &dialog);
    const QRect placed = buttons->geometry();
    // A geometry's bottom and right edges are inclusive, so subtracting one from the dialog's size
    // gives the pixel gap past the box.
    EXPECT_GE(dialog.height() - 1 - placed.bottom(), margin);
    EXPECT_GE(dialog.width() - 1 - placed.right(), margin);
}

} // namespace
} // namespace kelvory
