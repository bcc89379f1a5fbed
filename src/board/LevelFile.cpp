// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/LevelFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "board/BoardWindow.h"
#include "board/ItemCatalogue.h"
#include "shell/GameState.h"
#include "shell/SafeFile.h"
#include "shell/Helpers.h"
#include "shell/Platform.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// A refusal the user is told about: the message is shown and kept.
LevelRead Refused(GameState& gs, LevelReadFault fault, const std::string& problem)
{
    ShowMessage(gs, problem);
    return {fault, problem};
}

} // namespace

LevelRead ReadLevelFile(GameState& gs, BoardWindow& board)
{
    gs.LoadedFileName = gs.LevelFileName;
    gs.LevelStateLine.clear();

    const std::string path = LevelFolderPath(gs) + gs.LevelFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return {LevelReadFault::Missing, {}}; // the caller reports a missing file

    std::string bytes;
    switch (ReadRegularFile(path, bytes)) {
    case FileRead::Ok:
        break;
    case FileRead::Unreadable:
        return Refused(gs, LevelReadFault::Unreadable,
                       Say(KELVORY_TEXT("Files", "The file %1 could not be read."), {gs.LevelFileName}));
    case FileRead::NotAFile:
        return Refused(gs, LevelReadFault::NotAFile,
                       Say(KELVORY_TEXT("Files", "The file %1 could not be read: it is not a regular file."),
                           {gs.LevelFileName}));
    case FileRead::TooLarge:
        return Refused(gs, LevelReadFault::TooLarge,
                       Say(KELVORY_TEXT("Files", "The file %1 could not be read: it is larger than 1 MiB, too "
                                                 "large for a level file."),
                           {gs.LevelFileName}));
    }
    // A damaged file is refused as a whole: the board and the level's fields
    // stay as they were. An empty code line is refused without a message,
    // and (unlike a reader that stops half-way) leaves title and skill alone.
    LevelFileContent content;
    std::string problem;
    switch (ExamineLevelFile(bytes, content, problem)) {
    case LevelFileFault::None:
        break;
    case LevelFileFault::NoBoard:
        return {LevelReadFault::NoBoard, {}};
    case LevelFileFault::Unreadable:
        return Refused(gs, LevelReadFault::WrongVersion,
                       Say(KELVORY_TEXT("Files", "The file %1 is not readable by this version of the game level "
                                                 "loader."),
                           {gs.LevelFileName}));
    case LevelFileFault::Damaged:
        // What is damaged is told in the format's own (English) words.
        return Refused(gs, LevelReadFault::Damaged,
                       Say(KELVORY_TEXT("Files", "The file %1 is damaged: %2."),
                           {gs.LevelFileName, problem.substr(problem.find(':') + 2)}));
    }

    PlaceLevel(gs, board, content);
    gs.LevelStateLine = content.stateLine;
    gs.LevelModified = false;
    return {};
}

void PlaceLevel(GameState& gs, BoardWindow& board, const LevelFileContent& level)
{
    gs.SkillLevel = static_cast<std::int16_t>(level.skill);
    gs.LevelTitle = level.title;
    gs.LevelAuthor = level.author;
    gs.LevelHint = level.hint;
    gs.QandACount = static_cast<std::int16_t>(level.qandaCount);
    // Entries above the new count keep what they held.
    for (int i = 1; i <= level.qandaCount; ++i)
        gs.QandA[static_cast<std::size_t>(i)] = level.qanda[static_cast<std::size_t>(i)];
    BuildBoard(gs, board, level.codeLine, level.flagLine, level.gateLine);
}

void BuildBoard(GameState& gs, BoardWindow& board, const std::string& codeLine, const std::string& flagLine,
                const std::string& gateLine)
{
    gs.BoardLoading = true;
    int g = 0;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const std::size_t p = static_cast<std::size_t>(BoardWindow::Position(row, column) - 1);
            // Lines are checked by the reader; should a caller hand over
            // short ones or unknown codes, the cells become open space.
            char code = p < codeLine.size() ? codeLine[p] : CodeOpenSpace;
            if (!IsCatalogueCode(code))
                code = CodeOpenSpace;
            const char flag = p < flagLine.size() ? flagLine[p] : 'n';
            SetCell(gs, board, row, column, ItemIndex(code));
            Cell& cell = board.At(row, column);
            cell.ToolTipText.clear();
            if (code == CodePasswordGate) {
                ++g;
                const int q = static_cast<std::size_t>(g) <= gateLine.size()
                                  ? static_cast<unsigned char>(gateLine[static_cast<std::size_t>(g - 1)]) - 100
                                  : 0;
                // The entry number q decides, not the gate's order number g:
                // a gate only gets an entry that exists in the list.
                if (q >= 1 && q <= gs.QandACount && q <= MaxQandA)
                    cell.ToolTipText = gs.QandA[static_cast<std::size_t>(q)];
            }
            if ((code == 'd' || code == 'e') && flag == 'f')
                GiveFrozenLook(gs, board, row, column);
        }
    gs.BoardLoading = false;
    board.NotifyBoardChanged();
}

int FindQandA(const GameState& gs, const std::string& text)
{
    const int count = std::clamp<int>(gs.QandACount, 0, MaxQandA);
    for (int i = 1; i <= count; ++i)
        if (gs.QandA[static_cast<std::size_t>(i)] == text)
            return i;
    return 0;
}

LevelFileContent CollectLevelFile(GameState& gs, const BoardWindow& window, const std::string& stateLine,
                                  bool keepQandA)
{
    std::array<std::string, 26> qanda = gs.QandA;
    int count = keepQandA ? std::clamp<int>(gs.QandACount, 0, MaxQandA) : 0;

    LevelFileContent content;
    content.version = gs.LevelLocked ? 2 : 1;
    content.skill = gs.SkillLevel;
    content.title = gs.LevelTitle;
    content.author = gs.LevelAuthor;
    content.hint = gs.LevelHint;
    content.stateLine = stateLine;
    std::string codes, flags, gates;
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            const Cell& cell = window.At(row, column);
            codes += cell.Tag;
            if (cell.Tag == CodePasswordGate) {
                if (!keepQandA && count == MaxQandA) {
                    if (gs.platform)
                        gs.platform->MessageBox(
                            Say(KELVORY_TEXT("Editor", "Maximum of 25 Q&A allowed. All others will be ignored")),
                                                ProductTitle(), MessageIcon::Critical, MessageButtons::Ok);
                    codes.back() = CodeOpenSpace;
                } else if (!keepQandA) {
                    ++count;
                    qanda[static_cast<std::size_t>(count)] = cell.ToolTipText;
                    gates += static_cast<char>(100 + count);
                } else {
                    gates += static_cast<char>(100 + FindQandA(gs, cell.ToolTipText));
                }
            }
            flags += (cell.ForeColor == gs.FrozenColour || cell.BackColor == gs.FrozenColour) ? 'f' : 'n';
        }
    // Appending rather than assigning a literal keeps GCC 12 from a false
    // -Wrestrict warning here.
    if (gates.empty())
        gates.push_back('n');
    content.gateLine = gates;
    content.flagLine = flags;
    content.codeLine = codes;
    content.qandaCount = count;
    content.qanda = qanda;

    return content;
}

bool WriteLevelFile(GameState& gs, const BoardWindow& board, const std::string& extension,
                    const std::string& stateLine, bool keepQandA)
{
    const std::string name = LevelFileNameFor(gs.LevelNumber, extension);
    const std::string path = LevelFolderPath(gs) + name;

    std::error_code error;
    if (extension == ".lev" && std::filesystem::exists(path, error)) {
        // Without a platform nobody can say Yes: nothing is overwritten.
        const MessageAnswer answer =
            gs.platform ? gs.platform->MessageBox(
                              Say(KELVORY_TEXT("Files", "%1 already exists. Do you wish to overwrite it?"), {path}),
                              Say(KELVORY_TEXT("Editor", "Kelvory Editor")), MessageIcon::Question,
                              MessageButtons::YesNo)
                        : MessageAnswer::No;
        if (answer != MessageAnswer::Yes)
            return false;
        // The old file is not deleted here: the rename below replaces it
        // only once the new one is complete.
    }

    // The list is rebuilt in the content and given to GameState only once
    // the file is written, so a refused write changes nothing.
    const LevelFileContent content = CollectLevelFile(gs, board, stateLine, keepQandA);
    std::string bytes, problem;
    if (!SerializeLevelFile(content, bytes, problem)) {
        ShowMessage(gs, problem);
        return false;
    }
    // A file whose folder alone could not be flushed is saved: the user is
    // told so, and the save counts.
    const FileWrite written = ReplaceFileSafely(path, bytes);
    if (written != FileWrite::Ok)
        ShowMessage(gs, FileWriteMessage(name, written));
    if (!FileInPlace(written))
        return false;
    if (!keepQandA) {
        gs.QandA = content.qanda;
        gs.QandACount = static_cast<std::int16_t>(content.qandaCount);
    }
    if (extension == ".sav")
        PlaySoundFile(gs, "Save.wav");
    return true;
}

} // namespace kelvory
