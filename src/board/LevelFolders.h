// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level folders below the program folder and the level files in them,
// as the level-load and level-information dialogs list them.
#pragma once

#include <string>
#include <vector>

#include "board/LevelFileFormat.h"
#include "shell/GameStateFwd.h"


namespace kelvory {

// True for prefix + four digits + ".lev": the names of level files.
bool IsLevelFileName(const std::string& name);

// The folder box of a dialog: names in list order and the selected one.
struct FolderList {
    std::vector<std::string> names;
    int selected = -1; // -1: none
};

// The direct subfolders of the program folder, with LevelFolder selected.
// Empty when the current level folder does not exist. Names that could
// lead anywhere else than a direct subfolder are left out.
FolderList ListLevelFolders(GameState& gs);

// What the level-load list shows of one level file.
struct LevelSummary {
    std::string fileName; // without folder
    int number = 0;       // the four digits after the prefix
    int skill = 0;        // 0..3
    std::string title;
};

// Skill and title from the header line of name in the current level folder.
// False for a file that cannot be a level of this program (unreadable, empty,
// a header with an unknown magic or a skill that is not 0 to 3).
bool ReadLevelSummary(GameState& gs, const std::string& name, LevelSummary& summary);

// The level files of the current folder, prefix + four digits + ".lev", in
// ascending order of name. Files that are not level files are left out:
// they could not be loaded anyway.
std::vector<LevelSummary> ListLevelFiles(GameState& gs);

// "0007  Intermediate  Title": number, skill name, title.
std::string LevelListEntry(const GameState& gs, const LevelSummary& summary);

// The count of consecutive level files 1, 2, 3, ... in the current folder.
int NextFreeLevelNumber(GameState& gs);

// The preview of a level file of the current level folder: board (of the
// game's kind) as the game shows the level when it is read, walls and shafts
// over their texture, and preview holding its level fields (the technician's
// cell among them). Quiet: a file that cannot be read gives false and an
// empty field. gs only names the folder and the looks. content, when given,
// gets what the file holds.
bool LoadLevelPreview(GameState& gs, const std::string& fileName, GameState& preview, class BoardWindow& board,
                      LevelFileContent* content = nullptr);

constexpr int SkillFilterAll = 4;

// The level-load dialog without its window: what it lists and selects, and
// what its Load and Cancel hand back through GameState.
class LevelChooser {
public:
    // The dialog's activation: filter from SkillFilterIndex, LevelFileName
    // emptied, both lists filled.
    explicit LevelChooser(GameState& gs);

    int FilterIndex() const { return filter_; }
    void SetFilter(int index);

    const std::vector<LevelSummary>& Levels() const { return levels_; }
    std::vector<std::string> Entries() const;
    int Selected() const { return selected_; }
    void Select(int index);

    const FolderList& Folders() const { return folders_; }
    // A folder picked in the folder box: current and stored at once. A
    // position outside the list is ignored.
    void ChooseFolder(int index);
    // The same for a folder that was not listed yet (one just imported).
    void ChooseFolderNamed(const std::string& name);

    // False when no entry is selected (the dialog stays open).
    bool Load();
    void Cancel();

private:
    void FillFileList();
    void Refresh();

    GameState& gs_;
    std::string originalFolder_;
    int filter_ = SkillFilterAll;
    std::vector<LevelSummary> levels_;
    int selected_ = -1;
    FolderList folders_;
};

} // namespace kelvory
