// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/GameState.h"
#include "shell/Platform.h"
#include "shell/PlayerOptions.h"
#include "shell/Settings.h"

namespace kelvory {
namespace {

// One case gives the raw text stored for each of the four option settings and the PlayerOptions
// that ReadPlayerOptions must return for it.
struct OptionsCase {
    const char* sound;
    const char* falling;
    const char* cellSize;
    const char* language;
    PlayerOptions expected;
};

class PlayerOptionsRead : public ::testing::TestWithParam<OptionsCase> {};

// Each case writes its four values into a fresh store and compares the whole result using
// PlayerOptions' equality.
TEST_P(PlayerOptionsRead, UnknownValuesGiveTheDescribedBehaviour)
{
    MemorySettingsStore settings;
    GameState gs;
    gs.settings = &settings;
    gs.SettingsSection = "Tarvenix";
    const OptionsCase& c = GetParam();
    settings.Write("Kelvory", "Tarvenix", SoundKey, c.sound);
    settings.Write("Kelvory", "Tarvenix", FallingSpeedKey, c.falling);
    settings.Write("Kelvory", "Tarvenix", CellSizeKey, c.cellSize);
    settings.Write("Kelvory", "Tarvenix", LanguageKey, c.language);
    EXPECT_EQ(ReadPlayerOptions(gs), c.expected);
}

// Empty text gives the defaults. Values are trimmed, and the sound and falling-speed words ignore
// case. A cell size of 8 is raised to MinCellSize and 500 is lowered to MaxCellSize, while "-40",
// "99999" and "3e1" leave the default. Only two lower-case letters are kept as a language. An
// unknown speed gives Described, and an unknown sound word leaves sound on.
INSTANTIATE_TEST_SUITE_P(
    PlayerOptions, PlayerOptionsRead,
    ::testing::Values(OptionsCase{"", "", "", "", {}},
                      OptionsCase{" off ", "fast", "40", " de ", {false, FallingSpeed::Fast, 40, "de"}},
                      OptionsCase{"Off", "INSTANT", "8", "fr", {false, FallingSpeed::Instant, MinCellSize, "fr"}},
                      OptionsCase{"no", "faster", "500", "DE", {true, FallingSpeed::Described, MaxCellSize, ""}},
                      OptionsCase{"On", "Described", "-40", "../x", {}}, OptionsCase{"On", "", "99999", "deu", {}},
                      OptionsCase{"", "", "3e1", "d", {}}));

// Each set of options, the defaults included, must come back unchanged after a write and a read.
TEST(PlayerOptions, WrittenOptionsReadBack)
{
    MemorySettingsStore settings;
    GameState gs;
    gs.settings = &settings;
    gs.SettingsSection = "Tarvenix";
    for (const PlayerOptions& options :
         {PlayerOptions{false, FallingSpeed::Instant, 24, "fr"}, PlayerOptions{true, FallingSpeed::Fast, 96, "de"},
          PlayerOptions{}})
    {
        WritePlayerOptions(gs, options);
        EXPECT_EQ(ReadPlayerOptions(gs), options);
    }
}

// A platform on a clock that only its own dozing moves on.
class ClockPlatform : public Platform {
public:
    // This is the time the platform reports. Only Doze moves it forward, so a Pause loop ends only
    // by dozing.
    double clock = 0;
    int dozes = 0;
    void Beep() override {}
    MessageAnswer MessageBox(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    void PlayWave(const std::string&, const std::string&) override {}
    double SecondsSinceMidnight() override { return clock; }
    LocalTime Now() override { return {}; }
    double Random() override { return 0; }
    std::string ProgramFolder() override { return "."; }

protected:
    // Doze moves the clock forward by exactly the time asked and counts its calls, so the test
    // sees both the total wait and whether any wait happened at all.
    void Doze(double seconds) override
    {
        clock += seconds;
        ++dozes;
    }
};

// Pause scales the time it is asked for by the falling speed. 0.04 stays 0.04 at Described,
// becomes 0.01 at Fast, and Instant never dozes.
TEST(PlayerOptions, TheFallingSpeedScalesEveryPause)
{
    const struct {
        FallingSpeed falling;
        double waited;
    } cases[] = {{FallingSpeed::Described, 0.04}, {FallingSpeed::Fast, 0.01}, {FallingSpeed::Instant, 0}};
    for (const auto& c : cases) {
        ClockPlatform platform;
        platform.UsePlayerOptions({true, c.falling, 32, ""});
        platform.Pause(0.04);
        EXPECT_NEAR(platform.clock, c.waited, 1e-9);
        EXPECT_EQ(platform.dozes > 0, c.waited > 0);
    }
    // Without UsePlayerOptions, Pause(0.05) waits the full 0.05.
    ClockPlatform untouched;
    untouched.Pause(0.05);
    EXPECT_NEAR(untouched.clock, 0.05, 1e-9) << "a platform without options keeps the described timing";
}

} // namespace
} // namespace kelvory
