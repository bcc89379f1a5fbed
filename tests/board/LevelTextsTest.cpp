// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/LevelFileFormat.h"
#include "board/LevelTexts.h"
#include "shell/SafeFile.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Wording.h"
#include "support/TestBoard.h"

namespace kelvory {
namespace {

// Each entry is an English line, "kind: text" under the latest "level N" line, followed by a "=
// translation" line. A blank line separates levels and CRLF line ends are allowed; the "//red"
// tail travels with both texts.
const char* const Catalogue = "# German\n"
                              "level 2\n"
                              "title: Pirate Cove\n"
                              "= Piratenbucht\n"
                              "question 1: Door code?//red\n"
                              "= T\xC3\xBCrcode?//rot\n"
                              "\n"
                              "level 12\n"
                              "hint: Look up.\r\n"
                              "= Schau nach oben.\r\n";

TEST(LevelTexts, ACatalogueKeysEachTranslationByLevelAndKind)
{
    std::string problems;
    const LevelTextCatalogue catalogue = ParseLevelTexts(Catalogue, &problems);
    EXPECT_EQ(problems, "");
    // Three keys: level 2's title and question 1, and level 12's hint.
    ASSERT_EQ(catalogue.size(), 3u);
    EXPECT_EQ(catalogue.at({2, "title"}).english, "Pirate Cove");
    EXPECT_EQ(catalogue.at({2, "title"}).translated, "Piratenbucht");
    // The catalogue spells ü as two UTF-8 bytes, but the stored translation has it as one byte, so
    // parsing converts the encoding.
    EXPECT_EQ(catalogue.at({2, "question 1"}).translated, "T\xFCrcode?//rot"); // Windows-1252
    // The trailing "\r" of the CRLF lines is dropped from the stored text.
    EXPECT_EQ(catalogue.at({12, "hint"}).translated, "Schau nach oben.");
}

TEST(LevelTexts, LinesThatCannotBeReadAreNamed)
{
    // Each case pairs a text with every problem report expected for it, one "line N:" line each,
    // and the number of entries that survive.
    const struct {
        const char* text;
        const char* problems;
        std::size_t entries;
    } cases[] = {
        {"title: Alone\n= Allein\n",
         "line 1: a text before its level line\nline 2: a translation without its English line\n", 0},
        {"level 0\ntitle: A\n= B\n",
         "line 1: a level number of 1 to 9999 is wanted\nline 2: a text before its level line\n"
         "line 3: a translation without its English line\n",
         0},
        {"level 1\nauthor: Me\n", "line 2: not a title, hint, question or translation line\n", 0},
        {"level 1\ntitle: A\nhint: B\n= C\n", "line 3: title has no translation\n", 1},
        {"level 1\nquestion x: A\n= B\n", "line 2: not a title, hint, question or translation line\nline 3: a "
                                          "translation without its English line\n",
         0},
        {"level 1\ntitle: A\n", "line 2: title has no translation\n", 0},
    };
    // A fresh problems string per case keeps reports from different texts apart.
    for (const auto& c : cases) {
        std::string problems;
        // After a rejected "level 0" line there is no current level, so the lines that follow are
        // reported as texts before their level line. A title with no "=" line is reported on the
        // next English line, or on its own line at the end of the text. A hint that follows it is
        // still kept.
        EXPECT_EQ(ParseLevelTexts(c.text, &problems).size(), c.entries) << c.text;
        EXPECT_EQ(problems, c.problems) << c.text;
    }
}

// The fixture writes the German catalogue into a Levels folder inside a temporary program folder
// reached through gs, where ShownLevelText looks it up.
class ShownLevelTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform.programFolder = folder.Str();
        gs.platform = &platform;
        gs.LevelFolder = "Levels";
        std::filesystem::create_directory(folder.Path() / "Levels");
        // Binary mode keeps the CRLF bytes exactly as the catalogue spells them.
        std::ofstream(folder.Path() / "Levels" / LevelTextsFileName("de"), std::ios::binary) << Catalogue;
    }
    // UseLanguage is called without gs, so resetting it here keeps one test's language from
    // reaching the next.
    void TearDown() override { UseLanguage({}); }

    test::TempFolder folder;
    ScriptedPlatform platform;
    GameState gs;
};

// A translation replaces the English only when the level, the kind and the exact English words all
// match the catalogue entry. In every other case the English passed in is returned unchanged.
TEST_F(ShownLevelTexts, OnlyATranslationOfTheLevelsOwnWordsIsShown)
{
    const struct {
        const char* language;
        int level;
        const char* kind;
        const char* english;
        const char* shown;
    } cases[] = {
        {"de", 2, "title", "Pirate Cove", "Piratenbucht"},
        {"de", 2, "question 1", "Door code?//red", "T\xFCrcode?//rot"},
        {"de", 12, "hint", "Look up.", "Schau nach oben."},
        {"de", 2, "title", "Pirate Cove II", "Pirate Cove II"}, // edited since: its own words
        {"de", 3, "title", "Pirate Cove", "Pirate Cove"},       // another level
        {"de", 2, "hint", "Look up.", "Look up."},              // another kind
        {"fr", 2, "title", "Pirate Cove", "Pirate Cove"},       // no catalogue for it
        {"", 2, "title", "Pirate Cove", "Pirate Cove"},         // English
    };
    for (const auto& c : cases) {
        // The language switches before each lookup, so each row is checked against the catalogue
        // for its own language.
        UseLanguage(c.language);
        EXPECT_EQ(ShownLevelText(gs, c.level, c.kind, c.english), c.shown) << c.language << " " << c.english;
    }
}

// Every title, hint and gate text of the shipped levels is translated in
// each shipped language, from the levels' present words, and a gate with
// an answer keeps one.
TEST(LevelTexts, TheShippedLevelsAreTranslated)
{
    const std::filesystem::path folder = std::filesystem::path(KELVORY_PROGRAM_DIR) / "RivuRavu01";
    for (const char* language : {"de", "fr"}) {
        std::string bytes, problems;
        ASSERT_EQ(ReadRegularFile((folder / LevelTextsFileName(language)).string(), bytes), FileRead::Ok) << language;
        const LevelTextCatalogue catalogue = ParseLevelTexts(bytes, &problems);
        EXPECT_EQ(problems, "") << language;
        std::size_t texts = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".lev")
                continue;
            std::string level;
            LevelFileContent content;
            ASSERT_EQ(ReadRegularFile(entry.path().string(), level), FileRead::Ok);
            ASSERT_TRUE(ParseLevelFile(level, content, problems)) << name;
            // A name such as "Kvry0001.lev" gives "0001" at offset 4, which is level 1.
            const int number = std::stoi(name.substr(4, 4));
            std::vector<std::pair<std::string, std::string>> own = {{"title", content.title}, {"hint", content.hint}};
            // Questions are numbered from 1, so qanda[1] up to qanda[qandaCount] are checked.
            for (int q = 1; q <= content.qandaCount; ++q)
                own.emplace_back("question " + std::to_string(q), content.qanda[static_cast<std::size_t>(q)]);
            for (const auto& [kind, english] : own) {
                // Empty texts are skipped and not counted, so a level with no hint needs no hint
                // entry.
                if (english.empty())
                    continue;
                ++texts;
                const auto at = catalogue.find({number, kind});
                if (at == catalogue.end()) {
                    ADD_FAILURE() << language << ": level " << number << " " << kind << " is not translated";
                    continue;
                }
                // A stale English line would make ShownLevelText fall back to English, so it must
                // match the level's present words.
                EXPECT_EQ(at->second.english, english) << language << ": level " << number << " " << kind;
                // The part after "//" is a gate's answer, so either both texts carry one or
                // neither does.
                EXPECT_EQ(english.find("//") == std::string::npos,
                          at->second.translated.find("//") == std::string::npos)
                    << language << ": level " << number << " " << kind << " has an answer in one language only";
            }
        }
        // With every level text found in the catalogue, equal counts mean no entry is left over.
        EXPECT_EQ(catalogue.size(), texts) << language << ": the catalogue holds texts no level has";
    }
}

} // namespace
} // namespace kelvory
