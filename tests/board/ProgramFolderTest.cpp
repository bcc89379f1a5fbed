// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder of a run, and how an installed copy fills the
// player's folder from the levels it ships.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "board/ProgramFolder.h"
#include "shell/SafeFile.h"
#include "support/Cli.h"
#include "support/Flushes.h"
#include "support/TempFolder.h"

namespace kelvory {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ProgramFolder, DataHomeFollowsTheXdgRules)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/ivo", "/data"},
        {nullptr, "/home/ivo", "/home/ivo/.local/share"},
        {"", "/home/ivo", "/home/ivo/.local/share"},      // set but empty: not set
        {"data", "/home/ivo", "/home/ivo/.local/share"},  // relative: ignored
        {nullptr, "home/ivo", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataHomeFolder(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

// A build tree, an install under a prefix and a bare program, side by side.
struct ProgramLayouts : ::testing::Test {
    TempFolder root;
    fs::path build, prefix, bare, dataHome;

    ProgramLayouts()
    {
        build = root.Path() / "build" / "bin";
        Write(build / "RivuRavu01" / "Kvry0001.lev", "level");
        prefix = root.Path() / "opt";
        fs::create_directories(prefix / "bin");
        Write(prefix / "share" / "kelvory" / "RivuRavu01" / "Kvry0001.lev", "level");
        bare = root.Path() / "bare" / "bin";
        // Folders without level files make neither a build nor an install.
        Write(bare / "empty" / "notes.txt", "");
        Write(root.Path() / "bare" / "share" / "kelvory" / "pictures" / "wall.svg", "");
        dataHome = root.Path() / "home" / ".local" / "share";
    }
    ProgramFolderChoice Choose(const std::string& chosen, const fs::path& programDir,
                               const std::string& home)
    {
        return ChooseProgramFolder(chosen, programDir.string(), "../share/kelvory", home);
    }
};

TEST_F(ProgramLayouts, ChoosesTheFolderByHowTheProgramWasLaidOut)
{
    const std::string home = dataHome.string();
    const std::string user = (dataHome / "kelvory").string();
    const std::string shipped = (prefix / "share" / "kelvory").string();
    struct Case {
        std::string label, chosen;
        fs::path programDir;
        std::string programFolder, shippedFolder;
    };
    const Case cases[] = {
        {"build tree", "", build, build.string(), ""},
        {"installed", "", prefix / "bin", user, shipped},
        {"installed, folder chosen", "/chosen", prefix / "bin", "/chosen", ""},
        {"build tree, folder chosen", "/chosen", build, "/chosen", ""},
        {"nothing shipped anywhere", "", bare, bare.string(), ""},
    };
    for (const Case& c : cases) {
        const ProgramFolderChoice choice = Choose(c.chosen, c.programDir, home);
        EXPECT_EQ(choice.programFolder, c.programFolder) << c.label;
        EXPECT_EQ(choice.shippedFolder, c.shippedFolder) << c.label;
        EXPECT_EQ(choice.error, "") << c.label;
    }
    // Nothing is created by choosing: that is the first start's work.
    EXPECT_FALSE(fs::exists(dataHome));
}

TEST_F(ProgramLayouts, AnInstallWithoutADataHomeHasNowhereToWrite)
{
    const ProgramFolderChoice choice = Choose("", prefix / "bin", "");
    EXPECT_EQ(choice.programFolder, "");
    EXPECT_NE(choice.error.find("HOME"), std::string::npos) << choice.error;
    // A build tree needs none.
    EXPECT_EQ(Choose("", build, "").programFolder, build.string());
}

struct PlayerFolder : ::testing::Test {
    TempFolder root;
    fs::path shipped = root.Path() / "share" / "kelvory";
    fs::path user = root.Path() / "data" / "kelvory";

    PlayerFolder()
    {
        Write(shipped / "RivuRavu01" / "Kvry0001.lev", "level 1");
        Write(shipped / "RivuRavu01" / "Kvry0001.rec", "recording 1");
        Write(shipped / "RivuRavu01" / "Kvry0002.lev", "level 2");
        Write(shipped / "Sandbox" / "Kvry0001.lev", "sandbox 1");
        // Not level folders: the sounds and a folder without levels.
        Write(shipped / "Save.wav", "wave");
        Write(shipped / "pictures" / "wall.svg", "svg");
    }
    OfferReport Offer() { return OfferShippedLevels(shipped.string(), user.string()); }
};

TEST_F(PlayerFolder, TheFirstStartCopiesEveryLevelFolder)
{
    const OfferReport report = Offer();
    EXPECT_EQ(report.error, "");
    const std::vector<std::string> expected = {"RivuRavu01/Kvry0001.lev", "RivuRavu01/Kvry0001.rec",
                                               "RivuRavu01/Kvry0002.lev", "Sandbox/Kvry0001.lev"};
    EXPECT_EQ(report.added, expected);
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0002.lev"), "level 2");
    EXPECT_EQ(ReadBytes(user / "Sandbox" / "Kvry0001.lev"), "sandbox 1");
    EXPECT_FALSE(fs::exists(user / "Save.wav"));
    EXPECT_FALSE(fs::exists(user / "pictures"));
    EXPECT_FALSE(fs::exists(user / "RivuRavu01" / "Kvry0001.lev.tmp"));

    // The player may change the copies: they are his, not read-only.
    const auto permissions = fs::status(user / "RivuRavu01" / "Kvry0001.lev").permissions();
    EXPECT_NE(permissions & fs::perms::owner_write, fs::perms::none);
}

// A power cut during the first start leaves complete copies or none: each
// copy's bytes reach the disk before its name is made (the flushed file is
// the one that stands under the name), and each level folder is flushed
// once, after its copies are all in place.
TEST_F(PlayerFolder, TheFirstStartLeavesCompleteCopies)
{
    const fs::path folder = user / "RivuRavu01";
    test::FlushWatch watch((folder / "Kvry0002.lev").string());
    ASSERT_EQ(Offer().error, "");

    auto inode = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_ino;
    };
    auto flushesOf = [&](ino_t wanted) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < watch.seen.size(); ++i)
            if (watch.seen[i].inode == wanted)
                at.push_back(i);
        return at;
    };
    const std::vector<std::size_t> folderFlushes = flushesOf(inode(folder));
    ASSERT_EQ(folderFlushes.size(), 1u);
    EXPECT_TRUE(watch.seen[folderFlushes[0]].folder);
    EXPECT_EQ(watch.seen[folderFlushes[0]].targetBytes, "level 2");
    for (const char* name : {"Kvry0001.lev", "Kvry0001.rec", "Kvry0002.lev"}) {
        EXPECT_EQ(ReadBytes(folder / name), ReadBytes(shipped / "RivuRavu01" / name)) << name;
        const std::vector<std::size_t> fileFlushes = flushesOf(inode(folder / name));
        ASSERT_EQ(fileFlushes.size(), 1u) << name;
        EXPECT_LT(fileFlushes[0], folderFlushes[0]) << name;
    }
    // Under its name the last copy was nothing until its bytes were flushed.
    EXPECT_EQ(watch.seen[flushesOf(inode(folder / "Kvry0002.lev"))[0]].targetBytes, "");
    // Nothing but the copies: no temporary file is left behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Kvry0001.lev", "Kvry0001.rec", "Kvry0002.lev"}));
}

TEST_F(PlayerFolder, LaterStartsAddWhatIsMissingAndKeepWhatThePlayerChanged)
{
    ASSERT_EQ(Offer().error, "");
    Write(user / "RivuRavu01" / "Kvry0001.lev", "edited by the player");
    Write(user / "RivuRavu01" / "Kvry0001.sav", "saved game");
    Write(user / "RivuRavu01" / "Kvry0002.lev", "");   // emptied: still his
    fs::remove(user / "RivuRavu01" / "Kvry0001.rec");  // gone: shipped again
    fs::remove_all(user / "Sandbox");                   // gone: shipped again
    Write(user / "Mine" / "Kvry0001.lev", "own level");
    Write(shipped / "RivuRavu01" / "Kvry0003.lev", "level 3"); // a newer package

    const OfferReport report = Offer();
    EXPECT_EQ(report.error, "");
    const std::vector<std::string> expected = {"RivuRavu01/Kvry0001.rec", "RivuRavu01/Kvry0003.lev",
                                               "Sandbox/Kvry0001.lev"};
    EXPECT_EQ(report.added, expected);
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "edited by the player");
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0002.lev"), "");
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.sav"), "saved game");
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0003.lev"), "level 3");
    EXPECT_EQ(ReadBytes(user / "Mine" / "Kvry0001.lev"), "own level");

    // Nothing left to add: a start changes nothing.
    EXPECT_TRUE(Offer().added.empty());
}

TEST_F(PlayerFolder, ANewerPackageReplacesTheCopiesThePlayerLeftAlone)
{
    ASSERT_EQ(Offer().error, "");
    Write(user / "RivuRavu01" / "Kvry0002.lev", "edited by the player");
    Write(shipped / "RivuRavu01" / "Kvry0001.lev", "level 1, reworked");
    Write(shipped / "RivuRavu01" / "Kvry0002.lev", "level 2, reworked");

    OfferReport report = Offer();
    EXPECT_EQ(report.error, "");
    EXPECT_TRUE(report.added.empty());
    EXPECT_EQ(report.updated, std::vector<std::string>{"RivuRavu01/Kvry0001.lev"});
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "level 1, reworked");
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0002.lev"), "edited by the player");
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.rec"), "recording 1");

    // The list follows the update: the package after that one replaces it again.
    EXPECT_TRUE(Offer().updated.empty());
    Write(shipped / "RivuRavu01" / "Kvry0001.lev", "level 1, third version");
    report = Offer();
    EXPECT_EQ(report.updated, std::vector<std::string>{"RivuRavu01/Kvry0001.lev"});
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "level 1, third version");
}

TEST_F(PlayerFolder, AListWithCrLfLineEndsVouchesAsOneWithLf)
{
    ASSERT_EQ(Offer().error, "");
    std::string list;
    for (const char c : ReadBytes(user / ShippedListName))
        list += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Write(user / ShippedListName, list);
    Write(shipped / "RivuRavu01" / "Kvry0001.lev", "level 1, reworked");

    EXPECT_EQ(Offer().updated, std::vector<std::string>{"RivuRavu01/Kvry0001.lev"});
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "level 1, reworked");
}

TEST_F(PlayerFolder, ACopyTheListDoesNotVouchForIsKept)
{
    // A folder from before the list: one copy differs from the shipped file,
    // one agrees with it and is followed from then on.
    Write(user / "RivuRavu01" / "Kvry0001.lev", "level 1 from an older game");
    Write(user / "RivuRavu01" / "Kvry0002.lev", "level 2");
    // A damaged list and a link to the player's own file vouch for nothing.
    Write(user / ShippedListName, std::string("no tab here\n\t\n#RivuRavu01/Kvry0001.lev\tx\n") +
                                      std::string(3, '\0'));
    fs::create_directories(user / "Sandbox");
    Write(root.Path() / "mine.lev", "sandbox 1");
    fs::create_symlink(root.Path() / "mine.lev", user / "Sandbox" / "Kvry0001.lev");

    OfferReport report = Offer();
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.added, std::vector<std::string>{"RivuRavu01/Kvry0001.rec"});
    EXPECT_TRUE(report.updated.empty());
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "level 1 from an older game");

    Write(shipped / "RivuRavu01" / "Kvry0001.lev", "level 1, reworked");
    Write(shipped / "RivuRavu01" / "Kvry0002.lev", "level 2, reworked");
    Write(shipped / "Sandbox" / "Kvry0001.lev", "sandbox 1, reworked");
    report = Offer();
    EXPECT_EQ(report.updated, std::vector<std::string>{"RivuRavu01/Kvry0002.lev"});
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "level 1 from an older game");
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0002.lev"), "level 2, reworked");
    EXPECT_TRUE(fs::is_symlink(user / "Sandbox" / "Kvry0001.lev"));
    EXPECT_EQ(ReadBytes(root.Path() / "mine.lev"), "sandbox 1");
}

// A level folder of the player's that is a link to another folder is his
// business, as a link to a single file is: nothing is written through it.
TEST_F(PlayerFolder, ALinkedLevelFolderIsLeftAlone)
{
    const fs::path elsewhere = root.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(user);
    fs::create_directory_symlink(elsewhere, user / "RivuRavu01");

    const OfferReport report = Offer();
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.linkedFolders, std::vector<std::string>{"RivuRavu01"});
    EXPECT_EQ(report.added, std::vector<std::string>{"Sandbox/Kvry0001.lev"});
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_TRUE(fs::is_symlink(user / "RivuRavu01"));
}

// A shipped file the sync cannot read costs that file alone.
TEST_F(PlayerFolder, AShippedFileTooLargeToReadIsSkippedAndTheRestCopied)
{
    Write(shipped / "RivuRavu01" / "Big.dat", std::string(MaxFileBytes + 1, 'x'));
    const OfferReport report = Offer();
    EXPECT_NE(report.error.find("Big.dat"), std::string::npos) << report.error;
    const std::vector<std::string> expected = {"RivuRavu01/Kvry0001.lev", "RivuRavu01/Kvry0001.rec",
                                               "RivuRavu01/Kvry0002.lev", "Sandbox/Kvry0001.lev"};
    EXPECT_EQ(report.added, expected);
    EXPECT_FALSE(fs::exists(user / "RivuRavu01" / "Big.dat"));
}

// The list vouches for the untouched copies however long it grows; one it
// cannot read whole is never rewritten from the part it read.
TEST_F(PlayerFolder, ALongListStillVouchesAndAnUnreadableOneIsKept)
{
    ASSERT_EQ(Offer().error, "");
    const fs::path list = user / ShippedListName;
    std::string comments;
    while (comments.size() <= MaxFileBytes)
        comments += "# a line of remarks the game skips\n";
    Write(list, comments + ReadBytes(list));
    Write(shipped / "RivuRavu01" / "Kvry0001.lev", "level 1, reworked");
    const OfferReport report = Offer();
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.updated, std::vector<std::string>{"RivuRavu01/Kvry0001.lev"});
    EXPECT_EQ(ReadBytes(user / "RivuRavu01" / "Kvry0001.lev"), "level 1, reworked");
    EXPECT_NE(ReadBytes(list).find("RivuRavu01/Kvry0002.lev\t"), std::string::npos) << "entries kept";

    std::string huge = ReadBytes(list);
    huge.resize(std::size_t{17} << 20, '#');
    Write(list, huge);
    Write(shipped / "RivuRavu01" / "Kvry0002.lev", "level 2, reworked");
    const OfferReport refused = Offer();
    EXPECT_NE(refused.error.find(ShippedListName), std::string::npos) << refused.error;
    EXPECT_TRUE(refused.updated.empty());
    EXPECT_EQ(ReadBytes(list), huge);
}

TEST_F(PlayerFolder, AFolderThatCannotBeMadeIsReportedByName)
{
    // The player's folder, or one level folder in it, is a file.
    Write(user, "not a folder");
    OfferReport report = Offer();
    EXPECT_NE(report.error.find(user.string()), std::string::npos) << report.error;
    EXPECT_TRUE(report.added.empty());

    fs::remove(user);
    Write(user / "Sandbox", "not a folder");
    report = Offer();
    EXPECT_NE(report.error.find((user / "Sandbox").string()), std::string::npos) << report.error;
    EXPECT_EQ(ReadBytes(user / "Sandbox"), "not a folder");
}

} // namespace
} // namespace kelvory
