// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The safe write: how it ends, under attack and under concurrency; and the
// readers on files that are not regular files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include "shell/SafeFile.h"
#include "game/RecordingFile.h"
#include "support/Cli.h"
#include "support/Flushes.h"
#include "support/Pipes.h"
#include "support/TempFolder.h"

namespace kelvory {
namespace {

using test::ReadBytes;
using test::TempFolder;
namespace fs = std::filesystem;

// Writes in binary mode so no bytes are translated. The unnamed stream is closed at the end of the
// statement, so the bytes are on disk before the next line runs.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sorts the names, dot-names included, so a test can compare a whole folder listing with one
// expected vector whatever order the directory gives.
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the permission bits together with the setuid, setgid and sticky bits. stat's result is not
// checked, so a path that cannot be read gives 0 from the zeroed struct.
mode_t Mode(const fs::path& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Each way a write can end, with what stands at the name before and the
// flush that fails, if any. Whatever the outcome, no temporary file stays.
TEST(ReplaceFileSafely, SaysHowTheWriteEnded)
{
    using Fault = std::function<int(bool folder, const fs::path& target)>;
    // The watch calls a Fault for each flush, saying whether the folder is being flushed. The
    // value it returns is taken as the flush's error number, with 0 meaning success.
    const Fault none = [](bool, const fs::path&) { return 0; };
    const struct {
        const char* what;
        const char* name; // of the target, in the test's folder
        std::function<void(const fs::path& target)> plant;
        Fault fault;
        FileWrite outcome;
        const char* holds; // the target's bytes afterwards; null: not a file
    } cases[] = {
        {"a new file", "Kvry0001.lev", [](const fs::path&) {}, none, FileWrite::Ok, "new"},
        {"a file replaced", "Kvry0001.lev", [](const fs::path& t) { WriteBytes(t, "old"); }, none, FileWrite::Ok,
         "new"},
        {"a folder in the way", "Kvry0001.lev", [](const fs::path& t) { fs::create_directories(t / "inside"); },
         none, FileWrite::NotAFile, nullptr},
        {"a pipe in the way", "Kvry0001.lev", [](const fs::path& t) { mkfifo(t.c_str(), 0600); }, none,
         FileWrite::NotAFile, nullptr},
        {"a name that names no file", "", [](const fs::path&) {}, none, FileWrite::NotAFile, nullptr},
        {"no such folder", "missing/Kvry0001.lev", [](const fs::path&) {}, none, FileWrite::NoTemporary,
         nullptr},
        {"the file's flush fails", "Kvry0001.lev", [](const fs::path& t) { WriteBytes(t, "old"); },
         [](bool folder, const fs::path&) { return folder ? 0 : EIO; }, FileWrite::NotWritten, "old"},
        // A folder that appears at the name between the checks and the
        // rename: nothing can be renamed over it.
        {"the rename fails", "Kvry0001.lev", [](const fs::path&) {},
         [](bool folder, const fs::path& t) {
             // The file is flushed before the rename, so a folder made at the target here makes
             // the rename fail and leaves no file at the name.
             if (!folder)
                 fs::create_directories(t / "inside");
             return 0;
         },
         FileWrite::NotRenamed, nullptr},
        // The new file is in place: only its name may not survive a power cut.
        {"the folder's flush fails", "Kvry0001.lev", [](const fs::path& t) { WriteBytes(t, "old"); },
         [](bool folder, const fs::path&) { return folder ? EIO : 0; }, FileWrite::FolderNotFlushed, "new"},
        {"a file system that cannot flush folders", "Kvry0001.lev", [](const fs::path& t) { WriteBytes(t, "old"); },
         [](bool folder, const fs::path&) { return folder ? EINVAL : 0; }, FileWrite::Ok, "new"},
    };
    // Each case runs in a fresh folder. Note that EINVAL from the folder flush still ends as Ok,
    // while EIO ends as FolderNotFlushed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path target = folder.Path() / c.name;
        c.plant(target);
        FileWrite result;
        {
            // The watch lives only around this one call, so its fault hook affects this write
            // alone and is gone before the checks run.
            test::FlushWatch watch;
            watch.fault = [&](bool isFolder) { return c.fault(isFolder, target); };
            result = ReplaceFileSafely(target.string(), "new");
        }
        EXPECT_EQ(result, c.outcome);
        // FileInPlace must be true exactly when the new bytes stand at the name. In these cases
        // that means Ok and FolderNotFlushed, which are the cases that hold "new".
        EXPECT_EQ(FileInPlace(result), c.holds && std::string(c.holds) == "new");
        if (c.holds)
            EXPECT_EQ(ReadBytes(target), c.holds);
        else
            EXPECT_FALSE(fs::is_regular_file(target)) << "something was written in place of what was there";
        // The temporary files have names that begin with a dot, as the stale-file test below
        // shows, so any entry starting with '.' is a leftover.
        for (const std::string& entry : Entries(folder.Path()))
            EXPECT_NE(entry[0], '.') << "a temporary file is left: " << entry;
    }
}

// What the game says of each outcome: the truth when the file is in place.
TEST(FileWriteMessage, SaysWhetherTheFileIsSaved)
{
    // Ok gives an empty text, meaning there is nothing to tell the player.
    EXPECT_EQ(FileWriteMessage("Kvry0001.sav", FileWrite::Ok), "");
    EXPECT_EQ(FileWriteMessage("Kvry0001.sav", FileWrite::FolderNotFlushed),
              "The file Kvry0001.sav was saved, but its folder could not be flushed to the disk: a power cut "
              "may still lose it.");
    // Every other failure gives the same text, whatever its reason.
    for (const FileWrite failed : {FileWrite::NotAFile, FileWrite::NotPermitted, FileWrite::NoTemporary,
                                   FileWrite::NotWritten, FileWrite::NotRenamed})
        EXPECT_EQ(FileWriteMessage("Kvry0001.sav", failed), "The file Kvry0001.sav could not be written.");
}

// Links to the victim are placed at names that a writer might choose for its temporary file. The
// victim must keep its bytes, and the target must end up as a regular file rather than a link.
TEST(ReplaceFileSafely, NeverWritesThroughALinkPlantedBesideTheTarget)
{
    TempFolder folder;
    const fs::path levels = folder.Path() / "Levels";
    fs::create_directories(levels);
    const fs::path victim = folder.Path() / "victim";
    WriteBytes(victim, "precious");
    WriteBytes(levels / "Kvry0001.sav", "old");
    // Names a writer beside the target might pick for its temporary file.
    for (const char* name : {"Kvry0001.sav.tmp", ".Kvry0001.sav.tmp", "Kvry0001.sav~", "Kvry0001.tmp"})
        fs::create_symlink(victim, levels / name);

    ASSERT_EQ(ReplaceFileSafely((levels / "Kvry0001.sav").string(), "new"), FileWrite::Ok);
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_EQ(ReadBytes(levels / "Kvry0001.sav"), "new");
    EXPECT_FALSE(fs::is_symlink(levels / "Kvry0001.sav"));
    // The four links plus the target make five entries.
    EXPECT_EQ(Entries(levels).size(), 5u) << "the links stay, nothing else is left";
}

// Saves cut short leave their temporary files; the next save of the same
// name removes the stale ones of its own pattern, and nothing else.
TEST(ReplaceFileSafely, RemovesTheStaleTemporaryFilesOfItsOwnName)
{
    // The pattern that is removed is a dot, the target's name, a dot, then ten lower-case letters
    // or digits. Only old regular files that match it are removed. A recent file, an upper-case
    // suffix, a short suffix, a name without the dot, another target's file, a folder and a link
    // all stay.
    TempFolder folder;
    const fs::path levels = folder.Path() / "Levels";
    fs::create_directories(levels);
    // Five minutes back counts as stale here. Files written now count as possibly in use.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    const auto make = [&](const char* name, bool stale) {
        WriteBytes(levels / name, "cut short");
        if (stale)
            fs::last_write_time(levels / name, old);
    };
    make(".Kvry0001.sav.k3x9q0z7ab", true);  // removed
    make(".Kvry0001.sav.000000000a", true);  // removed
    make(".Kvry0001.sav.q1w2e3r4t5", false); // a save still running may own it
    make(".Kvry0002.sav.k3x9q0z7ab", true);  // another file's
    make(".Kvry0001.sav.short", true);       // not the pattern
    make(".Kvry0001.sav.K3X9Q0Z7AB", true);  // not the pattern
    make("Kvry0001.sav.k3x9q0z7ab", true);   // not hidden
    // A folder that matches the pattern stays even when it is old.
    fs::create_directory(levels / ".Kvry0001.sav.f0ld3rf0ld");
    fs::last_write_time(levels / ".Kvry0001.sav.f0ld3rf0ld", old);
    // The link points at a name that does not exist in this test. It matches the pattern but must
    // be neither followed nor removed.
    fs::create_symlink(folder.Path() / "victim", levels / ".Kvry0001.sav.l1nkl1nkl1");

    ASSERT_EQ(ReplaceFileSafely((levels / "Kvry0001.sav").string(), "saved"), FileWrite::Ok);
    // This is in the byte order that Entries sorts by: dot-names first and upper case before lower
    // case.
    const std::vector<std::string> kept = {".Kvry0001.sav.K3X9Q0Z7AB", ".Kvry0001.sav.f0ld3rf0ld",
                                           ".Kvry0001.sav.l1nkl1nkl1", ".Kvry0001.sav.q1w2e3r4t5",
                                           ".Kvry0001.sav.short",      ".Kvry0002.sav.k3x9q0z7ab",
                                           "Kvry0001.sav",             "Kvry0001.sav.k3x9q0z7ab"};
    EXPECT_EQ(Entries(levels), kept);
}

// Four threads each save 20 times, and each thread writes 256 KiB of one letter. Every save must
// report Ok, the file must end up holding one thread's bytes whole, and no temporary file may
// remain.
TEST(ReplaceFileSafely, SavesOfTheSameFileAtOnceEachSucceedWhole)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "Kvry0001.sav";
    WriteBytes(file, "old");
    constexpr int Writers = 4;
    constexpr int Rounds = 20;
    // Large enough that two writes overlap in time.
    std::vector<std::string> contents;
    for (int w = 0; w < Writers; ++w)
        contents.push_back(std::string(256 * 1024, static_cast<char>('A' + w)));

    // Each thread adds only to its own slot, and the counts are read only after every join, so no
    // lock is needed.
    std::vector<int> failures(Writers, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([&, w] {
            for (int round = 0; round < Rounds; ++round)
                failures[static_cast<std::size_t>(w)] +=
                    ReplaceFileSafely(file.string(), contents[static_cast<std::size_t>(w)]) == FileWrite::Ok ? 0 : 1;
        });
    for (std::thread& writer : writers)
        writer.join();

    EXPECT_EQ(failures, std::vector<int>(Writers, 0)) << "every save reported failure wrongly";
    const std::string result = ReadBytes(file);
    // A file that mixes letters, or has any other size, matches no writer's contents.
    EXPECT_NE(std::find(contents.begin(), contents.end(), result), contents.end())
        << "the file holds no one save whole (" << result.size() << " bytes)";
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Kvry0001.sav"});
}

// The write must keep the old file's permission bits. When the old file has no write bit at all
// (0444 or 0400), it is refused with NotPermitted and the old bytes stay. Either way, only the
// target is left in the folder.
TEST(ReplaceFileSafely, KeepsTheModeAndRefusesAFileNoOneMayWrite)
{
    struct Case {
        mode_t before;
        FileWrite outcome;
    };
    const Case cases[] = {{0640, FileWrite::Ok},
                          {0600, FileWrite::Ok},
                          {0664, FileWrite::Ok},
                          {0444, FileWrite::NotPermitted},
                          {0400, FileWrite::NotPermitted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TempFolder folder;
        const fs::path file = folder.Path() / "Kvry0001.lev";
        WriteBytes(file, "old");
        ASSERT_EQ(chmod(file.c_str(), c.before), 0);
        EXPECT_EQ(ReplaceFileSafely(file.string(), "new"), c.outcome);
        EXPECT_EQ(ReadBytes(file), c.outcome == FileWrite::Ok ? "new" : "old");
        EXPECT_EQ(Mode(file), c.before);
        EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Kvry0001.lev"});
    }
}

// A FlushWatch given the target's path records, for each flush, whether a folder was flushed,
// which inode, and the target's bytes at that moment. The file flush must still see "old" at the
// name, and the folder flush must already see "new".
TEST(ReplaceFileSafely, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "Kvry0001.rec";
    WriteBytes(file, "old");
    std::vector<test::Flush> seen;
    {
        test::FlushWatch watch(file.string());
        ASSERT_EQ(ReplaceFileSafely(file.string(), "new"), FileWrite::Ok);
        seen = watch.seen;
    }

    struct stat status {};
    // The folder's inode picks out its own flush, so a flush of any other folder is not counted.
    ASSERT_EQ(stat(folder.Path().c_str(), &status), 0);
    const auto fileFlush = std::find_if(seen.begin(), seen.end(), [](const test::Flush& f) { return !f.folder; });
    const auto folderFlush = std::find_if(seen.begin(), seen.end(), [&](const test::Flush& f) {
        return f.folder && f.inode == status.st_ino;
    });
    ASSERT_NE(fileFlush, seen.end()) << "the new file was never flushed";
    EXPECT_EQ(fileFlush->targetBytes, "old") << "flushed only after it replaced the old file";
    ASSERT_NE(folderFlush, seen.end()) << "the folder was never flushed: the new name may not survive";
    EXPECT_EQ(folderFlush->targetBytes, "new") << "the folder was flushed before the rename";
}

// Under a 4096-byte file size limit, writing 100000 bytes fails part-way. SIGXFSZ is ignored so
// that the process is not ended and the write returns an error instead. The result must be
// NotWritten, with the old bytes and no temporary file left.
TEST(ReplaceFileSafely, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "Kvry0001.sav";
    WriteBytes(file, "old");
    // A disk that fills up half-way: the file size limit makes write fail.
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWrite written = ReplaceFileSafely(file.string(), std::string(100000, 'x'));
    // The limit and the handler are restored before any check, so gtest's output and later tests
    // are not held to 4096 bytes.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(written, FileWrite::NotWritten);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Kvry0001.sav"});
}

// ------------------------------------------------------------------ reading

TEST(SafeReaders, RefuseWhatIsNotARegularFileWithoutWaiting)
{
    // Opening a FIFO that has no writer for reading would block. Each reader must give up at once
    // and return false, and the same holds for a folder.
    TempFolder folder;
    const fs::path pipe = folder.Path() / "Kvry0001.rec";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::vector<std::pair<const char*, std::function<bool()>>> readers = {
        {"level file", [&] {
             std::string bytes;
             return ReadFileBytes(pipe.string(), bytes);
         }},
        {"recording", [&] {
             std::string bytes;
             return ReadRecordingBytes(pipe.string(), bytes);
         }},
        {"folder", [&] {
             std::string bytes;
             return ReadFileBytes(folder.Path().string(), bytes);
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.first);
        // result starts as true, so a reader that never ran also fails the check.
        bool result = true;
        EXPECT_TRUE(test::ReturnsWithoutWaiting(pipe, [&] { result = reader.second(); }));
        EXPECT_FALSE(result);
    }
}

// The data is 5000 'a' bytes, three zero bytes and "end", 5006 bytes in all. The zero bytes show
// the read does not stop at a zero. A limit equal to the size is Ok, and one byte less is
// TooLarge.
TEST(SafeReaders, ReadTheWholeFileUpToTheLimitAndOnlyTheStartWhenAsked)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "data";
    const std::string bytes = std::string(5000, 'a') + std::string(3, '\0') + "end";
    WriteBytes(file, bytes);
    std::string read;
    EXPECT_EQ(ReadRegularFile(file.string(), read), FileRead::Ok);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(ReadRegularFile(file.string(), read, bytes.size()), FileRead::Ok);
    EXPECT_EQ(ReadRegularFile(file.string(), read, bytes.size() - 1), FileRead::TooLarge);
    // On TooLarge the output is left empty, not holding part of the file.
    EXPECT_TRUE(read.empty());
    // ReadFileStart reads only the first 10 bytes and reports Ok even though the file is longer.
    EXPECT_EQ(ReadFileStart(file.string(), read, 10), FileRead::Ok);
    EXPECT_EQ(read, std::string(10, 'a'));
    EXPECT_EQ(ReadRegularFile((folder.Path() / "missing").string(), read), FileRead::Unreadable);

    std::istringstream stream(bytes);
    // The stream reader keeps the same limit rule: the exact size passes and one byte less is
    // TooLarge.
    EXPECT_EQ(ReadStreamBytes(stream, read, bytes.size()), FileRead::Ok);
    EXPECT_EQ(read, bytes);
    std::istringstream longer(bytes);
    EXPECT_EQ(ReadStreamBytes(longer, read, bytes.size() - 1), FileRead::TooLarge);
}

} // namespace
} // namespace kelvory
