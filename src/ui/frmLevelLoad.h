// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level-load dialog: the level files of a folder with number, skill and
// title, a skill filter and a folder box. Load hands the chosen file's name
// back through LevelFileName; Cancel leaves it empty.
#pragma once

#include <QDialog>
#include <memory>

#include "board/BoardWindow.h"
#include "board/LevelFolders.h"
#include "shell/GameState.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelvory {
class BoardView;
}

namespace kelvory {

class frmLevelLoad : public QDialog {
    Q_OBJECT

public:
    explicit frmLevelLoad(GameState& gs, QWidget* parent = nullptr);
    ~frmLevelLoad() override;

    QListWidget* lbxFiles = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cbxlevfolders = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cbxfilter = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Below the preview: a level pack into a new folder, which the lists
    // then show, and the shown folder out as a pack.
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    // A small picture of the selected level's board, right of the buttons.
    BoardView* Preview = nullptr;
    const BoardWindow& PreviewBoard() const { return previewBoard_; }

    const LevelChooser& Chooser() const { return *chooser_; }

    // Shows the dialog modally: the chosen file's name, empty when cancelled.
    static std::string Choose(GameState& gs, QWidget* parent);

public slots:
    void LoadLevel();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ImportPackChosen();
    void FilterChosen(int index);
    void FolderChosen(int index);
    void RefreshLoadLists();
    void ShowFileList();
    void ShowPreview();
    // After the title: the best result of a completed level, and the par
    // of a level whose par is known.
    void MarkLevelRecords();

    GameState& gs_;
    std::unique_ptr<LevelChooser> chooser_;
    bool filling_ = false;
    bool doubleClicked_ = false;
    GameState previewState_;
    BoardWindow previewBoard_{BoardKind::Game};
    std::string previewed_;
};

} // namespace kelvory
