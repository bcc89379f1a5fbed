// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlayerOptions.h"

#include <algorithm>
#include <optional>

#include "shell/GameState.h"
#include "shell/Settings.h"
#include "shell/SmallText.h"

namespace kelvory {

namespace {
// Fast keeps a glimpse of each step: a quarter of the described pause.
constexpr double FastScale = 0.25;
} // namespace

PlayerOptions ReadPlayerOptions(GameState& gs)
{
    PlayerOptions options;
    options.sound = ReadSettingUpper(gs, SoundKey) != "OFF";
    const std::string falling = ReadSettingUpper(gs, FallingSpeedKey);
    if (falling == "FAST")
        options.falling = FallingSpeed::Fast;
    else if (falling == "INSTANT")
        options.falling = FallingSpeed::Instant;
    if (const std::optional<int> size = ParseDigits(ReadSetting(gs, CellSizeKey), 3))
        options.cellSize = std::clamp(*size, MinCellSize, MaxCellSize);
    // Only a plain language code is kept: anything else means the system's.
    const std::string language = Trim(ReadSetting(gs, LanguageKey));
    if (language.size() == 2 &&
        std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        options.language = language;
    return options;
}

void WritePlayerOptions(GameState& gs, const PlayerOptions& options)
{
    WriteSetting(gs, gs.SettingsSection, SoundKey, options.sound ? "On" : "Off");
    const char* falling = options.falling == FallingSpeed::Fast      ? "Fast"
                          : options.falling == FallingSpeed::Instant ? "Instant"
                                                                     : "Described";
    WriteSetting(gs, gs.SettingsSection, FallingSpeedKey, falling);
    WriteSetting(gs, gs.SettingsSection, CellSizeKey,
                 std::to_string(std::clamp(options.cellSize, MinCellSize, MaxCellSize)));
    WriteSetting(gs, gs.SettingsSection, LanguageKey, options.language);
}

double ScaledPause(double seconds, FallingSpeed falling)
{
    switch (falling) {
    case FallingSpeed::Described: return seconds;
    case FallingSpeed::Fast: return seconds * FastScale;
    case FallingSpeed::Instant: return 0;
    }
    return seconds;
}

} // namespace kelvory
