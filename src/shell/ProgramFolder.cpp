/*
 * Decides which folder the game keeps its levels in and, for an installed copy, copies the shipped
 * level folders into the player's own data folder. ChooseProgramFolder prefers a folder the player
 * named, then the program's own directory when it holds a level folder, and otherwise, when the
 * shipped folder beside the program holds level folders, a folder under the data home; only in
 * that last case does it fill shippedFolder, which OfferShippedLevels then copies from. Every
 * filesystem query uses the error_code overloads, so an unreadable path counts as absent instead
 * of throwing.
 */
#include "shell/ProgramFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "board/LevelFolders.h"
#include "board/SafeFile.h"
#include "shell/Helpers.h"

namespace kelvory {

namespace fs = std::filesystem;

namespace {

// Any error, such as a path that cannot be examined, reads as false.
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
    // Listing stops at the first error and keeps what it had, so an unreadable folder gives an
    // empty list.
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// True when at least one regular file has a name that IsLevelFileName accepts.
bool HoldsLevelFile(const fs::path& folder)
{
    const std::vector<fs::path> entries = Entries(folder);
    return std::any_of(entries.begin(), entries.end(), [](const fs::path& entry) {
        return IsLevelFileName(entry.filename().string()) && IsFile(entry);
    });
}

} // namespace

// With xdgDataHome null and home "/home/p", the result is "/home/p/.local/share"; a home of "~" is
// relative, so it gives empty.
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

// Looks only one level down, at plainly named subfolders that themselves hold a level file; level
// files directly in the folder do not count.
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
    // The program's own folder wins when it already holds levels, and it is also kept when no
    // shipped location is given.
    if (HoldsLevelFolder(programDir) || shippedRelative.empty())
        return choice;
    // With programDir "/opt/k/bin" and shippedRelative "../share/levels", normalising gives
    // "/opt/k/share/levels".
    const fs::path shipped = (fs::path(programDir) / shippedRelative).lexically_normal();
    if (!HoldsLevelFolder(shipped.string()))
        return choice;
    // An empty data home leaves no usable folder, so programFolder is cleared and the error tells
    // the caller why.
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
    // create_directories sets no error when the folder already exists, so a second offer goes on
    // to the copying.
    fs::create_directories(programFolder, error);
    if (error || !IsDirectory(programFolder)) {
        report.error = "The folder " + programFolder + " cannot be created.";
        return report;
    }
    // This uses the same filter as HoldsLevelFolder, so the folders copied are exactly those that
    // made ChooseProgramFolder pick the data home.
    for (const fs::path& source : Entries(shippedFolder)) {
        const std::string folderName = source.filename().string();
        if (!IsPlainFolderName(folderName) || !IsDirectory(source) || !HoldsLevelFile(source))
            continue;
        const fs::path target = fs::path(programFolder) / folderName;
        fs::create_directories(target, error);
        if (error || !IsDirectory(target)) {
            report.error = "The folder " + target.string() + " cannot be created.";
            return report;
        }
        // Every regular file in such a folder is copied, not only level files.
        for (const fs::path& file : Entries(source)) {
            const fs::path copy = target / file.filename();
            if (!IsFile(file))
                continue;
            // Whatever stands under the name, the player's edit or anything
            // else, stays untouched.
            std::error_code statusError;
            // symlink_status does not follow links, so even a dangling link under the name counts
            // as taken and is left alone.
            if (fs::symlink_status(copy, statusError).type() != fs::file_type::not_found)
                continue;
            std::string bytes;
            // The first failure ends the offer; report.added still lists what was copied before
            // it.
            if (!ReadFileBytes(file.string(), bytes)) {
                report.error = "The file " + file.string() + " cannot be read.";
                return report;
            }
            // Written beside and renamed into place: a copy cut short never
            // stands as a level that would then count as the player's own.
            if (!ReplaceFileSafely(copy.string(), bytes)) {
                report.error = "The file " + copy.string() + " cannot be written.";
                return report;
            }
            // Entries read as "folder/file", relative to the program folder.
            report.added.push_back(folderName + "/" + file.filename().string());
        }
    }
    return report;
}

} // namespace kelvory
