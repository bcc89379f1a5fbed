// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/Wording.h"
#include "ui/QtText.h"

namespace kelvory {

namespace {

const char* const CataloguePrefix = "kelvory_";
const char* const CatalogueFolder = ":/i18n";

// The core's texts through the windows' catalogue; empty when it has no
// wording for one, so that the core keeps its exact English bytes.
std::string TranslateCoreText(const char* context, const char* english)
{
    const QString words = QCoreApplication::translate(context, english);
    if (words == QString::fromUtf8(english))
        return {};
    return ToCp1252(words);
}

} // namespace

QStringList AvailableLanguages()
{
    QStringList languages{"en"};
    const QStringList files = QDir(CatalogueFolder).entryList({QString(CataloguePrefix) + "*.qm"}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(static_cast<int>(qstrlen(CataloguePrefix))).chopped(3);
    return languages;
}

QString LanguageName(const QString& code)
{
    if (code == "de")
        return QString::fromUtf8("Deutsch");
    if (code == "fr")
        return QString::fromUtf8("Fran\u00e7ais");
    if (code == "en")
        return QString("English");
    return code;
}

QString LanguageToUse(const QString& chosen, const QString& systemLocaleName)
{
    const QStringList languages = AvailableLanguages();
    if (languages.contains(chosen))
        return chosen;
    const QString system = systemLocaleName.left(2);
    return languages.contains(system) ? system : QString("en");
}

void InstallLanguage(const QString& language)
{
    // One language at a time: the one before gives way first.
    static QTranslator* qt = nullptr;
    static QTranslator* game = nullptr;
    for (QTranslator** translator : {&qt, &game}) {
        if (*translator != nullptr)
            QCoreApplication::removeTranslator(*translator);
        delete *translator;
        *translator = nullptr;
    }
    UseTranslator(nullptr);
    UseLanguage({});
    if (language == "en" || language.isEmpty())
        return;
    // Qt's own words (the Yes and No of a message box) from Qt's catalogue
    // when the system has it, then the game's.
    qt = new QTranslator;
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    game = new QTranslator;
    if (!game->load(CataloguePrefix + language, CatalogueFolder))
        return;
    QCoreApplication::installTranslator(game);
    UseTranslator(&TranslateCoreText);
    UseLanguage(language.toStdString());
}

} // namespace kelvory
