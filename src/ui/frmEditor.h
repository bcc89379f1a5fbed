// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's window: the board under a transparent overlay that
// takes the clicks, the palette, the status bar and the command buttons.
// Everything it does is the Editor's; the window lays out, paints and shows
// the dialogs. The layout scales with the window.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "editor/Editor.h"
#include "solver/Solver.h"

namespace kelvory {

class BoardView;
class frmGame;

// One palette square: the item's prototype as the editor draws it.
class PaletteItem : public QWidget {
    Q_OBJECT

public:
    PaletteItem(const BoardWindow& window, int index, QWidget* parent);
    int Index() const { return index_; }

signals:
    void Chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const BoardWindow& window_;
    int index_;
};

class frmEditor : public QWidget, public EditorView {
    Q_OBJECT

public:
    // Design size of the client area, in pixels.
    static constexpr int DesignWidth = 781;
    static constexpr int DesignHeight = 499;

    explicit frmEditor(GameState& gs, QWidget* parent = nullptr);
    ~frmEditor() override;

    Editor& Model() { return *editor_; }
    BoardView& Board() { return *view_; }
    PaletteItem* Item(int index) const;
    // Pixels of the window per design pixel.
    double Scale() const { return scale_; }

    QWidget* OverLay = nullptr;
    QLabel* StatusBar = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* SideMenu = nullptr;
    QPushButton* cmdShiftU = nullptr;
    QPushButton* cmdShiftL = nullptr;
    QPushButton* cmdShiftR = nullptr;
    QPushButton* cmdShiftD = nullptr;
    QPushButton* cmdGrid = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdQuit = nullptr;
    QPushButton* cmdTestPlay = nullptr;
    QPushButton* cmdCheck = nullptr;
    // The short notice of a save, at the end of the status bar.
    QLabel* lblNotice = nullptr;

    // Test-play (T): the board being edited in a game window of its own,
    // with solution for K to play when given. The editor hides meanwhile and
    // comes back as it was when that window closes.
    void TestPlay(const std::string& solution = {});
    frmGame* TestPlayWindow() const { return testPlay_; }
    // Check solvable (K): the solver on the board being edited, in the
    // background, with the answer in a dialog.
    void CheckSolvable();
    // Ctrl+C and Ctrl+V: the level being edited as the text kelvory-cli
    // dump writes, on the clipboard; a pasted text that pack refuses is
    // named with its fault, and the board stays.
    void CopyLevel();
    void PasteLevel();
    SolveLimits CheckLimits;

    // EditorView
    void SetCaption(const std::string& caption) override;
    void SetStatusText(const std::string& text) override;
    void EditGateText() override;
    bool ShowLevelInfo() override;
    std::string ChooseLevel() override;
    void ShowHelp() override;
    void CloseWindow() override;
    void LevelSaved() override;

signals:
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Placed {
        QWidget* widget;
        QRect design;
        double pointSize; // 0: the font is left alone
    };
    QLabel* Panel(const QRect& design, const QColor& back);
    QPushButton* Button(const char* name, const QString& text, const QString& tip, const QRect& design);
    QPushButton* GlyphButton(const char* name, unsigned char glyph, const QString& tip, const QRect& design);
    void Place(QWidget* widget, const QRect& design, double pointSize = 0);
    void LayOut();
    // The status text as far as the bar holds it; the whole as its tooltip.
    void ShowStatusText();

    GameState& gs_;
    std::unique_ptr<Editor> editor_;
    BoardView* view_ = nullptr;
    std::map<int, PaletteItem*> palette_;
    std::vector<Placed> placed_;
    double scale_ = 1.0;
    bool closed_ = false;
    frmGame* testPlay_ = nullptr;
    QString statusText_;
};

} // namespace kelvory
