// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings from any bytes: read, written and read back the same, then
// played on a level with password gates as the player's playback plays them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "board/LevelFileFormat.h"
#include "cli/HeadlessGame.h"
#include "cli/LevelText.h"
#include "game/RecordingFile.h"

using namespace kelvory;
namespace fs = std::filesystem;

namespace {

// A program folder of its own with one shipped level as level 1.
fs::path LevelFolder()
{
    static const ScratchFolder scratch;
    static const fs::path folder = [] {
        const fs::path levels = scratch.Path() / "RivuRavu01";
        fs::create_directories(levels);
        std::ifstream in(KELVORY_FUZZ_LEVEL_TEXT, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LevelFileContent content;
        std::string problem, bytes;
        FUZZ_CHECK(cli::LevelFromText(text, content, problem));
        FUZZ_CHECK(SerializeLevelFile(content, bytes, problem));
        std::ofstream(levels / "Kvry0001.lev", std::ios::binary) << bytes;
        return levels;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const RecordingFile file = ParseRecordingFile(bytes);
    FUZZ_CHECK(file.keys.size() <= MaxRecordedKeys);
    FUZZ_CHECK(file.title.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(file.keys.find_first_of("\r\n") == std::string::npos);
    const RecordingFile again = ParseRecordingFile(RecordingFileBytes(file.title, file.keys));
    FUZZ_CHECK(again.title == file.title && again.keys == file.keys);

    // Playback as verify runs it: k, then the space bar until it ends.
    const fs::path folder = LevelFolder();
    std::ofstream(folder / "Kvry0001.rec", std::ios::binary | std::ios::trunc) << bytes;
    cli::HeadlessGame headless(folder, {});
    std::string why;
    FUZZ_CHECK(headless.Load("Kvry0001.lev", why));
    headless.game.KeyPress('k');
    if (bytes.size() <= MaxRecordingBytes)
        FUZZ_CHECK(headless.game.PlaybackTitle() && *headless.game.PlaybackTitle() == file.title);
    std::size_t presses = 0;
    for (; headless.gs.PlaybackPos > 0 && presses <= file.keys.size(); ++presses) {
        headless.game.KeyDown(KeySpaceBar, 0);
        headless.game.KeyPress(' ');
    }
    FUZZ_CHECK(headless.game.MoveCount() >= 0 && static_cast<std::size_t>(headless.game.MoveCount()) <= file.keys.size());
    return 0;
}
