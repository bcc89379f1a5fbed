// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts for the player are English. A front-end that speaks the
// player's language gives its own wording for them; without one (the
// command-line tool, the tests) every text stays the English it was written in.
#pragma once

#include <initializer_list>
#include <string>

namespace kelvory {

// One text as the translators know it: the concern it belongs to and its
// English words, with %1, %2, ... where Say puts the changing parts.
struct CoreText {
    const char* context;
    const char* english;
};

// Marks a text for the translation tools, which find it by this name.
#define KELVORY_TEXT(context, english) (::kelvory::CoreText{context, english})

// Gives the wording of one English text (Windows-1252 bytes), or an empty
// text when it has none.
using Translator = std::string (*)(const char* context, const char* english);

// Set once at start-up, before any other thread runs.
void UseTranslator(Translator translator);

// The player's language as a code such as "de"; empty for English.
void UseLanguage(const std::string& language);
const std::string& SpokenLanguage();

// The text in the player's language with %1, %2, ... replaced by args in order.
std::string Say(CoreText text, std::initializer_list<std::string> args = {});

} // namespace kelvory
