// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: eight tabbed pages (rules, commands, objects, ...) and
// Return. A double-click on its version line opens the hidden settings
// dialog.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

#include "shell/GameStateFwd.h"

class QLabel;
class QTextEdit;
class QPushButton;

namespace kelvory {

class frmHelp : public QDialog {
    Q_OBJECT

public:
    explicit frmHelp(GameState& gs, QWidget* parent = nullptr);

    // cmd1..cmd8 raise a page, cmd9 ("Return") closes the window.
    QPushButton* cmd1 = nullptr;
    QPushButton* cmd2 = nullptr;
    QPushButton* cmd3 = nullptr;
    QPushButton* cmd4 = nullptr;
    QPushButton* cmd5 = nullptr;
    QPushButton* cmd6 = nullptr;
    QPushButton* cmd7 = nullptr;
    QPushButton* cmd8 = nullptr;
    QPushButton* cmd9 = nullptr;
    // The pages; txt3 is the picture area pic1 with the object samples.
    QTextEdit* txt1 = nullptr;
    QTextEdit* txt2 = nullptr;
    QWidget* txt3 = nullptr;
    QWidget* pic1 = nullptr;
    QTextEdit* txt4 = nullptr;
    QTextEdit* txt5 = nullptr;
    QTextEdit* txt6 = nullptr;
    QTextEdit* txt7 = nullptr;
    QTextEdit* txt8 = nullptr;
    QLabel* lblCopyR = nullptr;
    QLabel* lblweak = nullptr;
    QPixmap Picture1;

    QPushButton* Tab(int n) const;   // 1..9
    QWidget* Page(int n) const;      // 1..8
    int CurrentTab() const { return currentTab_; }

    // What the window does each time it is opened: version line, colours,
    // background, texts, no tab raised, then the first page of the run mode.
    void Activate();
    // Raises tab n (1..8) and shows its page.
    void ShowHelpPage(int n);

    // The page texts, exactly as shown.
    static QString RulesText();
    static QString CommandsText();
    static QString LicensingText();
    static QString DisclaimerText();
    static QString SolutionsText();
    static QString HintsText();
    static QString LevelEditorText();

    // Tab geometry in twips, as the window is laid out (15 twips a pixel).
    static constexpr int TwipsPerPixel = 15;
    static constexpr int TabTopTwips = 480;
    static constexpr int TabHeightTwips = 420;
    static constexpr int RaiseTwips = 60;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* BuildObjectsPage();
    void OpenKeyValue();

    GameState& gs_;
    std::array<QPushButton*, 10> tabs_{};
    std::array<QWidget*, 9> pages_{};
    std::int16_t currentTab_ = 0;
};

// Opens the help window (one at a time) and returns at once: the game's ?
// command.
frmHelp* OpenHelpWindow(GameState& gs, QWidget* parent);
// Shows the help window modally and returns when it is closed: the editor's
// Help command.
void ShowHelpWindow(GameState& gs, QWidget* parent);

} // namespace kelvory
