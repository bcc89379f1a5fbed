// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/LevelTexts.h"

#include "shell/Helpers.h"
#include "shell/SafeFile.h"
#include "shell/SmallText.h"
#include "shell/TextEncoding.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

// A catalogue is a small text file; anything larger is not one.
constexpr std::size_t MaxCatalogueBytes = 1 << 20;

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

// Yields the name the catalogue is looked up by in a level folder, e.g. "de" gives
// "LevelTexts.de.txt".
std::string LevelTextsFileName(const std::string& language)
{
    return "LevelTexts." + language + ".txt";
}

// Works line by line as a small state machine: kind holds a text line still waiting for its "= "
// translation, and english holds that line's text.
LevelTextCatalogue ParseLevelTexts(const std::string& utf8, std::string* problems)
{
    LevelTextCatalogue catalogue;
    const auto problem = [problems](std::size_t line, const std::string& why) {
        if (problems)
            *problems += "line " + std::to_string(line) + ": " + why + "\n";
    };
    int level = 0;
    std::string kind, english;
    std::size_t number = 0;
    // Lines are counted from 1, comments and blank lines included, so the reported numbers match
    // an editor's.
    for (const std::string& line : SplitLines(utf8)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (StartsWith(line, "level ")) {
            if (!kind.empty())
                problem(number, kind + " has no translation");
            // "level " is six characters, so the digits start at 6; an unreadable number sets
            // level to 0, and text lines refuse to attach until a valid level line comes.
            const auto digits = ParseDigits(line.substr(6), 4);
            level = digits ? *digits : 0;
            if (level == 0)
                problem(number, "a level number of 1 to 9999 is wanted");
            kind.clear();
            continue;
        }
        if (StartsWith(line, "= ")) {
            if (kind.empty()) {
                problem(number, "a translation without its English line");
                continue;
            }
            // A repeated level and kind overwrites the earlier entry; both texts are stored in
            // Windows-1252 to compare with the level file's bytes.
            catalogue[{level, kind}] = {english, Utf8ToCp1252(line.substr(2))};
            kind.clear();
            continue;
        }
        // The key is everything before the first ": ", e.g. "question 1: Door code: what..." gives
        // "question 1" and English from "Door code".
        const std::size_t colon = line.find(": ");
        const std::string key = colon == std::string::npos ? std::string() : line.substr(0, colon);
        if (key != "title" && key != "hint" && !(StartsWith(key, "question ") && ParseDigits(key.substr(9), 2))) {
            problem(number, "not a title, hint, question or translation line");
            continue;
        }
        // A text line straight after another means the earlier one was never translated.
        if (!kind.empty())
            problem(number, kind + " has no translation");
        kind.clear();
        if (level == 0) {
            problem(number, "a text before its level line");
            continue;
        }
        kind = key;
        english = Utf8ToCp1252(line.substr(colon + 2));
    }
    // The last text of the file may still be waiting here.
    if (!kind.empty())
        problem(number, kind + " has no translation");
    return catalogue;
}

std::string ShownLevelText(GameState& gs, int level, const std::string& kind, const std::string& english)
{
    const std::string& language = SpokenLanguage();
    if (language.empty() || english.empty())
        return english;
    // Read once per folder and language: the game asks for texts at every
    // level start and gate.
    static std::string cachedPath;
    static LevelTextCatalogue cached;
    const std::string path = LevelFolderPath(gs) + LevelTextsFileName(language);
    // A catalogue that cannot be read is cached empty, so it is not read again until the folder or
    // language changes.
    if (path != cachedPath) {
        std::string bytes;
        cached = ReadFileStart(path, bytes, MaxCatalogueBytes) == FileRead::Ok ? ParseLevelTexts(bytes)
                                                                               : LevelTextCatalogue();
        cachedPath = path;
    }
    const auto at = cached.find({level, kind});
    // A translation whose English no longer matches the level falls back to the level's own words.
    if (at == cached.end() || at->second.english != english || at->second.translated.empty())
        return english;
    return at->second.translated;
}

} // namespace kelvory
