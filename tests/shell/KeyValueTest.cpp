// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "shell/KeyValue.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"

namespace kelvory {
namespace {

// Keeps every write as it was asked for, letter case included, and reads
// names without regard to case like the real stores.
class WritesKept : public MemorySettingsStore {
public:
    struct Entry {
        std::string section, key, value;
    };
    std::vector<Entry> writes;

    void Write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override
    {
        writes.push_back({section, key, value});
        MemorySettingsStore::Write(application, section, key, value);
    }
};

struct KeyValueFixture : ::testing::Test {
    test::TempFolder programFolder;
    ScriptedPlatform platform;
    WritesKept settings;
    GameState gs;

    KeyValueFixture()
    {
        test::StartTestProgram(gs, platform, settings, programFolder.Str());
        std::filesystem::create_directories(programFolder.Path() / "RivuRavu01");
    }
};

TEST_F(KeyValueFixture, AcceptedNamesAreTrimmedAndStoredUnderTheSettingsOwnSpelling)
{
    const struct {
        const char* name;
        const char* value;
        const char* key;
        const char* stored;
    } cases[] = {
        {" undonumber ", "  a great stack  ", "UndoNumber", "a great stack"},
        {"PICKUPORDROPKEY", "z", "PickUpOrDropKey", "z"},
        {"HotLine", "offshift", "HotLine", "offshift"},
        {"passwords", "Jump Past", "Passwords", "Jump Past"},
        {"EditorPasswords", "unmask", "EditorPasswords", "unmask"},
        {"saveLockOption", "On", "SaveLockOption", "On"},
        // An empty value is stored, and so gives the setting's default back.
        {"UndoNumber", "   ", "UndoNumber", ""},
        // Two names with the slash between them pass the check; kept as typed.
        {" HOTLINE/passwords ", "x", "HOTLINE/passwords", "x"},
    };
    for (const auto& c : cases) {
        settings.writes.clear();
        EXPECT_TRUE(StoreKeyValue(gs, c.name, c.value)) << c.name;
        ASSERT_EQ(settings.writes.size(), 1u) << c.name;
        EXPECT_EQ(settings.writes[0].section, "Tarvenix");
        EXPECT_EQ(settings.writes[0].key, c.key);
        EXPECT_EQ(settings.writes[0].value, c.stored);
    }
    EXPECT_EQ(platform.Count(PlatformEvent::Kind::Message), 0);
    // The joined name is a key of its own: the hotline's setting is untouched.
    EXPECT_EQ(ReadSetting(gs, "HotLine"), "offshift");
}

TEST_F(KeyValueFixture, OtherNamesAreRefusedWithAMessageAndNothingIsStored)
{
    const char* const refused[] = {
        "",                 // "//" is not in the list
        "   ",
        "Undo",             // part of a name
        "UndoNumbers",
        "Undo Number",
        "/HotLine/",        // slashes of its own
        "SAVELOCKOPTION/",
        "LastCompleted",    // a setting, but not one this dialog writes
        "GameFolder",
    };
    for (const char* name : refused) {
        platform.events.clear();
        EXPECT_FALSE(StoreKeyValue(gs, name, "A GREAT STACK")) << '"' << name << '"';
        ASSERT_EQ(platform.events.size(), 1u) << name;
        const PlatformEvent& message = platform.events[0];
        EXPECT_EQ(message.kind, PlatformEvent::Kind::Message);
        EXPECT_EQ(message.text, "Key not recognized.");
        EXPECT_EQ(message.caption, "Kelvory");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
    EXPECT_TRUE(settings.writes.empty());
}

TEST_F(KeyValueFixture, StoredValuesTakeEffectAtTheNextPlayGame)
{
    PrepareRunMode(gs, RunModeGame);
    EXPECT_EQ(gs.UndoLimit, 10);
    EXPECT_EQ(gs.PickUpKey, "X");
    EXPECT_FALSE(gs.SaveLockOption);

    ASSERT_TRUE(StoreKeyValue(gs, "undonumber", "a great stack"));
    ASSERT_TRUE(StoreKeyValue(gs, "pickupordropkey", " z "));
    ASSERT_TRUE(StoreKeyValue(gs, "savelockoption", "On"));
    // Nothing changes while the game runs ...
    EXPECT_EQ(gs.UndoLimit, 10);
    EXPECT_EQ(gs.PickUpKey, "X");

    // ... the next Play Game reads them.
    PrepareRunMode(gs, RunModeGame);
    EXPECT_EQ(gs.UndoLimit, 100);
    EXPECT_EQ(gs.PickUpKey, "Z");
    EXPECT_TRUE(gs.SaveLockOption);

    // An empty value brings the defaults back.
    ASSERT_TRUE(StoreKeyValue(gs, "UndoNumber", ""));
    ASSERT_TRUE(StoreKeyValue(gs, "PickUpOrDropKey", ""));
    PrepareRunMode(gs, RunModeEditor);
    EXPECT_EQ(gs.UndoLimit, 10);
    EXPECT_EQ(gs.PickUpKey, "X");
}

} // namespace
} // namespace kelvory
