// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/LevelFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "board/BoardWindow.h"
#include "board/LevelFile.h"
#include "shell/GameState.h"
#include "shell/SafeFile.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Settings.h"
#include "shell/SmallText.h"

namespace kelvory {

namespace fs = std::filesystem;

namespace {

// A header line is a title of a few dozen characters; reading stops long
// before a foreign file's endless first line could fill the memory.
constexpr std::size_t MaxHeaderBytes = 4096;

bool IsDirectory(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string ProgramFolder(GameState& gs)
{
    // Without a platform the current folder "." is the one listed.
    return gs.platform ? gs.platform->ProgramFolder() : std::string(".");
}

} // namespace

// Only names the load step can give back exactly: prefix, four digits, ".lev".
bool IsLevelFileName(const std::string& name)
{
    const std::string prefix = LevelFilePrefix();
    // The prefix, four digits and the four characters ".lev": with the prefix "Kvry" that is 12
    // characters, so "Kvry0007.lev" passes and "Kvry7.lev" fails here already.
    const std::size_t length = prefix.size() + 4 + 4;
    if (name.size() != length || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(prefix.size() + 4, 4, ".lev") != 0)
        return false;
    // The four characters after the prefix must parse as digits, which refuses a name such as
    // "Kvry00a7.lev".
    return ParseDigits(std::string_view(name).substr(prefix.size(), 4)).has_value();
}

FolderList ListLevelFolders(GameState& gs)
{
    FolderList list;
    // The program folder is only listed while the current level folder exists; otherwise the box
    // stays empty with nothing selected.
    if (!IsDirectory(LevelFolderPath(gs)))
        return list;
    std::error_code error;
    // An unreadable program folder or a failing step ends the loop quietly, keeping the names
    // gathered so far.
    for (fs::directory_iterator it(fs::path(ProgramFolder(gs)), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsPlainFolderName(name) && IsDirectory(it->path()))
            list.names.push_back(name);
    }
    // The file system's own order differs from one system to the next.
    std::sort(list.names.begin(), list.names.end());
    // When LevelFolder is not among the listed names, selected stays -1.
    const auto found = std::find(list.names.begin(), list.names.end(), gs.LevelFolder);
    if (found != list.names.end())
        list.selected = static_cast<int>(found - list.names.begin());
    return list;
}

bool ReadLevelSummary(GameState& gs, const std::string& name, LevelSummary& summary)
{
    // Only the start of a regular file: a pipe named like a level must not
    // hold the list up, and a huge file is not read past its header.
    std::string start;
    // A failed or short read is not told to anyone: the file just does not appear in the list.
    if (ReadFileStart(LevelFolderPath(gs) + name, start, MaxHeaderBytes) != FileRead::Ok)
        return false;
    const std::vector<std::string> lines = SplitLines(start);
    // The header is stored scrambled and is unscrambled before any check; a file with no line at
    // all gives an empty header, which the version check refuses.
    const std::string header = ScrambleLine(lines.empty() ? std::string() : lines.front(), false);
    // The size test comes before header[6] is read. The character at position 6 is the skill digit
    // and all after it the title, so a decoded header whose seventh character is '2' gives skill
    // 2.
    if (LevelFileVersion(header) == 0 || header.size() < 7 || header[6] < '0' || header[6] > '3')
        return false;
    summary.fileName = name;
    summary.number = LevelNumberOfFileName(name);
    summary.skill = header[6] - '0';
    summary.title = header.substr(7);
    return true;
}

std::vector<LevelSummary> ListLevelFiles(GameState& gs)
{
    std::vector<std::string> names;
    std::error_code error;
    // Names are gathered first and headers read only after sorting, so the summaries come out in
    // name order.
    for (fs::directory_iterator it(fs::path(LevelFolderPath(gs)), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Regular files only (through a link too): whatever else bears the
        // name cannot be a level.
        std::error_code kindError;
        if (IsLevelFileName(name) && fs::is_regular_file(it->path(), kindError))
            names.push_back(name);
    }
    // With a fixed four-digit width, name order is number order: "Kvry0009.lev" comes before
    // "Kvry0010.lev".
    std::sort(names.begin(), names.end());
    std::vector<LevelSummary> levels;
    for (const std::string& name : names) {
        LevelSummary summary;
        if (ReadLevelSummary(gs, name, summary))
            levels.push_back(summary);
    }
    return levels;
}

std::string LevelListEntry(const GameState& gs, const LevelSummary& summary)
{
    // The clamp keeps the index into SkillNames within 0..3 even for a summary built elsewhere
    // with another skill.
    return summary.fileName.substr(LevelFilePrefix().size(), 4) + "  " +
           gs.SkillNames[static_cast<std::size_t>(std::clamp(summary.skill, 0, 3))] + "  " + summary.title;
}

int NextFreeLevelNumber(GameState& gs)
{
    const std::string folder = LevelFolderPath(gs);
    int n = 0;
    std::error_code error;
    // Numbers have four digits: past 9999 there is nothing to look for.
    while (n < 9999 && fs::exists(folder + LevelFileNameFor(n + 1, ".lev"), error))
        ++n;
    return n;
}

LevelChooser::LevelChooser(GameState& gs) : gs_(gs), originalFolder_(gs.LevelFolder)
{
    // A stored filter outside 0..SkillFilterAll falls back to showing all skills.
    filter_ = (gs_.SkillFilterIndex >= 0 && gs_.SkillFilterIndex <= SkillFilterAll) ? gs_.SkillFilterIndex
                                                                                      : SkillFilterAll;
    // Emptied so that a dialog closed without Load hands back no file.
    gs_.LevelFileName.clear();
    Refresh();
}

void LevelChooser::SetFilter(int index)
{
    // Refilling the list also resets the selection through FillFileList.
    filter_ = std::clamp(index, 0, SkillFilterAll);
    FillFileList();
}

std::vector<std::string> LevelChooser::Entries() const
{
    std::vector<std::string> entries;
    for (const LevelSummary& level : levels_)
        entries.push_back(LevelListEntry(gs_, level));
    return entries;
}

void LevelChooser::Select(int index)
{
    // Any position outside the list means no selection, which makes Load refuse.
    selected_ = (index >= 0 && index < static_cast<int>(levels_.size())) ? index : -1;
}

void LevelChooser::ChooseFolder(int index)
{
    if (index < 0 || index >= static_cast<int>(folders_.names.size()))
        return;
    ChooseFolderNamed(folders_.names[static_cast<std::size_t>(index)]);
}

void LevelChooser::ChooseFolderNamed(const std::string& name)
{
    gs_.LevelFolder = name;
    // The folder is stored at once, so Cancel has to store the original again.
    SaveLevelFolder(gs_);
    Refresh();
}

bool LevelChooser::Load()
{
    if (selected_ < 0)
        return false;
    gs_.LevelFileName = levels_[static_cast<std::size_t>(selected_)].fileName;
    // The filter is kept only on Load, so the next dialog opens with it.
    gs_.SkillFilterIndex = static_cast<std::int16_t>(filter_);
    return true;
}

void LevelChooser::Cancel()
{
    gs_.LevelFolder = originalFolder_;
    SaveLevelFolder(gs_);
    gs_.LevelFileName.clear();
}

void LevelChooser::FillFileList()
{
    levels_.clear();
    // Every refill reads the headers again, so files changed on disk since the last refill show as
    // they are now.
    for (const LevelSummary& level : ListLevelFiles(gs_))
        if (filter_ == SkillFilterAll || filter_ == level.skill)
            levels_.push_back(level);
    // The last level at or below the caller's.
    selected_ = -1;
    // The list ascends by number, so the last match is the highest number at or below LevelNumber:
    // levels 3, 5, 9 with LevelNumber 6 select position 1 (level 5); with LevelNumber 1 none is
    // selected.
    for (int i = 0; i < static_cast<int>(levels_.size()); ++i)
        if (levels_[static_cast<std::size_t>(i)].number <= gs_.LevelNumber)
            selected_ = i;
}

void LevelChooser::Refresh()
{
    FillFileList();
    folders_ = ListLevelFolders(gs_);
}

bool LoadLevelPreview(GameState& gs, const std::string& fileName, GameState& preview, BoardWindow& board,
                      LevelFileContent* read)
{
    // preview starts from a fresh GameState, so nothing of the running game but the two colours
    // copied below reaches the preview.
    preview = GameState{};
    preview.RunMode = RunModeGame;
    preview.OpenSpaceColour = gs.OpenSpaceColour;
    preview.FrozenColour = gs.FrozenColour;
    // Prototypes are loaded before the cells are made from them, and the old texture is cleared
    // before any cell is painted.
    board.LoadPrototypes(preview);
    CreateBoardCells(preview, board);
    board.ClearTexture();

    std::string bytes, problem;
    LevelFileContent content;
    // The name check keeps fileName from naming anything outside the folder. Every failure leaves
    // the freshly made cells and still notifies the window so it redraws them.
    if (!IsLevelFileName(fileName) || !ReadFileBytes(LevelFolderPath(gs) + fileName, bytes) ||
        ExamineLevelFile(bytes, content, problem) != LevelFileFault::None) {
        board.NotifyBoardChanged();
        return false;
    }
    if (read)
        *read = content;
    preview.LevelTitle = content.title;
    // The list is set before BuildBoard, which takes each gate's tooltip from preview's entries.
    preview.QandACount = static_cast<std::int16_t>(content.qandaCount);
    preview.QandA = content.qanda;
    BuildBoard(preview, board, content.codeLine, content.flagLine, content.gateLine);
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            Cell& cell = board.At(row, column);
            // Cells of codes 'b' and 'c' (indexes 2 and 3) are made transparent so that the
            // texture painted under them shows.
            if (cell.Tag == 'b' || cell.Tag == 'c') {
                cell.BackStyle = BackStyleTransparent;
                board.PaintTexture(row, column);
            }
        }
    board.NotifyBoardChanged();
    return true;
}

} // namespace kelvory
