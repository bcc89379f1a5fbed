#include "shell/PlayerOptions.h"

#include <algorithm>
#include <cstdlib>

#include "shell/Settings.h"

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
    const std::string size = ReadSetting(gs, CellSizeKey);
    if (!size.empty() && size.size() <= 3 && size.find_first_not_of("0123456789") == std::string::npos)
        options.cellSize = std::clamp(std::atoi(size.c_str()), MinCellSize, MaxCellSize);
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
