// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "shell/Wording.h"

namespace kelvory {
namespace {

// Words for two texts only, as a catalogue with a gap would give them.
std::string TestWords(const char* context, const char* english)
{
    // Only the read message is translated, and only under the "Files" context; every other text
    // gets an empty string, which the "could not be written" check below shows Say replaces with
    // the English.
    if (std::strcmp(context, "Files") == 0 && std::strcmp(english, "The file %1 could not be read.") == 0)
        return "Die Datei %1 konnte nicht gelesen werden.";
    // Any context matches here, so the "Test" texts below get it too; swapping the marks shows
    // arguments go in by number, not by order, so 3 and 7 give "7: 3".
    if (std::strcmp(english, "%1 of %2") == 0)
        return "%2: %1";
    return {};
}

class Wording : public ::testing::Test {
protected:
    // Resets the translator after every test, even one that stops early, so TestWords set by one
    // test never reaches another.
    void TearDown() override { UseTranslator(nullptr); }
};

TEST_F(Wording, TheChangingPartsGoInOnce)
{
    const struct {
        const char* english;
        std::initializer_list<std::string> args;
        std::string said;
    } cases[] = {
        {"Plain text.", {}, "Plain text."},
        {"The file %1 could not be read.", {"Kvry0001.lev"}, "The file Kvry0001.lev could not be read."},
        {"%1 already exists. %1?", {"x"}, "x already exists. x?"},
        {"Within %1 seconds (%2).", {"2.5", "7 positions"}, "Within 2.5 seconds (7 positions)."},
        // An argument's own %2 stays as it is; a missing one leaves the mark.
        {"%1 and %2", {"50%2", "b"}, "50%2 and b"},
        {"%1 and %2", {"a"}, "a and %2"},
        {"100% sure, %", {"a"}, "100% sure, %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Say(CoreText{"Test", c.english}, c.args), c.said) << c.english;
}

TEST_F(Wording, ATranslatorGivesTheWordsAndEnglishFillsTheGaps)
{
    UseTranslator(&TestWords);
    EXPECT_EQ(Say(KELVORY_TEXT("Files", "The file %1 could not be read."), {"a.lev"}),
              "Die Datei a.lev konnte nicht gelesen werden.");
    EXPECT_EQ(Say(CoreText{"Test", "%1 of %2"}, {"3", "7"}), "7: 3");
    EXPECT_EQ(Say(KELVORY_TEXT("Files", "The file %1 could not be written."), {"a.lev"}),
              "The file a.lev could not be written.");
    // With the translator cleared, the text translated above comes back in English with its
    // argument still put in.
    UseTranslator(nullptr);
    EXPECT_EQ(Say(KELVORY_TEXT("Files", "The file %1 could not be read."), {"a.lev"}),
              "The file a.lev could not be read.");
}

} // namespace
} // namespace kelvory
