// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/QtSettingsStore.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "ui/frmHelp.h"
#include "ui/frmKeyValue.h"
#include "support/TestBoard.h"

using namespace kelvory;

namespace {

class KeyValueDialogTest : public ::testing::Test {
protected:
    // No folder path is given; these tests need only the state, the scripted platform and the
    // store in memory.
    void SetUp() override
    {
        test::StartTestProgram(gs, platform, settings);
    }

    // Every dialog a test left open is closed, and deferred deletions run before the next fixture.
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Reads a key of the game's section from the store in memory; a key never set reads "" here.
    std::string Stored(const std::string& key) { return settings.Read("Kelvory", "Tarvenix", key); }

    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
};

} // namespace

TEST_F(KeyValueDialogTest, OkayStoresAKnownNameAndClosesCancelStoresNothing)
{
    frmKeyValue dialog(gs);
    EXPECT_EQ(dialog.windowTitle(), "Supply the Name and Value of a Code ...");
    EXPECT_EQ(dialog.lblKey->text(), "Name:");
    EXPECT_EQ(dialog.lblValue->text(), "Value:");
    EXPECT_EQ(dialog.cmdExit->text(), "&Okay");
    EXPECT_EQ(dialog.cmdCancel->text(), "&Cancel");
    EXPECT_TRUE(dialog.isModal());

    dialog.show();
    // Spaces and lower case around the name: Okay below stores it under HotLine, with the value
    // trimmed to "offshift".
    QTest::keyClicks(dialog.txtKey, "  hotline ");
    QTest::keyClicks(dialog.txtValue, " offshift ");
    // Cancel hides the dialog and stores nothing.
    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored("HotLine"), "");

    // The texts typed before Cancel are still there, so Okay stores them without typing again.
    dialog.show();
    QTest::mouseClick(dialog.cmdExit, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("HotLine"), "offshift");
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Message), 0);
}

TEST_F(KeyValueDialogTest, AnUnknownNameIsRefusedAndTheDialogStaysWithItsTexts)
{
    frmKeyValue dialog(gs);
    dialog.show();
    // The empty name, "Undo" (only the start of UndoNumber) and a name with a space inside are
    // each refused.
    for (const char* name : {"", "Undo", "Hot Line"}) {
        // Cleared for each name so the one message it raises is counted alone.
        platform.events.clear();
        dialog.txtKey->setText(name);
        dialog.txtValue->setText("A GREAT STACK");
        QTest::mouseClick(dialog.cmdExit, Qt::LeftButton);
        ASSERT_EQ(platform.events.size(), 1u) << name;
        EXPECT_EQ(platform.events[0].text, "Key not recognized.");
        EXPECT_EQ(platform.events[0].caption, "Kelvory");
        EXPECT_TRUE(dialog.isVisible()) << name;
        // The dialog keeps both texts so the player can correct the name.
        EXPECT_EQ(dialog.txtKey->text(), name);
        EXPECT_EQ(dialog.txtValue->text(), "A GREAT STACK");
    }
    EXPECT_EQ(Stored("UndoNumber"), "");
    EXPECT_EQ(Stored("Undo"), "");
}

TEST_F(KeyValueDialogTest, ADoubleClickOnTheHelpVersionOpensItAndTheValueActsAtTheNextPlayGame)
{
    frmHelp* help = OpenHelpWindow(gs, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // A single click does nothing.
    QTest::mouseClick(help->lblCopyR, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    bool opened = false;
    // The double click below does not return until the modal dialog closes, so its work is queued
    // to run inside it. A failing ASSERT in the lambda only leaves the lambda; opened then stays
    // false and the check after the click fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmKeyValue*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = true;
        // When KELVORY_SHOTS names a folder, a picture of the filled dialog is saved there.
        const QString folder = qEnvironmentVariable("KELVORY_SHOTS");
        dialog->txtKey->setText(" undonumber ");
        dialog->txtValue->setText("a great stack");
        if (!folder.isEmpty())
            dialog->grab().save(folder + "/keyvalue.png");
        QTest::mouseClick(dialog->cmdExit, Qt::LeftButton);
    });
    QTest::mouseDClick(help->lblCopyR, Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Stored("UndoNumber"), "a great stack");

    // The stored value is read when a run mode is prepared, not when the dialog stores it.
    PrepareRunMode(gs, RunModeGame);
    EXPECT_EQ(gs.UndoLimit, 100);
}

TEST_F(KeyValueDialogTest, ThePlatformStoreKeepsTheSettingsOwnSpelling)
{
    // The store is pointed at a temporary folder: the user's settings are
    // never touched.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the native user-scope settings at the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QtSettingsStore store;
    // The dialog now writes through this platform store instead of the one in memory.
    gs.settings = &store;

    frmKeyValue dialog(gs);
    // The third name joins a known name and another with a slash; the dialog still closes for it.
    for (const auto& [name, value] : {std::pair{" undonumber ", "a great stack"}, {"hotline", "offshift"},
                                      {"HOTLINE/PASSWORDS", "jump past"}}) {
        dialog.show();
        dialog.txtKey->setText(name);
        dialog.txtValue->setText(value);
        QTest::mouseClick(dialog.cmdExit, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << name;
    }

    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Kelvory", "Kelvory");
    raw.beginGroup("Tarvenix");
    // childKeys lists only the keys directly in the group, so anything written under a subgroup is
    // not among them.
    EXPECT_EQ(raw.childKeys(), (QStringList{"HotLine", "UndoNumber"}));
    // The joined name lands apart and leaves the settings it names alone.
    EXPECT_EQ(ReadSetting(gs, "HotLine"), "offshift");
    EXPECT_EQ(ReadSetting(gs, "Passwords"), "");
    EXPECT_EQ(ReadSetting(gs, "UndoNumber"), "a great stack");
}
