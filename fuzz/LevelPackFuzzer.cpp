// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Level packs from any bytes: the reader refuses them with a reason, or
// everything it hands on is a level folder's file that the game can read,
// and writing the pack again gives a pack that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "board/LevelFileFormat.h"
#include "board/LevelFolders.h"
#include "board/LevelPack.h"

using namespace kelvory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LevelPack pack;
    std::string problem;
    if (!ReadLevelPack(bytes, pack, problem)) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    FUZZ_CHECK(IsPackFolderName(pack.folder));
    FUZZ_CHECK(pack.LevelCount() > 0);
    for (const PackFile& file : pack.files) {
        FUZZ_CHECK(file.name.size() == 12 && file.name.find('/') == std::string::npos);
        FUZZ_CHECK(file.bytes.size() <= MaxPackMemberBytes);
        if (IsLevelFileName(file.name)) {
            LevelFileContent level;
            FUZZ_CHECK(ExamineLevelFile(file.bytes, level, problem) == LevelFileFault::None);
        }
    }
    std::string written;
    FUZZ_CHECK(WriteLevelPack(pack, written, problem));
    LevelPack again;
    FUZZ_CHECK(ReadLevelPack(written, again, problem));
    FUZZ_CHECK(again.folder == pack.folder && again.files.size() == pack.files.size());
    for (std::size_t i = 0; i < pack.files.size(); ++i)
        FUZZ_CHECK(again.files[i].name == pack.files[i].name && again.files[i].bytes == pack.files[i].bytes);
    return 0;
}
