// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A level pack: one level folder as one zip file ("*.kelvory") that players
// pass around. It holds the folder's level files, their recordings and a
// readable manifest (folder name, game version, each level's title). A pack
// comes from anyone, so the reader trusts nothing in it: every member is
// checked before a single file is written, and an import builds the folder
// beside its place and renames it in only when all of it is there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvory {

inline const char* const PackExtension = ".kelvory";
inline const char* const PackManifestName = "manifest.txt";
// The first line of a manifest.
inline const char* const PackManifestMagic = "Kelvory level pack";

// What a pack may hold. A level file or recording is a few kilobytes; the
// game itself reads no file larger than 1 MiB, so no member may be larger.
constexpr std::uintmax_t MaxPackMemberBytes = 1 << 20;
// 999 levels with their recordings, and the manifest.
constexpr std::size_t MaxPackMembers = 1999;
// All members unpacked, and the pack file itself.
constexpr std::uintmax_t MaxPackBytes = 64u << 20;

struct PackFile {
    std::string name;  // "KvryNNNN.lev" or "KvryNNNN.rec"
    std::string bytes;
};

struct LevelPack {
    std::string folder;    // the level folder's name
    std::string writtenBy; // "Kelvory 1.2.0"
    // Level files and recordings, in ascending order of name.
    std::vector<PackFile> files;
    int LevelCount() const;
};

// True for a folder name a pack may carry: a plain folder name (a direct
// subfolder and nothing else) of at most 64 bytes, without control
// characters, and not starting with a dot (the import's temporary folders
// do) or a blank.
bool IsPackFolderName(const std::string& name);

// The pack's files and manifest from the bytes of a pack. Every hostile or
// broken pack is refused with problem saying why (a sentence that follows
// the pack's name): a damaged archive, too many members, a member whose name
// leads out of the folder, a link, a member that is no level file, recording
// or manifest, one too large, a level file that fails the reader's checks.
bool ReadLevelPack(const std::string& bytes, LevelPack& pack, std::string& problem);
// The bytes of a pack holding pack.files, with a manifest made from them.
// The same files always give the same bytes.
bool WriteLevelPack(const LevelPack& pack, std::string& bytes, std::string& problem);
// The manifest's text (UTF-8): what WriteLevelPack puts into the pack.
std::string PackManifest(const LevelPack& pack);

// The level files and recordings of the folder at folderPath, as a pack
// named after the folder. Other files (saved games, notes) stay out. Fails
// when the folder holds no level file or a level file that the game could
// not read.
bool CollectLevelFolder(const std::string& folderPath, LevelPack& pack, std::string& problem);

// kelvory-cli export and the game's "Export folder...": the pack of the
// folder, written safely to packPath.
bool ExportLevelFolder(const std::string& folderPath, const std::string& packPath, std::string& problem);

// Reads and checks the pack file at packPath.
bool ReadLevelPackFile(const std::string& packPath, LevelPack& pack, std::string& problem);

struct PackImport {
    std::string folder;  // the name the new level folder got
    std::string problem; // empty when it was imported
};

// Puts the pack's files into a new level folder of programFolder, named as
// the manifest says, or with "-2", "-3", ... added when a folder of that
// name exists; with replace an existing folder of that name is replaced.
// The folder is made under a temporary name beside its place and renamed in
// when every file is written: a failure leaves nothing behind.
PackImport ImportLevelPack(const LevelPack& pack, const std::string& programFolder, bool replace);

} // namespace kelvory
