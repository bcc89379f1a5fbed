// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text that pack reads, from any bytes: what pack accepts becomes a
// level file that the game's reader accepts, and dump prints that file as a
// text that packs to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "SameContent.h"
#include "board/LevelFileFormat.h"
#include "cli/LevelText.h"

using namespace kelvory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelFileContent content;
    std::string problem;
    if (!cli::LevelFromText(text, content, problem)) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    std::string bytes;
    if (!SerializeLevelFile(content, bytes, problem))
        return 0; // a text too long for the file is refused before anything is written

    LevelFileContent read;
    FUZZ_CHECK(ExamineLevelFile(bytes, read, problem) == LevelFileFault::None);
    const std::string dumped = cli::LevelToText(read, "Kvry0001.lev");
    LevelFileContent packed;
    FUZZ_CHECK(cli::LevelFromText(dumped, packed, problem));
    FUZZ_CHECK(SameContent(read, packed));
    std::string repacked;
    FUZZ_CHECK(SerializeLevelFile(packed, repacked, problem));
    FUZZ_CHECK(repacked == bytes);
    return 0;
}
