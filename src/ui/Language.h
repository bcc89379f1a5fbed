// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the windows speak: the player's choice, else the system's.
// English is the language the game is written in; the others come from the
// translations built into the program.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvory {

// "en" and every language the program carries a translation for.
QStringList AvailableLanguages();

// The language's name in its own words, so that a player lost in a foreign
// language still finds his own.
QString LanguageName(const QString& code);

// The chosen code when the program speaks it, else the system's language
// when it does, else English.
QString LanguageToUse(const QString& chosen, const QString& systemLocaleName);

// Puts the language in place for Qt's own texts, the windows, the core's
// messages and the level texts, in place of the one before ("en" or an
// empty code: English). Call before the first window: open windows keep
// the words they were built with.
void InstallLanguage(const QString& language);

} // namespace kelvory
