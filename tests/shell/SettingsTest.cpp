// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include <gtest/gtest.h>

#include "shell/Helpers.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"

namespace kelvory {
namespace {

using test::TempFolder;

// Each test starts the program in a temporary program folder that holds one level folder,
// RivuRavu01, with settings under application "Kelvory" and section "Tarvenix".
struct StartupFixture : ::testing::Test {
    TempFolder programFolder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;

    StartupFixture()
    {
        test::StartTestProgram(gs, platform, settings, programFolder.Str());
        std::filesystem::create_directories(programFolder.Path() / "RivuRavu01");
    }
    void Set(const std::string& key, const std::string& value)
    {
        settings.Write("Kelvory", "Tarvenix", key, value);
    }
    std::string Stored(const std::string& key) { return settings.Read("Kelvory", "Tarvenix", key); }
};

// With no settings, starting a game takes the default level folder and writes GameFolder straight
// away. EditFolder stays empty, no question is asked, and the remaining fields take their default
// values.
TEST_F(StartupFixture, NoSettingsGiveTheDefaultsAndStoreTheFolderAtOnce)
{
    PrepareRunMode(gs, RunModeGame);
    EXPECT_EQ(gs.LevelFolder, "RivuRavu01");
    EXPECT_EQ(Stored("GameFolder"), "RivuRavu01");
    EXPECT_EQ(Stored("EditFolder"), "");
    EXPECT_EQ(gs.UndoLimit, 10);
    EXPECT_EQ(gs.PickUpKey, "X");
    EXPECT_FALSE(gs.SaveLockOption);
    EXPECT_EQ(gs.SkillFilterIndex, 999);
    EXPECT_EQ(gs.SkillNames[1], "Intermediate");
    EXPECT_EQ(gs.SkillNames[0].size(), 12u);
    EXPECT_EQ(gs.SkillColours[0], "32768");
    EXPECT_EQ(gs.SkillColours[1], "16711680");
    EXPECT_EQ(gs.SkillColours[2], "33023");
    EXPECT_EQ(gs.SkillColours[3], "255");
    EXPECT_TRUE(gs.FromIntro);
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 0);
}

// Each case uses a fresh store. UndoNumber matches "a great stack" after trimming and ignoring
// case, which gives 100, and any other text gives 10. PickUpOrDropKey must be exactly one
// character and is upper-cased. SaveLockOption is on only for exactly "On".
TEST_F(StartupFixture, SettingValuesAreReadExactlyAsDescribed)
{
    struct Case {
        const char* key;
        const char* value;
        int undoLimit;
        const char* pickUpKey;
        bool saveLock;
    } cases[] = {
        {"UndoNumber", "a great stack", 100, "X", false},
        {"UndoNumber", "  A Great Stack  ", 100, "X", false},
        {"UndoNumber", "a great stack!", 10, "X", false},
        {"PickUpOrDropKey", "z", 10, "Z", false},
        {"PickUpOrDropKey", "zq", 10, "X", false},
        {"PickUpOrDropKey", "", 10, "X", false},
        {"SaveLockOption", "On", 10, "X", true},
        {"SaveLockOption", "ON", 10, "X", false},
        {"SaveLockOption", "on", 10, "X", false},
    };
    for (const Case& c : cases) {
        MemorySettingsStore fresh;
        gs.settings = &fresh;
        fresh.Write("Kelvory", "Tarvenix", c.key, c.value);
        PrepareRunMode(gs, RunModeGame);
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        EXPECT_EQ(gs.UndoLimit, c.undoLimit);
        EXPECT_EQ(gs.PickUpKey, c.pickUpKey);
        EXPECT_EQ(gs.SaveLockOption, c.saveLock);
    }
}

// The editor's stored folder "Gone" is missing, so the answer "Mine" is asked for and stored as
// EditFolder. GameFolder stays as it was, and starting a game goes back to it.
TEST_F(StartupFixture, GameAndEditorKeepSeparateFolders)
{
    std::filesystem::create_directories(programFolder.Path() / "Mine");
    Set("GameFolder", "RivuRavu01");
    Set("EditFolder", "Gone");
    platform.inputAnswers = {"Mine"};
    PrepareRunMode(gs, RunModeEditor);
    EXPECT_EQ(gs.LevelFolder, "Mine");
    EXPECT_EQ(Stored("EditFolder"), "Mine");
    EXPECT_EQ(Stored("GameFolder"), "RivuRavu01");
    PrepareRunMode(gs, RunModeGame);
    EXPECT_EQ(gs.LevelFolder, "RivuRavu01");
}

// The events are the first prompt, the message that the folder does not exist, and the second
// prompt.
TEST_F(StartupFixture, FolderPromptLoopsUntilAnExistingFolderOrCancel)
{
    std::filesystem::create_directories(programFolder.Path() / "Mine");
    Set("GameFolder", "Gone");
    platform.inputAnswers = {"Nowhere", " Mine "};
    PrepareRunMode(gs, RunModeGame);
    ASSERT_EQ(platform.events.size(), 3u);
    const PlatformEvent& ask = platform.events[0];
    EXPECT_EQ(ask.caption, "Kelvory");
    EXPECT_EQ(ask.text, "Game folder is: " + programFolder.Str() +
                            "\r\n\r\nEnter name of the subfolder containing game levels:\r\ne.g.  RivuRavu01");
    EXPECT_EQ(platform.events[1].text, "Specified Folder does not exist.");
    EXPECT_EQ(platform.events[1].icon, MessageIcon::Information);
    // Accepted with its blanks, and stored with them.
    EXPECT_EQ(gs.LevelFolder, " Mine ");
    EXPECT_EQ(Stored("GameFolder"), " Mine ");
    // The stored name keeps its blanks, but the path built from it does not have them.
    EXPECT_EQ(LevelFolderPath(gs), JoinPath(JoinPath(programFolder.Str()) + "Mine"));

    // Cancelling keeps the missing folder.
    Set("GameFolder", "Gone");
    // No scripted answers are left, so the single prompt ends as cancelled, and the missing stored
    // folder is kept as it is.
    platform.events.clear();
    PrepareRunMode(gs, RunModeGame);
    EXPECT_EQ(gs.LevelFolder, "Gone");
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 1);
}

// Parent references, absolute paths, either kind of separator, and "." are all counted as missing
// folders. The same text typed at the prompt is refused, and the second prompt is cancelled.
TEST_F(StartupFixture, FolderNamesThatLeaveTheProgramFolderAreNeverUsed)
{
    std::filesystem::create_directories(programFolder.Path() / "inner" / "deeper");
    for (const char* name : {"..", "../outside", "inner/deeper", "/tmp", "inner\\deeper", "."}) {
        SCOPED_TRACE(name);
        MemorySettingsStore fresh;
        gs.settings = &fresh;
        fresh.Write("Kelvory", "Tarvenix", "GameFolder", name);
        platform.events.clear();
        platform.inputAnswers = {name};
        PrepareRunMode(gs, RunModeGame);
        // The stored name counts as missing, the same name typed is refused,
        // and the default is what remains after cancelling.
        EXPECT_EQ(platform.Count(PlatformEvent::Kind::Input), 2);
        EXPECT_EQ(platform.events[1].text, "Specified Folder does not exist.");
        // Unlike a missing plain name such as "Gone", an unusable name is not kept after
        // cancelling: the default folder takes its place.
        EXPECT_EQ(gs.LevelFolder, "RivuRavu01");
        EXPECT_EQ(LevelFolderPath(gs), JoinPath(JoinPath(programFolder.Str()) + "RivuRavu01"));
    }
}

// The key is written in a different letter case than it is read. ReadSetting trims the value,
// ReadSettingUpper also upper-cases it, and a missing key reads as empty.
TEST(SettingsStore, ReadsTrimAndKeysIgnoreLetterCase)
{
    MemorySettingsStore store;
    GameState gs;
    gs.settings = &store;
    gs.SettingsSection = "Tarvenix";
    WriteSetting(gs, "Tarvenix", "undonumber", "  a great stack ");
    EXPECT_EQ(ReadSetting(gs, "UndoNumber"), "a great stack");
    EXPECT_EQ(ReadSettingUpper(gs, "UndoNumber"), "A GREAT STACK");
    EXPECT_EQ(ReadSetting(gs, "Missing"), "");
}

// JoinPath adds the platform's separator only when the text does not already end with one. An
// empty text gives the separator alone.
TEST(Helpers, JoinPathAddsOneSeparator)
{
    const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
    EXPECT_EQ(JoinPath("abc"), std::string("abc") + sep);
    EXPECT_EQ(JoinPath(std::string("abc") + sep), std::string("abc") + sep);
    EXPECT_EQ(JoinPath(""), std::string(1, sep));
    EXPECT_EQ(ProductTitle(), "Kelvory");
    EXPECT_EQ(LevelFilePrefix(), "Kvry");
}

// In both cases the played event's text is the sound name exactly as given, with no program folder
// joined to it.
TEST(Helpers, SoundNamesWithAColonAreUsedUnchanged)
{
    ScriptedPlatform platform;
    platform.programFolder = "/games/kelvory";
    GameState gs;
    gs.platform = &platform;
    PlaySoundFile(gs, "mouse.wav");
    PlaySoundFile(gs, "c:\\windows\\media\\tada.wav");
    ASSERT_EQ(platform.events.size(), 2u);
    EXPECT_EQ(platform.events[0].text, "mouse.wav");
    EXPECT_EQ(platform.events[1].text, "c:\\windows\\media\\tada.wav");
}

// The real wait loop, on a clock that moves on only while it dozes.
class SteppingClock : public ScriptedPlatform {
public:
    // Calls the base Platform::Pause, so the real wait loop runs in place of ScriptedPlatform's
    // own Pause, driven by ScriptedPlatform's clock.
    void Pause(double seconds) override { Platform::Pause(seconds); }
};

TEST(Helpers, PauseEndsOnTimeAlsoAcrossMidnight)
{
    // 86399.95 is 0.05 s before the clock returns to 0 after 86400 seconds. A negative difference
    // is therefore unwrapped by adding a day, and the wait must come out at least 0.2 and under
    // 0.25.
    for (double start : {100.0, 86399.95}) {
        SteppingClock clock;
        clock.clockSeconds = start;
        clock.Pause(0.2);
        double waited = clock.clockSeconds - start;
        if (waited < 0)
            waited += 86400.0;
        SCOPED_TRACE(start);
        EXPECT_GE(waited, 0.2 - 1e-9);
        EXPECT_LT(waited, 0.25);
    }
}

} // namespace
} // namespace kelvory
