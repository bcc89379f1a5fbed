// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli export and import, run as the build made it: the shipped
// folder survives the trip byte for byte, and hostile packs are refused
// without a file written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <zip.h>

#include "board/LevelPack.h"
#include "support/Cli.h"
#include "support/TestLevel.h"

namespace kelvory::test {
namespace {

namespace fs = std::filesystem;

// Every file of a folder tree, by its path below the folder.
std::map<std::string, std::string> FilesBelow(const fs::path& folder)
{
    // Directories map to "/" and regular files to their bytes, so comparing two maps checks the
    // tree's shape and every file's content at once; the keys are relative, so folders in
    // different places compare equal when their contents match.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "/";
    return files;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps "\r\n" and single bytes such as 0xE9 unchanged, and an existing file is
    // truncated; the temporary stream closes at the end of the statement, so the file is complete
    // before the next line reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Exchange, TheShippedFolderComesBackByteForByteAndVerifies)
{
    TempFolder t;
    // The shipped folder is only ever read here; every write goes below the temporary folder.
    const fs::path shipped = fs::path(KELVORY_PROGRAM_DIR) / "RivuRavu01";
    const fs::path pack = t.Path() / "RivuRavu01.kelvory";
    const fs::path program = t.Path() / "program";
    fs::create_directories(program);

    CliResult run = RunCli("export " + Quoted(shipped) + " " + Quoted(pack), t);
    ASSERT_EQ(run.status, 0) << run.err;
    // The same folder gives the same pack.
    const std::string first = ReadBytes(pack);
    // The trailing slash spells the same folder differently, and the pack must still match the
    // first one byte for byte, so an export may depend neither on how the path is written nor on
    // anything that changes between runs.
    ASSERT_EQ(RunCli("export " + Quoted(shipped.string() + "/") + " " + Quoted(pack), t).status, 0);
    EXPECT_EQ(ReadBytes(pack), first);

    // The level folder's name comes from the pack, not from the command line; the output reports
    // the 60 levels written.
    run = RunCli("import " + Quoted(pack) + " " + Quoted(program), t);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "imported 60 level(s) into RivuRavu01\n");
    // Comparing whole trees means the import must write exactly the shipped files, none missing
    // and none extra.
    EXPECT_EQ(FilesBelow(program / "RivuRavu01"), FilesBelow(shipped));
    run = RunCli("verify " + Quoted(program / "RivuRavu01"), t);
    EXPECT_EQ(run.status, 0) << run.out;

    // A folder of that name is there: a new name, unless told to replace.
    WriteFile(program / "RivuRavu01" / "Kvry0001.sav", "the player's own");
    run = RunCli("import " + Quoted(pack) + " " + Quoted(program), t);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "imported 60 level(s) into RivuRavu01-2\n");
    EXPECT_EQ(FilesBelow(program / "RivuRavu01-2"), FilesBelow(shipped));
    // With --replace the existing RivuRavu01, save file included, is swapped for the pack's
    // contents, so the tree equals the shipped one again.
    run = RunCli("import " + Quoted(pack) + " " + Quoted(program) + " --replace", t);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "imported 60 level(s) into RivuRavu01\n");
    EXPECT_EQ(FilesBelow(program / "RivuRavu01"), FilesBelow(shipped));
    // No temporary or set-aside folder stays behind.
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(program))
        folders.push_back(entry.path().filename().string());
    // The order of directory_iterator is unspecified, hence the sort; exactly two entries means
    // neither import left a temporary or set-aside folder.
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{"RivuRavu01", "RivuRavu01-2"}));
}

TEST(Exchange, ExportTakesLevelsAndRecordingsOnlyAndRefusesABrokenFolder)
{
    TempFolder t;
    const fs::path folder = t.Path() / "Mine";
    // The title "Caf\xe9" is one 0xE9 byte, not UTF-8, which the manifest check below relies on.
    WriteTestLevel({.programFolder = t.Path(),
                    .levelFolder = "Mine",
                    .number = 3,
                    .rows = BottomRows({"@..................."}),
                    .title = "Caf\xe9"});
    // A recording, a saved game and a stray file beside the level: the export must take only the
    // first of these.
    WriteFile(folder / "Kvry0003.rec", "Caf\xe9\r\nee\r\n");
    WriteFile(folder / "Kvry0003.sav", "saved");
    WriteFile(folder / "notes.txt", "mine");
    const fs::path pack = t.Path() / "Mine.kelvory";
    ASSERT_EQ(RunCli("export " + Quoted(folder) + " " + Quoted(pack), t).status, 0);

    LevelPack read;
    std::string problem;
    // ReadLevelPackFile returns false and puts its reason into problem.
    ASSERT_TRUE(ReadLevelPackFile(pack.string(), read, problem)) << problem;
    EXPECT_EQ(read.folder, "Mine");
    // Two files, the level before the recording; the .sav and notes.txt are left out.
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[0].name, "Kvry0003.lev");
    EXPECT_EQ(read.files[1].name, "Kvry0003.rec");
    // The recording's bytes travel unchanged, CRLF and the 0xE9 byte included.
    EXPECT_EQ(read.files[1].bytes, "Caf\xe9\r\nee\r\n");
    // The manifest is for people: UTF-8 titles.
    EXPECT_NE(PackManifest(read).find("Kvry0003.lev: Caf\xc3\xa9\n"), std::string::npos) << PackManifest(read);

    // One level the reader refuses makes the whole export fail.
    WriteFile(folder / "Kvry0004.lev", "not a level");
    // The old pack is removed so the check below proves the failed export wrote none.
    fs::remove(pack);
    const CliResult run = RunCli("export " + Quoted(folder) + " " + Quoted(pack), t);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Kvry0004.lev, which is not readable"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pack));
}

TEST(Exchange, UsageErrorsExitWithTwo)
{
    TempFolder t;
    // Each string has too few or too many arguments or an unknown or misplaced option; usage
    // errors exit 2, unlike refused input, which exits 1.
    for (const char* arguments : {"export", "export a", "export a b c", "import a", "import a b --force",
                                  "import a b --replace c"})
        EXPECT_EQ(RunCli(arguments, t).status, 2) << arguments;
}

// A zip archive made member by member, hostile ones included.
struct Member {
    std::string name;
    std::string bytes;
    zip_uint32_t mode = 0100644; // 0120777: a link
};

std::string MakeZip(const std::vector<Member>& members)
{
    zip_error_t error;
    zip_error_init(&error);
    // A writable in-memory source with no initial data; ZIP_TRUNCATE starts an empty archive in
    // it.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_source_keep(target);
    for (const Member& member : members) {
        // With freep 0 libzip does not own member.bytes, which must stay valid until zip_close;
        // the caller's vector outlives that call.
        zip_source_t* data = zip_source_buffer(zip, member.bytes.data(), member.bytes.size(), 0);
        // ZIP_FL_ENC_RAW stores the name without encoding conversion, so names such as
        // "../Kvry0002.lev" or "C:\\Kvry0002.lev" go into the archive as written.
        const zip_int64_t index = zip_file_add(zip, member.name.c_str(), data, ZIP_FL_ENC_RAW);
        EXPECT_GE(index, 0) << member.name << ": " << zip_strerror(zip);
        zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, member.mode << 16);
    }
    // Closing writes the finished archive into target.
    EXPECT_EQ(zip_close(zip), 0);
    // The source is reopened and read from start to end to copy the whole archive into a string.
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

// The first line is what the import checks for; "folder: Theirs" names the folder an import
// creates, as the last import test shows with "Theirs-2".
const std::string Manifest = "Kelvory level pack\nfolder: Theirs\nwritten by: Kelvory 1.2.0\n";

std::string LevelBytes()
{
    TempFolder t;
    // The level is written to a temporary folder only to read its bytes back for use as archive
    // content.
    return ReadBytes(WriteTestLevel({.programFolder = t.Path(), .rows = BottomRows({"@..................."})}));
}

std::string LevelName(int number, const char* extension)
{
    // Adding 10000 and dropping the first digit pads to four digits: 7 gives "10007", then "0007",
    // so "Kvry0007.rec"; this holds for 0 to 9999.
    const std::string digits = std::to_string(10000 + number).substr(1);
    return "Kvry" + digits + extension;
}

struct HostilePack {
    const char* what;
    std::vector<Member> members; // the manifest and one good level are added unless noted
    const char* message;
    // When false, the manifest and Kvry0001.lev are put before the case's members.
    bool bare = false; // only the members given
};

TEST(Exchange, HostilePacksAreRefusedAndNothingIsWritten)
{
    const std::string level = LevelBytes();
    // Recordings 2 to 2001: good names, only too many of them.
    std::vector<Member> crowd;
    // These 2000 recordings plus the manifest and Kvry0001.lev make 2002 members, above the limit
    // of 1999.
    for (int i = 2; i <= 2001; ++i)
        crowd.push_back({LevelName(i, ".rec"), ""});
    // Each message is a substring the import's error output must contain; the over-limit member
    // has (1 << 20) + 1 = 1048577 bytes, one more than 1 MiB.
    const std::vector<HostilePack> cases = {
        {"a name with ..", {{"../Kvry0002.lev", level}}, "\"../Kvry0002.lev\", a name that leads out of the level folder"},
        {"a .. step inside", {{"sub/../../Kvry0002.lev", level}}, "a name that leads out"},
        {"an absolute name", {{"/tmp/Kvry0002.lev", level}}, "\"/tmp/Kvry0002.lev\", a name that leads out"},
        {"a drive", {{"C:\\Kvry0002.lev", level}}, "a name that leads out"},
        {"a link", {{"Kvry0002.rec", "/etc/passwd", 0120777}}, "\"Kvry0002.rec\", a link"},
        {"a member over the limit", {{"Kvry0002.rec", std::string((1 << 20) + 1, 'e')}},
         "Kvry0002.rec of 1048577 bytes; a file in a level pack may hold 1 MiB at most"},
        {"too many members", crowd, "holds 2002 members, more than the 1999 a level pack may hold"},
        {"a saved game", {{"Kvry0001.sav", level}}, "\"Kvry0001.sav\", which is not a level file, a recording, level texts or the manifest"},
        {"level texts of an odd language", {{"LevelTexts.../.txt", "x"}}, "\"LevelTexts.../.txt\", which is not a level file"},
        {"a program", {{"setup.sh", "rm -rf ~"}}, "\"setup.sh\", which is not a level file"},
        {"a subfolder", {{"sub/Kvry0002.lev", level}}, "\"sub/Kvry0002.lev\", which is not a level file"},
        {"a level name in lower case", {{"kvry0002.lev", level}}, "which is not a level file"},
        {"a level that fails the reader's checks", {{"Kvry0002.lev", "QMXLV:garbage\r\n"}},
         "holds Kvry0002.lev, which is not readable by this version of the game level loader"},
        {"a level with a short code line", {{"Kvry0002.lev", level.substr(0, level.find("\r\nne\r\n") - 10) + "\r\nne\r\n"}},
         "holds Kvry0002.lev, which is damaged"},
        {"no manifest", {{"Kvry0001.lev", level}}, "is not a level pack: it has no manifest.txt", true},
        {"no level", {{"manifest.txt", Manifest}, {"Kvry0001.rec", "x\r\nee\r\n"}}, "holds no level file", true},
        {"a manifest naming a folder outside",
         {{"manifest.txt", "Kelvory level pack\nfolder: ../../evil\n"}, {"Kvry0001.lev", level}},
         "names the folder \"../../evil\", which is not a plain folder name", true},
        {"a manifest naming a hidden folder", {{"manifest.txt", "Kelvory level pack\nfolder: .hidden\n"}, {"Kvry0001.lev", level}},
         "which is not a plain folder name", true},
        {"a foreign manifest", {{"manifest.txt", "something else\n"}, {"Kvry0001.lev", level}},
         "its manifest.txt does not start with \"Kelvory level pack\"", true},
    };
    for (const HostilePack& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        TempFolder t;
        std::vector<Member> members = hostile.members;
        if (!hostile.bare) {
            // Inserting at the front twice puts the manifest first, then Kvry0001.lev, then the
            // case's own members.
            members.insert(members.begin(), {"Kvry0001.lev", level});
            members.insert(members.begin(), {"manifest.txt", Manifest});
        }
        const fs::path pack = t.Path() / "hostile.kelvory";
        WriteFile(pack, MakeZip(members));
        const fs::path work = t.Path() / "work";
        fs::create_directories(work / "program");
        const CliResult run = RunCli("import " + Quoted(pack) + " " + Quoted(work / "program"), t);
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.err.find(hostile.message), std::string::npos) << run.err;
        // Only the empty "program" folder may remain: nothing was written inside it or beside it,
        // not even a temporary folder.
        EXPECT_EQ(FilesBelow(work), (std::map<std::string, std::string>{{"program", "/"}}));
    }
}

TEST(Exchange, AnImportThatCannotFinishLeavesNothingBehind)
{
    TempFolder t;
    const fs::path pack = t.Path() / "theirs.kelvory";
    WriteFile(pack, MakeZip({{"manifest.txt", Manifest}, {"Kvry0001.lev", LevelBytes()}}));
    const fs::path program = t.Path() / "program";
    fs::create_directories(program);
    // A file stands where the folder would be replaced.
    WriteFile(program / "Theirs", "mine");
    const CliResult run = RunCli("import " + Quoted(pack) + " " + Quoted(program) + " --replace", t);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is there and is not a folder"), std::string::npos) << run.err;
    // The file keeps its contents and no folder appears beside it.
    EXPECT_EQ(FilesBelow(program), (std::map<std::string, std::string>{{"Theirs", "mine"}}));
    // Without --replace the folder gets a free name beside the file.
    ASSERT_EQ(RunCli("import " + Quoted(pack) + " " + Quoted(program), t).status, 0);
    // Without --replace the taken name, even by a file, leads to "Theirs-2".
    EXPECT_TRUE(fs::is_regular_file(program / "Theirs-2" / "Kvry0001.lev"));
}

TEST(Exchange, DamagedArchivesAreRefused)
{
    TempFolder source;
    const std::string level = LevelBytes();
    const std::string good = MakeZip({{"manifest.txt", Manifest}, {"Kvry0001.lev", level}});
    std::string flipped = good;
    // Inside the stored level's bytes: the archive's checksum no longer holds.
    flipped[good.find("Kvry0001.lev") + 20] ^= 0x55;
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"not a zip archive", "PK but nothing more", "is not a level pack: a damaged archive or no zip archive"},
        {"an empty file", "", "is not a level pack"},
        {"cut short", good.substr(0, good.size() / 2), "is not a level pack"},
        {"a flipped byte", flipped, "Kvry0001.lev, which cannot be unpacked"},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        TempFolder t;
        const fs::path pack = t.Path() / "damaged.kelvory";
        WriteFile(pack, damaged.bytes);
        fs::create_directories(t.Path() / "work" / "program");
        const CliResult run = RunCli("import " + Quoted(pack) + " " + Quoted(t.Path() / "work" / "program"), t);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(damaged.message), std::string::npos) << run.err;
        // Every damaged archive is refused before anything is created below the program folder.
        EXPECT_TRUE(fs::is_empty(t.Path() / "work" / "program"));
    }
}

} // namespace
} // namespace kelvory::test
