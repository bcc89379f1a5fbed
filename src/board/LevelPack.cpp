// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/LevelPack.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>
#include <system_error>

#include <zip.h>

#include "board/LevelFileFormat.h"
#include "board/LevelFolders.h"
#include "board/LevelTexts.h"
#include "shell/Helpers.h"
#include "shell/SafeFile.h"
#include "shell/SmallText.h"
#include "shell/TextEncoding.h"

namespace kelvory {

namespace fs = std::filesystem;

namespace {

// IsPackFolderName refuses longer names.
constexpr std::size_t MaxPackFolderName = 64;

bool IsRecordingFileName(const std::string& name)
{
    const std::string prefix = LevelFilePrefix();
    return name.size() == prefix.size() + 8 && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(prefix.size() + 4, 4, ".rec") == 0 &&
           ParseDigits(std::string_view(name).substr(prefix.size(), 4)).has_value();
}

// "LevelTexts.de.txt": the folder's level texts in another language travel
// with its levels. A language is a short name of letters and "_" ("pt_BR").
bool IsLevelTextsFileName(const std::string& name)
{
    const std::string prefix = "LevelTexts.", suffix = ".txt";
    // The "<=" refuses "LevelTexts..txt", whose language would be empty.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string language = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return language.size() <= 8 && std::all_of(language.begin(), language.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
           }) && name == LevelTextsFileName(language);
}

bool IsPackFileName(const std::string& name)
{
    return IsLevelFileName(name) || IsRecordingFileName(name) || IsLevelTextsFileName(name);
}

// A member's name as a message may show it: control characters and bytes
// past ASCII (a hostile name may hold anything) become "?".
std::string Shown(const std::string& name)
{
    std::string shown = "\"";
    // At most 200 characters are shown, in quotes, so a long name cannot swamp the message.
    for (const char c : name.substr(0, 200))
        shown += (c >= 32 && c < 127) ? c : '?';
    return shown + "\"";
}

// An absolute name, a drive, or a ".." step: unpacked as it says, it would
// land outside the folder.
bool LeadsOut(const std::string& name)
{
    // A leading "\" and a drive such as "C:" are refused as well as "/", whatever system runs the
    // import.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return true;
    std::size_t start = 0;
    // Names are split on both "/" and "\"; only a step that is exactly ".." counts, so "x/../y" is
    // refused and "a..b" is not. A trailing separator gives one last, empty step.
    while (start <= name.size()) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string step = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (step == "..")
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

std::string Mebibytes(std::uintmax_t bytes)
{
    // The shift rounds down: 1.5 MiB shows as "1 MiB".
    return std::to_string(bytes >> 20) + " MiB";
}

// The archive and the source under it, closed and freed together.
struct ReadArchive {
    zip_t* zip = nullptr;
    ~ReadArchive()
    {
        if (zip)
            zip_discard(zip);
    }
};

// Closes the member on every return of ReadMember.
struct OpenMember {
    zip_file_t* file = nullptr;
    ~OpenMember()
    {
        if (file)
            zip_fclose(file);
    }
};

bool ParseManifest(const std::string& text, LevelPack& pack, std::string& problem)
{
    // The magic is only checked on the first line. Later "folder: " lines replace earlier ones, so
    // the last one counts, and unknown lines are ignored.
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty() || lines[0] != PackManifestMagic) {
        problem = std::string("is not a level pack: its ") + PackManifestName + " does not start with \"" +
                  PackManifestMagic + "\"";
        return false;
    }
    bool named = false;
    for (const std::string& line : lines) {
        if (line.rfind("folder: ", 0) == 0) {
            pack.folder = line.substr(8);
            named = true;
        } else if (line.rfind("written by: ", 0) == 0) {
            pack.writtenBy = line.substr(12);
        }
    }
    if (!named) {
        problem = std::string("has a ") + PackManifestName + " that names no folder";
        return false;
    }
    // The name becomes a folder under the program folder, so it gets the same check a collected
    // folder gets.
    if (!IsPackFolderName(pack.folder)) {
        problem = "names the folder " + Shown(pack.folder) + ", which is not a plain folder name";
        return false;
    }
    return true;
}

// Reads one member whose header gave its size; the read stops one byte past
// that size, so a header that lies cannot make it hold more.
bool ReadMember(zip_t* zip, zip_uint64_t index, std::uintmax_t size, const std::string& name, std::string& bytes,
                std::string& problem)
{
    OpenMember member{zip_fopen_index(zip, index, 0)};
    if (!member.file) {
        problem = "holds " + name + ", which cannot be unpacked: " + zip_strerror(zip);
        return false;
    }
    // One byte more than the header says: a member that unpacks to 11 bytes under a header of 10
    // fills the buffer, got becomes 11, and the size test below refuses it.
    bytes.assign(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(member.file, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            problem = "holds " + name + ", which cannot be unpacked: " + zip_file_strerror(member.file);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // A short member fails here as well, for example 8 bytes under a header of 10.
    if (got != size) {
        problem = "holds " + name + ", which is damaged: it unpacks to another size than its header says";
        return false;
    }
    bytes.resize(got);
    return true;
}

} // namespace

int LevelPack::LevelCount() const
{
    // Only level files count; recordings, level texts and the manifest do not.
    return static_cast<int>(
        std::count_if(files.begin(), files.end(), [](const PackFile& file) { return IsLevelFileName(file.name); }));
}

bool IsPackFolderName(const std::string& name)
{
    // On top of IsPlainFolderName: at most 64 characters and no leading "." or blank. The
    // temporary folders ImportLevelPack makes begin with ".", so no pack folder can take their
    // form.
    if (!IsPlainFolderName(name) || name.size() > MaxPackFolderName || name[0] == '.' || name[0] == ' ')
        return false;
    // Control characters and DEL are refused; bytes past ASCII pass with a signed char as well as
    // with an unsigned one.
    return std::none_of(name.begin(), name.end(), [](char c) { return c >= 0 && c < 32; }) &&
           name.find('\x7f') == std::string::npos;
}

bool ReadLevelPack(const std::string& bytes, LevelPack& pack, std::string& problem)
{
    // The pack is emptied first, so a refusal never leaves members of an earlier pack behind.
    pack = LevelPack();
    zip_error_t error;
    zip_error_init(&error);
    // libzip neither copies nor frees bytes here, so the string must outlive the archive, and it
    // does, since both end with this call.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    ReadArchive archive;
    if (source)
        archive.zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive.zip) {
        problem = std::string("is not a level pack: a damaged archive or no zip archive at all (") +
                  zip_error_strerror(&error) + ")";
        zip_error_fini(&error);
        // When the open failed, the source still belongs to this function and is freed here.
        if (source)
            zip_source_free(source);
        return false;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    // A negative count is libzip's error value and is refused with the same message.
    if (count < 0 || static_cast<std::uint64_t>(count) > MaxPackMembers) {
        problem = "holds " + std::to_string(count) + " members, more than the " + std::to_string(MaxPackMembers) +
                  " a level pack may hold";
        return false;
    }
    std::set<std::string> seen;
    std::uintmax_t total = 0;
    bool hasManifest = false;
    // Each member goes through all checks before the next one is looked at, and the first problem
    // refuses the whole pack.
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        // The name's raw bytes as stored, without conversion, so the checks see exactly what the
        // archive holds.
        const char* rawName = zip_get_name(archive.zip, index, ZIP_FL_ENC_RAW);
        if (!rawName) {
            problem = std::string("is damaged: a member has no name (") + zip_strerror(archive.zip) + ")";
            return false;
        }
        const std::string name = rawName;
        if (LeadsOut(name)) {
            problem = "holds " + Shown(name) + ", a name that leads out of the level folder";
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.zip, index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000) {
            problem = "holds " + Shown(name) + ", a link";
            return false;
        }
        const bool manifest = name == PackManifestName;
        if (!manifest && !IsPackFileName(name)) {
            problem = "holds " + Shown(name) + ", which is not a level file, a recording, level texts or the manifest";
            return false;
        }
        if (!seen.insert(name).second) {
            // The name is printed unquoted: it has passed IsPackFileName or is the manifest, so it
            // holds only ASCII.
            problem = "holds " + name + " twice";
            return false;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Sizes come from the header and are checked against both limits before anything is
        // unpacked, so no memory is taken for an oversized member.
        if (zip_stat_index(archive.zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            problem = "is damaged: the size of " + name + " cannot be read";
            return false;
        }
        if (stat.size > MaxPackMemberBytes) {
            problem = "holds " + name + " of " + std::to_string(stat.size) + " bytes; a file in a level pack may hold " +
                      Mebibytes(MaxPackMemberBytes) + " at most";
            return false;
        }
        // Since ReadMember refuses any member whose real size differs from its header, this sum
        // bounds the memory all members take.
        total += stat.size;
        if (total > MaxPackBytes) {
            problem = "unpacks to more than " + Mebibytes(MaxPackBytes) + ", more than a level pack may hold";
            return false;
        }
        std::string content;
        if (!ReadMember(archive.zip, index, stat.size, name, content, problem))
            return false;
        if (manifest) {
            if (!ParseManifest(content, pack, problem))
                return false;
            hasManifest = true;
            continue;
        }
        // Level files are parsed in full, so a pack holding one damaged level is refused whole;
        // recordings and level texts are only checked for their size.
        if (IsLevelFileName(name)) {
            LevelFileContent level;
            std::string why;
            if (ExamineLevelFile(content, level, why) != LevelFileFault::None) {
                problem = "holds " + name + ", which " + why;
                return false;
            }
        }
        pack.files.push_back({name, std::move(content)});
    }
    if (!hasManifest) {
        problem = std::string("is not a level pack: it has no ") + PackManifestName;
        return false;
    }
    if (pack.LevelCount() == 0) {
        problem = "holds no level file";
        return false;
    }
    // Members are kept in name order, not in archive order.
    std::sort(pack.files.begin(), pack.files.end(),
              [](const PackFile& a, const PackFile& b) { return a.name < b.name; });
    return true;
}

std::string PackManifest(const LevelPack& pack)
{
    // The folder and "written by" lines are what ParseManifest reads back; the title lines are for
    // people reading the manifest.
    std::string text = std::string(PackManifestMagic) + "\n";
    text += "folder: " + pack.folder + "\n";
    text += "written by: " + pack.writtenBy + "\n";
    for (const PackFile& file : pack.files) {
        if (!IsLevelFileName(file.name))
            continue;
        LevelFileContent level;
        std::string why;
        const bool read = ExamineLevelFile(file.bytes, level, why) == LevelFileFault::None;
        // Titles are converted from Windows-1252 to UTF-8; an unreadable level still gets its
        // line.
        text += file.name + ": " + (read ? Cp1252ToUtf8(level.title) : "(unreadable)") + "\n";
    }
    return text;
}

bool WriteLevelPack(const LevelPack& pack, std::string& bytes, std::string& problem)
{
    const auto fail = [&](const std::string& what) {
        problem = "cannot be made: " + what;
        return false;
    };
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source that the archive is written into.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        zip_error_fini(&error);
        return fail("no memory for the archive");
    }
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(target);
        return fail(why);
    }
    zip_error_fini(&error);
    // Without the extra reference, zip_close would free target together with the archive.
    zip_source_keep(target); // it holds the archive after zip_close

    // Midnight of 1 January 1980 in the local time zone: the zip format keeps
    // local dates, and this one reads the same in every zone, so the same
    // files always give the same pack.
    std::tm epoch{};
    epoch.tm_year = 80;
    epoch.tm_mday = 1;
    epoch.tm_isdst = -1;
    // tm_year counts from 1900 and tm_mon is zero-based, so 80 with day 1 is 1 January 1980;
    // tm_isdst -1 lets mktime decide about summer time.
    const std::time_t stamp = std::mktime(&epoch);

    const std::string manifest = PackManifest(pack);
    // The manifest goes first so it is the archive's first member. Its bytes and those of the pack
    // are only read at zip_close, so both must stay alive until then, which they do.
    std::vector<const PackFile*> members;
    const PackFile manifestFile{PackManifestName, manifest};
    members.push_back(&manifestFile);
    for (const PackFile& file : pack.files)
        members.push_back(&file);
    for (const PackFile* member : members) {
        zip_source_t* data = zip_source_buffer(zip, member->bytes.data(), member->bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, member->name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that was not added still belongs to this function and is freed here.
            if (data)
                zip_source_free(data);
            const std::string why = zip_strerror(zip);
            zip_discard(zip);
            zip_source_free(target);
            return fail(why);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        // Each member is deflated at level 9 and gets the fixed date and the mode of a plain file,
        // 0100644 (rw-r--r--).
        zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, at, stamp, 0);
        zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX, 0100644u << 16);
    }
    // zip_close writes every member into target; on failure the archive is discarded and target
    // freed.
    if (zip_close(zip) != 0) {
        const std::string why = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(target);
        return fail(why);
    }

    bool ok = zip_source_open(target) == 0;
    if (ok) {
        // The size comes from seeking to the end: a tell of 1234 gives a 1234-byte string, and the
        // read must return all 1234 bytes.
        ok = zip_source_seek(target, 0, SEEK_END) == 0;
        const zip_int64_t size = ok ? zip_source_tell(target) : -1;
        ok = size >= 0 && zip_source_seek(target, 0, SEEK_SET) == 0;
        if (ok) {
            bytes.assign(static_cast<std::size_t>(size), '\0');
            ok = zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size)) == size;
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    // Returns true on success; otherwise fail sets the problem and gives false.
    return ok || fail("the archive could not be read back from memory");
}

bool CollectLevelFolder(const std::string& folderPath, LevelPack& pack, std::string& problem)
{
    pack = LevelPack();
    // "Levels/" stays "Levels/" with an empty last part, so its parent, "Levels", names the
    // folder.
    fs::path folder = fs::path(folderPath).lexically_normal();
    if (folder.filename().empty())
        folder = folder.parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        problem = "is not a folder";
        return false;
    }
    // "." or a relative name: the folder's own name is that of its absolute path.
    pack.folder = fs::absolute(folder, error).lexically_normal().filename().string();
    if (!IsPackFolderName(pack.folder)) {
        problem = "has the name " + Shown(pack.folder) + ", which a level pack cannot carry";
        return false;
    }
    pack.writtenBy = std::string("Kelvory ") + KELVORY_VERSION;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Other names are skipped silently, unlike in ReadLevelPack. A subfolder that bears a pack
        // name is refused by ReadRegularFile as not a regular file.
        if (!IsPackFileName(name))
            continue;
        std::string bytes;
        const FileRead read = ReadRegularFile(it->path().string(), bytes, MaxPackMemberBytes);
        if (read != FileRead::Ok) {
            problem = "holds " + name + ", which cannot be read" +
                      (read == FileRead::TooLarge ? " into a pack: it is larger than " + Mebibytes(MaxPackMemberBytes)
                                                  : std::string());
            return false;
        }
        if (IsLevelFileName(name)) {
            LevelFileContent level;
            std::string why;
            if (ExamineLevelFile(bytes, level, why) != LevelFileFault::None) {
                problem = "holds " + name + ", which " + why;
                return false;
            }
        }
        pack.files.push_back({name, std::move(bytes)});
    }
    // A listing error stops the loop, and the folder is refused even if files were read before it.
    if (error) {
        problem = "cannot be listed: " + error.message();
        return false;
    }
    if (pack.LevelCount() == 0) {
        problem = "holds no level file";
        return false;
    }
    // One member more is added for the manifest that WriteLevelPack writes.
    if (pack.files.size() + 1 > MaxPackMembers) {
        problem = "holds more files than the " + std::to_string(MaxPackMembers) + " members a level pack may hold";
        return false;
    }
    std::sort(pack.files.begin(), pack.files.end(),
              [](const PackFile& a, const PackFile& b) { return a.name < b.name; });
    return true;
}

bool ExportLevelFolder(const std::string& folderPath, const std::string& packPath, std::string& problem)
{
    LevelPack pack;
    if (!CollectLevelFolder(folderPath, pack, problem)) {
        // The path goes in front, so the problem reads as a sentence: "Levels holds no level
        // file".
        problem = folderPath + " " + problem;
        return false;
    }
    std::string bytes;
    if (!WriteLevelPack(pack, bytes, problem)) {
        problem = packPath + " " + problem;
        return false;
    }
    const FileWrite written = ReplaceFileSafely(packPath, bytes);
    if (!FileInPlace(written)) {
        problem = packPath + ": cannot be written";
        return false;
    }
    return true;
}

bool ReadLevelPackFile(const std::string& packPath, LevelPack& pack, std::string& problem)
{
    std::string bytes;
    // The packed file may not be larger than the limit on what a pack unpacks to.
    switch (ReadRegularFile(packPath, bytes, MaxPackBytes)) {
    case FileRead::Ok:
        break;
    case FileRead::TooLarge:
        problem = "is larger than " + Mebibytes(MaxPackBytes) + ", more than a level pack may be";
        return false;
    case FileRead::NotAFile:
        problem = "cannot be read: not a regular file";
        return false;
    case FileRead::Unreadable:
        problem = "cannot be read";
        return false;
    }
    return ReadLevelPack(bytes, pack, problem);
}

namespace {

// A folder of a name no one else uses, made beside the place it is for.
bool MakeUniqueFolder(const fs::path& parent, const std::string& stem, fs::path& made)
{
    std::random_device device;
    std::mt19937 random(device());
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 8; ++i)
            suffix += Digits[random() % 36];
        made = parent / (stem + suffix);
        std::error_code error;
        if (fs::create_directory(made, error))
            return true;
        // Any other error, such as a folder that cannot be written, ends the attempts at once.
        if (error)
            return false;
    }
    return false;
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    // symlink_status makes a dangling link count as an existing name.
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

PackImport ImportLevelPack(const LevelPack& pack, const std::string& programFolder, bool replace)
{
    PackImport result;
    const fs::path root(programFolder);
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        result.problem = programFolder + " is not a folder";
        return result;
    }
    if (!IsPackFolderName(pack.folder)) {
        result.problem = "the folder name " + Shown(pack.folder) + " is not a plain folder name";
        return result;
    }
    result.folder = pack.folder;
    if (!replace) {
        // Free names are tried in turn: with "Easy" and "Easy-2" present, the pack lands in
        // "Easy-3".
        for (int n = 2; Exists(root / result.folder); ++n) {
            if (n > 9999) {
                result.problem = "every name from " + pack.folder + "-2 to " + pack.folder + "-9999 is taken";
                return result;
            }
            result.folder = pack.folder + "-" + std::to_string(n);
        }
    }
    const fs::path place = root / result.folder;
    // symlink_status also refuses a link to a folder, as a link is not a directory itself.
    if (replace && Exists(place) && !fs::is_directory(fs::symlink_status(place, error))) {
        result.problem = place.string() + " is there and is not a folder";
        return result;
    }

    fs::path temporary;
    // The temporary folder lies beside the place, in the same parent, so the rename below stays
    // within one file system.
    if (!MakeUniqueFolder(root, "." + result.folder + ".import-", temporary)) {
        result.problem = "no folder can be made in " + programFolder;
        return result;
    }
    const auto giveUp = [&](const std::string& why) {
        // The temporary folder and everything written into it are removed.
        fs::remove_all(temporary, error);
        result.problem = why;
        return result;
    };
    for (const PackFile& file : pack.files) {
        // Folder flushes are left to the caller: FlushFolder below flushes the new folder once,
        // after all files are written.
        if (!FileInPlace(ReplaceFileSafely((temporary / file.name).string(), file.bytes, FolderFlush::Caller)))
            return giveUp(file.name + " cannot be written in " + programFolder);
    }
    if (!FlushFolder(temporary.string()))
        return giveUp("the new folder cannot be flushed to the disk");

    fs::path old;
    if (replace && Exists(place)) {
        // The old folder steps aside first: a directory is not renamed over a
        // folder that holds files.
        if (!MakeUniqueFolder(root, "." + result.folder + ".replaced-", old))
            return giveUp("no folder can be made in " + programFolder);
        // The empty folder MakeUniqueFolder made is removed so that the old folder can be renamed
        // to its name.
        fs::remove(old, error);
        fs::rename(place, old, error);
        if (error)
            return giveUp(place.string() + " cannot be replaced: " + error.message());
    }
    fs::rename(temporary, place, error);
    if (error) {
        const std::string why = error.message();
        if (!old.empty())
            fs::rename(old, place, error);
        return giveUp(place.string() + " cannot be made: " + why);
    }
    if (!old.empty())
        fs::remove_all(old, error);
    // The program folder is flushed so that the renames reach the disk; a failure here does not
    // undo the import.
    FlushFolder(root.string());
    return result;
}

} // namespace kelvory
