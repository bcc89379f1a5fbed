// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Wording.h"

#include <vector>

namespace kelvory {

namespace {

// While this is null, every text falls back to its English words in Say.
Translator activeTranslator = nullptr;
std::string activeLanguage;

} // namespace

void UseTranslator(Translator translator)
{
    activeTranslator = translator;
}

void UseLanguage(const std::string& language)
{
    activeLanguage = language;
}

const std::string& SpokenLanguage()
{
    return activeLanguage;
}

std::string Say(CoreText text, std::initializer_list<std::string> args)
{
    std::string words;
    if (activeTranslator != nullptr)
        words = activeTranslator(text.context, text.english);
    // An empty wording from the translator counts as none.
    if (words.empty())
        words = text.english;
    // One pass, so that an argument holding "%2" stays as it is.
    const std::vector<std::string> values(args);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        // Only %1 to %9 with a matching argument are replaced. With args {"3", "10"}, "Level %1 of
        // %2" becomes "Level 3 of 10", while "%3" or "%0" is copied as written.
        if (words[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[static_cast<std::size_t>(next - '1')];
            // Skips the digit just consumed.
            ++i;
        } else {
            out += words[i];
        }
    }
    return out;
}

} // namespace kelvory
