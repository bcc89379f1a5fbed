// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder a run of the game keeps its levels, saved games and
// recordings in, and how an installed copy fills the player's own folder
// from the read-only levels it ships.
#pragma once

#include <string>
#include <vector>

namespace kelvory {

// The name of the player's folder below the data home.
inline const char* const UserFolderName = "kelvory";

// The XDG data home from the values of XDG_DATA_HOME and HOME (null or
// empty when not set): XDG_DATA_HOME when it is an absolute path, else
// HOME/.local/share. Empty when neither gives an absolute path.
std::string DataHomeFolder(const char* xdgDataHome, const char* home);

// The folder of the running program as the file system names it (the
// bytes of a name that is not valid UTF-8 kept); empty where the system
// does not tell.
std::string RunningProgramFolder();

// True when folder has a direct subfolder holding at least one level file:
// a program folder as a build or an install lays it out.
bool HoldsLevelFolder(const std::string& folder);

struct ProgramFolderChoice {
    // Where levels, games, recordings and sounds are looked up and written.
    std::string programFolder;
    // The shipped data of an installed copy (read-only); empty when the
    // program folder is not filled from it.
    std::string shippedFolder;
    // Why no program folder could be chosen; empty when one was.
    std::string error;
};

// chosenFolder: from --program-folder or KELVORY_HOME, empty when neither.
// programDir: the folder of the running program.
// shippedRelative: where an install puts the shipped data, relative to
// programDir ("../share/kelvory").
// dataHome: DataHomeFolder of the environment.
//
// A chosen folder wins. A program that has level folders beside it (a
// build tree) keeps its own folder. A program whose shipped data is where
// an install puts it uses the player's folder in the data home. Anything
// else keeps the program's own folder, as a build tree does.
ProgramFolderChoice ChooseProgramFolder(const std::string& chosenFolder, const std::string& programDir,
                                        const std::string& shippedRelative, const std::string& dataHome);

// The list, in the player's folder, of what the shipped files held when they
// were copied there: "Folder/File", a tab and a fingerprint of the bytes.
inline const char* const ShippedListName = "shipped-levels.txt";

struct OfferReport {
    std::vector<std::string> added;   // "Folder/File" of every file copied in
    std::vector<std::string> updated; // ... of every copy a newer shipped file replaced
    // Level folders of the player's folder that are links: left alone.
    std::vector<std::string> linkedFolders;
    std::string error;                // empty when everything could be done (the first problem)
};

// Creates programFolder when missing and gives it every level folder of
// shippedFolder: a folder the player lacks is copied in and a file missing
// from the player's copy is added. A file that is there is replaced only when
// the shipped file has changed and the copy still holds exactly what an
// earlier offer put there (the shipped list remembers it), so that a newer
// campaign reaches the player while his own edits, and any file the list
// does not know, are never replaced. A level folder that is a link is left
// alone. A shipped file that cannot be read is skipped; the sync stops at
// the first file that cannot be written. A list that cannot be read whole
// vouches for nothing and is left as it is.
OfferReport OfferShippedLevels(const std::string& shippedFolder, const std::string& programFolder);

} // namespace kelvory
