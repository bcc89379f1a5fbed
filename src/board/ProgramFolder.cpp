// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ProgramFolder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "board/LevelFolders.h"
#include "shell/SafeFile.h"
#include "shell/Helpers.h"
#include "shell/SmallText.h"

namespace kelvory {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Sorted, so that a report lists its files the same way on every system.
std::vector<fs::path> Entries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool HoldsLevelFile(const fs::path& folder)
{
    const std::vector<fs::path> entries = Entries(folder);
    return std::any_of(entries.begin(), entries.end(), [](const fs::path& entry) {
        return IsLevelFileName(entry.filename().string()) && IsFile(entry);
    });
}

using ShippedList = std::map<std::string, std::string>; // "Folder/File" -> fingerprint

// A line a file: far more files than any campaign ships.
constexpr std::uintmax_t MaxShippedListBytes = std::uintmax_t{16} << 20;

// A missing list knows nothing, and a line it cannot read names nothing:
// either way no copy is replaced on its word. False when a list is there
// but cannot be read whole: it must then not be rewritten from the part that
// was read, which would forget the copies it vouches for.
bool ReadShippedList(const fs::path& path, ShippedList& list)
{
    list.clear();
    std::string bytes;
    const FileRead read = ReadRegularFile(path.string(), bytes, MaxShippedListBytes);
    if (read != FileRead::Ok) {
        std::error_code error;
        return read == FileRead::Unreadable && !fs::exists(fs::symlink_status(path, error));
    }
    for (const std::string& line : SplitLines(bytes)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        list[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return true;
}

std::string ShippedListText(const ShippedList& list)
{
    std::string text = "# The shipped levels as Kelvory copied them here. A copy that still holds\n"
                       "# these bytes is replaced when a newer version of the game ships a new one.\n";
    for (const auto& [name, fingerprint] : list)
        text += name + "\t" + fingerprint + "\n";
    return text;
}

} // namespace

std::string DataHomeFolder(const char* xdgDataHome, const char* home)
{
    // Relative values are not valid there and are ignored, as the XDG base
    // directory rules ask: they would depend on where the game was started.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return xdgDataHome;
    if (home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share").string();
    return {};
}

std::string RunningProgramFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error || !program.is_absolute() ? std::string() : program.parent_path().string();
}

bool HoldsLevelFolder(const std::string& folder)
{
    const std::vector<fs::path> entries = Entries(folder);
    return std::any_of(entries.begin(), entries.end(), [](const fs::path& entry) {
        return IsPlainFolderName(entry.filename().string()) && IsDirectory(entry) && HoldsLevelFile(entry);
    });
}

ProgramFolderChoice ChooseProgramFolder(const std::string& chosenFolder, const std::string& programDir,
                                        const std::string& shippedRelative, const std::string& dataHome)
{
    ProgramFolderChoice choice;
    if (!chosenFolder.empty()) {
        choice.programFolder = chosenFolder;
        return choice;
    }
    choice.programFolder = programDir;
    if (HoldsLevelFolder(programDir) || shippedRelative.empty())
        return choice;
    const fs::path shipped = (fs::path(programDir) / shippedRelative).lexically_normal();
    if (!HoldsLevelFolder(shipped.string()))
        return choice;
    if (dataHome.empty()) {
        choice.programFolder.clear();
        choice.error = "There is no folder for your levels and games: neither XDG_DATA_HOME nor HOME "
                       "names an absolute path.";
        return choice;
    }
    choice.programFolder = (fs::path(dataHome) / UserFolderName).string();
    choice.shippedFolder = shipped.string();
    return choice;
}

OfferReport OfferShippedLevels(const std::string& shippedFolder, const std::string& programFolder)
{
    OfferReport report;
    std::error_code error;
    fs::create_directories(programFolder, error);
    if (error || !IsDirectory(programFolder)) {
        report.error = "The folder " + programFolder + " cannot be created.";
        return report;
    }
    const fs::path listPath = fs::path(programFolder) / ShippedListName;
    ShippedList list;
    const bool listRead = ReadShippedList(listPath, list);
    if (!listRead)
        report.error = "The file " + listPath.string() + " cannot be read; it is left as it is.";
    const ShippedList listBefore = list;
    // Each copy's bytes are flushed before its rename, so no name ever
    // stands for a copy cut short; the names themselves are flushed once per
    // level folder when its copies are all in place, rather than once per
    // file, which made the first start wait on the disk. A folder that alone
    // could not be flushed still holds its copies.
    std::set<std::string> foldersWritten;
    // The list is kept up to date with what did arrive, also when a later
    // file fails, and written only once those copies are flushed.
    auto finish = [&]() {
        for (const std::string& folder : foldersWritten)
            FlushFolder(folder);
        if (listRead && list != listBefore &&
            !FileInPlace(ReplaceFileSafely(listPath.string(), ShippedListText(list))) && report.error.empty())
            report.error = "The file " + listPath.string() + " cannot be written.";
        return report;
    };
    for (const fs::path& source : Entries(shippedFolder)) {
        const std::string folderName = source.filename().string();
        if (!IsPlainFolderName(folderName) || !IsDirectory(source) || !HoldsLevelFile(source))
            continue;
        const fs::path target = fs::path(programFolder) / folderName;
        // A link in the player's folder is his business, be it to a file or
        // to a whole folder: nothing is written through it.
        std::error_code linkError;
        if (fs::is_symlink(target, linkError)) {
            report.linkedFolders.push_back(folderName);
            continue;
        }
        fs::create_directories(target, error);
        if (error || !IsDirectory(target)) {
            report.error = "The folder " + target.string() + " cannot be created.";
            return finish();
        }
        for (const fs::path& file : Entries(source)) {
            const fs::path copy = target / file.filename();
            const std::string name = folderName + "/" + file.filename().string();
            if (!IsFile(file))
                continue;
            std::string bytes;
            if (!ReadFileBytes(file.string(), bytes)) {
                // The others are copied all the same.
                if (report.error.empty())
                    report.error = "The file " + file.string() + " cannot be read.";
                continue;
            }
            const std::string shipped = Fingerprint(bytes);
            std::error_code statusError;
            const fs::file_type type = fs::symlink_status(copy, statusError).type();
            const bool present = type != fs::file_type::not_found;
            bool write = !present;
            // Only a regular file is looked into; a link, a folder or anything
            // else under the name is the player's business.
            std::string current;
            if (type == fs::file_type::regular && ReadFileBytes(copy.string(), current)) {
                const std::string held = Fingerprint(current);
                const auto known = list.find(name);
                if (held == shipped)
                    list[name] = shipped; // up to date: followed from now on
                else
                    write = known != list.end() && known->second == held; // as an earlier offer left it
            }
            if (!write)
                continue;
            // Written beside and renamed into place: a copy cut short never
            // stands as a level that would then count as the player's own.
            if (!FileInPlace(ReplaceFileSafely(copy.string(), bytes, FolderFlush::Caller))) {
                report.error = "The file " + copy.string() + " cannot be written.";
                return finish();
            }
            foldersWritten.insert(target.string());
            (present ? report.updated : report.added).push_back(name);
            list[name] = shipped;
        }
    }
    return finish();
}

} // namespace kelvory
