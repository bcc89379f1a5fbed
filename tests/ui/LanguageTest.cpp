// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in other languages: every text a player reads comes through
// the translations (a pseudo-translation marks each one, and a text left
// unmarked was never handed to them), and each shipped language loads.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "board/LevelFile.h"
#include "shell/Helpers.h"
#include "shell/PlayerOptions.h"
#include "shell/ScriptedPlatform.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/Wording.h"
#include "solver/Position.h"
#include "support/TestBoard.h"
#include "support/TestLevel.h"
#include "ui/Language.h"
#include "ui/QtText.h"
#include "ui/frmCheckSolvable.h"
#include "ui/frmEditor.h"
#include "ui/frmGame.h"
#include "ui/frmHelp.h"
#include "ui/frmIntro.h"
#include "ui/frmKeyValue.h"
#include "ui/frmLevelInfo.h"
#include "ui/frmLevelLoad.h"
#include "ui/frmMessage.h"
#include "ui/frmOptions.h"
#include "ui/frmQandA.h"

using namespace kelvory;

namespace {

// Marks that the core's Windows-1252 texts can carry too.
const QString Open = QString::fromUtf8("\u00ab");
const QString Close = QString::fromUtf8("\u00bb");

// Marks a text on both sides when the language's catalogues (the game's
// and Qt's own, as InstallLanguage puts them in place) translate it in its
// context: a text they lack, or that never asks for them, shows unmarked.
class PseudoTranslator : public QTranslator {
public:
    bool LoadCatalogues(const QString& language)
    {
        return game_.load("kelvory_" + language, ":/i18n") &&
               qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        if (game_.translate(context, source, disambiguation, n).isEmpty() &&
            qt_.translate(context, source, disambiguation, n).isEmpty())
            return {};
        return Open + QString::fromUtf8(source) + Close;
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator game_;
    QTranslator qt_;
};

std::string PseudoCoreText(const char* context, const char* english)
{
    return ToCp1252(QCoreApplication::translate(context, english));
}

// Texts that are no words of the program's to translate: its name, the
// level folder's, and the languages' names in their own words.
bool OwnName(const QString& text)
{
    for (const QString& language : AvailableLanguages())
        if (text == LanguageName(language))
            return true;
    return text == "Kelvory" || text == DefaultLevelFolder || !text.contains(QRegularExpression("[A-Za-z]{2}"));
}

// Every text a widget shows or tells, with the widget's name.
void CollectTexts(QWidget* widget, std::vector<std::pair<QString, QString>>& texts)
{
    const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    if (widget->isWindow())
        texts.emplace_back(name + " title", widget->windowTitle());
    texts.emplace_back(name + " tip", widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget))
        texts.emplace_back(name, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        texts.emplace_back(name, button->text());
    if (auto* box = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < box->count(); ++i)
            texts.emplace_back(name + " item", box->itemText(i));
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        texts.emplace_back(name, edit->toPlainText());
    for (QObject* child : widget->children())
        if (auto* inner = qobject_cast<QWidget*>(child))
            CollectTexts(inner, texts);
}

class Languages : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::StartTestProgram(gs, platform, settings, folder.Str());
        test::WriteTestLevel({.programFolder = folder.Path(),
                              .number = 1,
                              .rows = test::BottomRows({"@.d.e.g.............", "bbbbbbbbbbbbbbbbbbbb"}),
                              .title = "A level"});
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&pseudo);
        InstallLanguage("en");
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void UsePseudoTranslation(const QString& language)
    {
        QCoreApplication::removeTranslator(&pseudo);
        ASSERT_TRUE(pseudo.LoadCatalogues(language)) << language.toStdString();
        QCoreApplication::installTranslator(&pseudo);
        UseTranslator(&PseudoCoreText);
    }

    test::TempFolder folder;
    ScriptedPlatform platform;
    MemorySettingsStore settings;
    GameState gs;
    PseudoTranslator pseudo;
};

} // namespace

TEST_F(Languages, EveryWindowShowsOnlyTranslatedTexts)
{
    // Built as the game builds them, after the language is in place.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"intro", [&] { return new frmIntro(gs); }},
        {"game",
         [&] {
             PrepareRunMode(gs, RunModeGame);
             return new frmGame(gs);
         }},
        {"editor",
         [&] {
             PrepareRunMode(gs, RunModeEditor);
             return new frmEditor(gs);
         }},
        {"help", [&] { return new frmHelp(gs); }},
        {"level load", [&] { return new frmLevelLoad(gs); }},
        {"level information", [&] { return new frmLevelInfo(gs); }},
        {"questions and answers", [&] { return new frmQandA(gs); }},
        {"key and value", [&] { return new frmKeyValue(gs); }},
        {"congratulations", [&] { return new frmMessage; }},
        {"options", [&] { return new frmOptions(PlayerOptions{}); }},
        {"check",
         [&] {
             test::TestSession session(RunModeEditor);
             return new frmCheckSolvable(CapturePosition(session.gs, session.window), SolveLimits{});
         }},
    };
    for (const QString language : {"de", "fr"}) {
        UsePseudoTranslation(language);
        for (const auto& [name, open] : windows) {
            std::unique_ptr<QWidget> window(open());
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << name;
            // The game loads its first level once shown; the check shows
            // its finding once the search is done.
            QTest::qWait(name == std::string("check") ? 500 : 50);
            std::vector<std::pair<QString, QString>> texts;
            CollectTexts(window.get(), texts);
            int words = 0;
            for (const auto& [widget, text] : texts) {
                if (OwnName(text))
                    continue;
                ++words;
                // Whatever stands outside the marks was never translated
                // (marks nest where a translated text holds another).
                const QRegularExpression marked(Open + "[^" + Open + Close + "]*" + Close);
                QString outside = text;
                while (outside.contains(marked))
                    outside.remove(marked);
                EXPECT_TRUE(OwnName(outside)) << language.toStdString() << " " << name << ": " << widget.toStdString()
                                              << " shows \"" << text.toStdString() << "\" untranslated";
            }
            EXPECT_GT(words, 0) << name;
            window->close();
        }
    }
}

TEST_F(Languages, EachShippedLanguageLoads)
{
    EXPECT_EQ(AvailableLanguages(), (QStringList{"en", "de", "fr"}));
    const struct {
        const char* language;
        const char* congratulations;
        const char* busyLine; // a text of the core, in Windows-1252
    } cases[] = {
        {"de", "Herzlichen Glückwunsch!", "Die Leitung ist besetzt. Bitte sp\xE4ter noch einmal versuchen."},
        {"fr", "Félicitations\u00a0!", "La ligne est occup\xE9" "e. Rappelez plus tard."},
        {"en", "Congratulations!", "The line is busy. Try again later."},
    };
    for (const auto& c : cases) {
        InstallLanguage(c.language);
        frmMessage message;
        EXPECT_EQ(message.Label9->text(), QString::fromUtf8(c.congratulations)) << c.language;
        EXPECT_EQ(Say(KELVORY_TEXT("Hotline", "The line is busy. Try again later.")), c.busyLine) << c.language;
        EXPECT_EQ(SpokenLanguage(), c.language == std::string("en") ? "" : c.language);
    }
}

TEST(Language, ThePlayersChoiceComesFirstThenTheSystems)
{
    const struct {
        const char* chosen;
        const char* system;
        const char* used;
    } cases[] = {
        {"fr", "de_DE", "fr"}, {"", "de_AT", "de"}, {"", "fr_CA", "fr"}, {"", "ja_JP", "en"},
        {"xx", "fr_FR", "fr"}, {"en", "de_DE", "en"}, {"", "C", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageToUse(c.chosen, c.system), c.used) << c.chosen << " " << c.system;
}
