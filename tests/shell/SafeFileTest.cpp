// The safe write under attack and concurrency, and the readers on files that
// are not regular files.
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

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include "shell/SafeFile.h"
#include "game/RecordingFile.h"
#include "support/Cli.h"
#include "support/Pipes.h"
#include "support/TestBoard.h"

namespace {

// Every fsync of the test program is seen here first: the order of the
// flushes is what keeps a save across a power cut, and nothing else shows it.
struct Flush {
    bool folder = false;
    ino_t inode = 0;
    std::string targetBytes; // what the target held at that moment
};
std::vector<Flush>* flushes = nullptr;
std::string flushTarget;

} // namespace

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (flushes) {
        struct stat status {};
        fstat(fd, &status);
        flushes->push_back({S_ISDIR(status.st_mode), status.st_ino, kelvory::test::ReadBytes(flushTarget)});
    }
    return real(fd);
}

namespace kelvory {
namespace {

using test::ReadBytes;
using test::TempFolder;
namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode(const fs::path& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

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

    ASSERT_TRUE(ReplaceFileSafely((levels / "Kvry0001.sav").string(), "new"));
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_EQ(ReadBytes(levels / "Kvry0001.sav"), "new");
    EXPECT_FALSE(fs::is_symlink(levels / "Kvry0001.sav"));
    EXPECT_EQ(Entries(levels).size(), 5u) << "the links stay, nothing else is left";
}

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

    std::vector<int> failures(Writers, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([&, w] {
            for (int round = 0; round < Rounds; ++round)
                failures[static_cast<std::size_t>(w)] +=
                    ReplaceFileSafely(file.string(), contents[static_cast<std::size_t>(w)]) ? 0 : 1;
        });
    for (std::thread& writer : writers)
        writer.join();

    EXPECT_EQ(failures, std::vector<int>(Writers, 0)) << "every save reported failure wrongly";
    const std::string result = ReadBytes(file);
    EXPECT_NE(std::find(contents.begin(), contents.end(), result), contents.end())
        << "the file holds no one save whole (" << result.size() << " bytes)";
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Kvry0001.sav"});
}

TEST(ReplaceFileSafely, KeepsTheModeAndRefusesAFileNoOneMayWrite)
{
    struct Case {
        mode_t before;
        bool written;
    };
    const Case cases[] = {{0640, true}, {0600, true}, {0664, true}, {0444, false}, {0400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TempFolder folder;
        const fs::path file = folder.Path() / "Kvry0001.lev";
        WriteBytes(file, "old");
        ASSERT_EQ(chmod(file.c_str(), c.before), 0);
        EXPECT_EQ(ReplaceFileSafely(file.string(), "new"), c.written);
        EXPECT_EQ(ReadBytes(file), c.written ? "new" : "old");
        EXPECT_EQ(Mode(file), c.before);
        EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Kvry0001.lev"});
    }
}

TEST(ReplaceFileSafely, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "Kvry0001.rec";
    WriteBytes(file, "old");
    std::vector<Flush> seen;
    flushTarget = file.string();
    flushes = &seen;
    const bool written = ReplaceFileSafely(file.string(), "new");
    flushes = nullptr;
    ASSERT_TRUE(written);

    struct stat status {};
    ASSERT_EQ(stat(folder.Path().c_str(), &status), 0);
    const auto fileFlush = std::find_if(seen.begin(), seen.end(), [](const Flush& f) { return !f.folder; });
    const auto folderFlush = std::find_if(seen.begin(), seen.end(), [&](const Flush& f) {
        return f.folder && f.inode == status.st_ino;
    });
    ASSERT_NE(fileFlush, seen.end()) << "the new file was never flushed";
    EXPECT_EQ(fileFlush->targetBytes, "old") << "flushed only after it replaced the old file";
    ASSERT_NE(folderFlush, seen.end()) << "the folder was never flushed: the new name may not survive";
    EXPECT_EQ(folderFlush->targetBytes, "new") << "the folder was flushed before the rename";
}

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
    const bool written = ReplaceFileSafely(file.string(), std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Kvry0001.sav"});
}

// ------------------------------------------------------------------ reading

TEST(SafeReaders, RefuseWhatIsNotARegularFileWithoutWaiting)
{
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
        bool result = true;
        EXPECT_TRUE(test::ReturnsWithoutWaiting(pipe, [&] { result = reader.second(); }));
        EXPECT_FALSE(result);
    }
}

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
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(ReadFileStart(file.string(), read, 10), FileRead::Ok);
    EXPECT_EQ(read, std::string(10, 'a'));
    EXPECT_EQ(ReadRegularFile((folder.Path() / "missing").string(), read), FileRead::Unreadable);

    std::istringstream stream(bytes);
    EXPECT_EQ(ReadStreamBytes(stream, read, bytes.size()), FileRead::Ok);
    EXPECT_EQ(read, bytes);
    std::istringstream longer(bytes);
    EXPECT_EQ(ReadStreamBytes(longer, read, bytes.size() - 1), FileRead::TooLarge);
}

} // namespace
} // namespace kelvory
