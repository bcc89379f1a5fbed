// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmLevelLoad.h"

#include <algorithm>

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/BoardView.h"
#include "board/BestResults.h"
#include "game/Par.h"
#include "shell/Helpers.h"
#include "shell/Settings.h"
#include "ui/PackExchange.h"
#include "solver/LevelStart.h"
#include "ui/QtText.h"
#include "board/LevelTexts.h"

namespace kelvory {

namespace {

// Cells of 16 pixels: a computer, a copy of Windows and their frozen look
// can be told apart.
constexpr int PreviewCell = 16;
// The preview starts right of the button column, which ends at x = 544 + 121 = 665.
constexpr int PreviewLeft = 684;
constexpr int PreviewTop = 24;
constexpr int PreviewWidth = PreviewCell * BoardColumns;
constexpr int PreviewHeight = PreviewCell * BoardRows;
// Import and export, side by side below the preview.
constexpr int PackButtonWidth = (PreviewWidth - 8) / 2;
constexpr int PackButtonsTop = PreviewTop + PreviewHeight + 8;
constexpr int PackButtonsHeight = 33;
static_assert(2 * PackButtonWidth + 8 <= PreviewWidth, "the pack buttons fit under the preview");

} // namespace

frmLevelLoad::frmLevelLoad(GameState& gs, QWidget* parent) : QDialog(parent), gs_(gs)
{
    setObjectName("frmLevelLoad");
    setModal(true);
    // The described controls keep their places; the preview widens the
    // dialog to their right and makes it a little taller, with the pack
    // buttons below it.
    setFixedSize(PreviewLeft + PreviewWidth + 16, std::max(241, PackButtonsTop + PackButtonsHeight + 16));

    lbxFiles = new QListWidget(this);
    lbxFiles->setObjectName("lbxFiles");
    lbxFiles->setGeometry(16, 24, 505, 186);
    QFont fixed("Courier New");
    // If Courier New is missing, the typewriter hint still picks a fixed-pitch font, so the
    // entries' columns line up.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPointSizeF(8.25);
    lbxFiles->setFont(fixed);

    Label1 = new QLabel(tr("Change Folder:"), this);
    Label1->move(544, 40);
    cbxlevfolders = new QComboBox(this);
    cbxlevfolders->setObjectName("cbxlevfolders");
    cbxlevfolders->setGeometry(544, 56, 121, 21);
    Label2 = new QLabel(tr("Skill Level Filter:"), this);
    Label2->move(544, 88);
    cbxfilter = new QComboBox(this);
    cbxfilter->setObjectName("cbxfilter");
    cbxfilter->setGeometry(544, 104, 121, 21);
    cmdLoad = new QPushButton(tr("&Load Level"), this);
    cmdLoad->setObjectName("cmdLoad");
    cmdLoad->setGeometry(544, 144, 121, 33);
    // With auto-default off on every button, Enter is not consumed by a focused button. It reaches
    // keyPressEvent and loads the level, whichever button has the focus.
    cmdLoad->setAutoDefault(false);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(544, 184, 121, 33);
    cmdCancel->setAutoDefault(false);

    // The view watches previewBoard_, a member of this dialog. That is why the destructor deletes
    // it by hand.
    Preview = new BoardView(previewBoard_, this);
    Preview->setObjectName("Preview");
    Preview->setGeometry(PreviewLeft, PreviewTop, PreviewWidth, PreviewHeight);
    Preview->SetBackColour(gs_.OpenSpaceColour);
    // The player sees the level as play starts it; the author what the
    // editor will load.
    Preview->setToolTip(gs_.RunMode == RunModeGame ? tr("The selected level as play starts it")
                                                   : tr("The selected level as it is saved"));
    cmdImport = new QPushButton(tr("&Import pack..."), this);
    cmdImport->setObjectName("cmdImport");
    cmdImport->setGeometry(PreviewLeft, PackButtonsTop, PackButtonWidth, PackButtonsHeight);
    cmdImport->setAutoDefault(false);
    cmdImport->setToolTip(tr("Add the level folder of a level pack (.kelvory) to your levels"));
    cmdExport = new QPushButton(tr("E&xport folder..."), this);
    cmdExport->setObjectName("cmdExport");
    cmdExport->setGeometry(PreviewLeft + PreviewWidth - PackButtonWidth, PackButtonsTop, PackButtonWidth,
                           PackButtonsHeight);
    cmdExport->setAutoDefault(false);
    cmdExport->setToolTip(tr("Write the shown level folder as one level pack file to give to others"));

    // The activation, in its order: filter, empty result, lists, caption.
    doubleClicked_ = false;
    chooser_ = std::make_unique<LevelChooser>(gs_);
    filling_ = true;
    for (const std::string& name : gs_.SkillNames)
        cbxfilter->addItem(FromCp1252(name));
    // "All" is the last filter entry, one past the skill names.
    cbxfilter->addItem(tr("All"));
    cbxfilter->setCurrentIndex(chooser_->FilterIndex());
    filling_ = false;
    RefreshLoadLists();
    setWindowTitle(tr("Load %1 Level").arg(QString::fromStdString(ProductTitle())));
    lbxFiles->setFocus();

    // The filter and folder boxes are connected only after they are filled, so building them calls
    // nothing on the chooser.
    connect(cbxfilter, &QComboBox::currentIndexChanged, this, &frmLevelLoad::FilterChosen);
    connect(cbxlevfolders, &QComboBox::currentIndexChanged, this, &frmLevelLoad::FolderChosen);
    connect(cmdLoad, &QPushButton::clicked, this, &frmLevelLoad::LoadLevel);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLevelLoad::reject);
    connect(cmdImport, &QPushButton::clicked, this, &frmLevelLoad::ImportPackChosen);
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        ExportLevelFolderAsPack(gs_, this);
        // After an export the lists are not rebuilt; only the focus returns to the file list.
        lbxFiles->setFocus();
    });
    // The selection counts, not the current row: a list that takes the
    // focus makes its first row current without selecting it.
    connect(lbxFiles, &QListWidget::itemSelectionChanged, this, [this] {
        if (filling_)
            return;
        const QList<QListWidgetItem*> selected = lbxFiles->selectedItems();
        // With no selected row the chooser gets -1. ShowPreview then finds no level and reads an
        // empty file name.
        chooser_->Select(selected.isEmpty() ? -1 : lbxFiles->row(selected.first()));
        ShowPreview();
    });
    // ShowFileList already previewed the restored selection, so this call returns early unless the
    // selection has changed since.
    ShowPreview();
    // A double-click loads when the button is released.
    connect(lbxFiles, &QListWidget::itemDoubleClicked, this, [this] { doubleClicked_ = true; });
    lbxFiles->viewport()->installEventFilter(this);
}

frmLevelLoad::~frmLevelLoad()
{
    // The preview leaves previewBoard_'s observers on the way out; Qt would
    // delete it with the other children only after the members are gone.
    delete Preview;
}

std::string frmLevelLoad::Choose(GameState& gs, QWidget* parent)
{
    frmLevelLoad dialog(gs, parent);
    dialog.exec();
    // The result of exec is not used: the answer is whatever the chooser left in gs.LevelFileName.
    return gs.LevelFileName;
}

void frmLevelLoad::ImportPackChosen()
{
    const QString path = ChoosePackToImport(this);
    // An empty path means no pack was chosen. An empty folder name back from ImportPack means
    // nothing was added, and the lists stay as they were.
    const std::string folder = path.isEmpty() ? std::string() : ImportPack(gs_, this, path, false);
    if (!folder.empty()) {
        // The imported folder becomes the chosen one before both lists are rebuilt around it.
        chooser_->ChooseFolderNamed(folder);
        RefreshLoadLists();
        ShowPreview();
    }
    lbxFiles->setFocus();
}

void frmLevelLoad::RefreshLoadLists()
{
    // Clearing and refilling the folder box emits currentIndexChanged, and the flag keeps those
    // signals from reaching FolderChosen.
    filling_ = true;
    ShowFileList();
    const FolderList& folders = chooser_->Folders();
    cbxlevfolders->clear();
    for (const std::string& name : folders.names)
        cbxlevfolders->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    cbxlevfolders->setCurrentIndex(folders.selected);
    filling_ = false;
}

void frmLevelLoad::ShowFileList()
{
    // This runs both on its own and inside RefreshLoadLists, so the flag is restored rather than
    // cleared. Clearing it would let the folder box's refill through.
    const bool wasFilling = filling_;
    filling_ = true;
    lbxFiles->clear();
    for (const std::string& entry : chooser_->Entries())
        lbxFiles->addItem(FromCp1252(entry));
    MarkLevelRecords();
    if (chooser_->Selected() >= 0) {
        // Making the row current also selects it, but the flag mutes the selection handler, so the
        // chooser's own selection stays in force. The preview is refreshed explicitly below.
        lbxFiles->setCurrentRow(chooser_->Selected());
        lbxFiles->scrollToItem(lbxFiles->currentItem());
    }
    filling_ = wasFilling;
    ShowPreview();
}

void frmLevelLoad::ShowPreview()
{
    if (!Preview)
        return;
    const int selected = chooser_->Selected();
    const std::string name = selected >= 0 && selected < static_cast<int>(chooser_->Levels().size())
                                 ? chooser_->Levels()[static_cast<std::size_t>(selected)].fileName
                                 : std::string();
    // Each file is read once while it stays selected.
    const std::string key = gs_.LevelFolder + "/" + name;
    if (key == previewed_)
        return;
    previewed_ = key;
    LevelFileContent content;
    // This fills previewState_ and previewBoard_, which the view draws, and keeps the file's
    // content for PlayLevelStart.
    const bool read = LoadLevelPreview(gs_, name, previewState_, previewBoard_, &content);
    // The game starts a level with the touching rules applied and loose
    // objects fallen: a computer beside a copy of Windows is shown frozen.
    if (read && gs_.RunMode == RunModeGame) {
        // PlayLevelStart works on a fresh GameState that has only the two colours copied in, so
        // gs_ is never passed to it.
        GameState looks;
        looks.OpenSpaceColour = gs_.OpenSpaceColour;
        looks.FrozenColour = gs_.FrozenColour;
        PlayLevelStart(looks, content, previewState_, previewBoard_);
    }
    Preview->SetPlayerFacing(previewState_.Facing != "w");
    Preview->SetPlayerCell(previewState_.PlayerRow, previewState_.PlayerCol);
    // A player row of 0 or less hides the player in the preview.
    Preview->SetPlayerVisible(previewState_.PlayerRow > 0);
}

void frmLevelLoad::MarkLevelRecords()
{
    // The player's records, after the described columns: the entry itself
    // keeps its text up to the title, so Load reads it as always.
    if (gs_.RunMode != RunModeGame || gs_.BestResultsFile.empty())
        return;
    const BestResultTable best = ReadBestResults(gs_.BestResultsFile);
    const std::string folder = Trim(gs_.LevelFolder);
    const std::vector<LevelSummary>& levels = chooser_->Levels();
    std::vector<int> numbers;
    for (const LevelSummary& level : levels)
        numbers.push_back(level.number);
    // The pars of all listed levels are looked up in one call. Row i of the list is taken as level
    // i.
    const std::map<int, int> pars = FindPars(gs_.ParFile, LevelFolderPath(gs_), folder, numbers);
    for (int row = 0; row < lbxFiles->count() && row < static_cast<int>(levels.size()); ++row) {
        QListWidgetItem* item = lbxFiles->item(row);
        const LevelSummary& level = levels[static_cast<std::size_t>(row)];
        // The game lists the titles in the player's language; the editor
        // keeps the level's own.
        LevelSummary shown = level;
        shown.title = ShownLevelText(gs_, level.number, "title", level.title);
        // An entry is rewritten only when the shown title differs from the level's own.
        if (shown.title != level.title)
            item->setText(FromCp1252(LevelListEntry(gs_, shown)));
        BestResult result;
        // The stored result is matched against the level's own title, not the translated one
        // shown.
        if (const auto at = best.find({folder, level.number}); at != best.end() && IsResultOf(at->second, level.title))
            result = {true, at->second.moves};
        std::optional<int> par;
        if (const auto at = pars.find(level.number); at != pars.end())
            par = at->second;
        QString marks;
        QString tip;
        if (result.completed) {
            // The marks build up in order. A best of 10 with a par of 10, where MadePar holds,
            // gives "✓ best 10 ★ · par 10". A par alone gives "par 7".
            marks = tr("\u2713 best %1").arg(result.moves);
            tip = result.moves == 1 ? tr("Completed; your best is 1 move")
                                    : tr("Completed; your best is %1 moves").arg(result.moves);
        }
        if (MadePar(result, par))
            marks += " \u2605";
        if (par) {
            marks += (marks.isEmpty() ? tr("par %1") : tr(" \u00b7 par %1")).arg(*par);
            tip += (tip.isEmpty() ? tr("Par: ") : tr("; par: ")) +
                   (*par == 1 ? tr("its shortest solution takes 1 move")
                              : tr("its shortest solution takes %1 moves").arg(*par));
        }
        // A level with neither a result nor a par keeps its plain text and gets no tooltip.
        if (marks.isEmpty())
            continue;
        item->setText(item->text() + "  " + marks);
        item->setToolTip(tip);
    }
}

void frmLevelLoad::FilterChosen(int index)
{
    // index < 0 ignores the -1 that clearing the box emits.
    if (filling_ || index < 0)
        return;
    chooser_->SetFilter(index);
    ShowFileList();
    lbxFiles->setFocus();
}

void frmLevelLoad::FolderChosen(int index)
{
    if (filling_ || index < 0)
        return;
    // After the chooser switches folders, the file list and the folder box are both rebuilt, with
    // the flag set so the refill does not call back here.
    chooser_->ChooseFolder(index);
    RefreshLoadLists();
    lbxFiles->setFocus();
}

void frmLevelLoad::LoadLevel()
{
    // The dialog closes only when the chooser reports a successful load; otherwise it stays open.
    if (chooser_->Load())
        accept();
}

void frmLevelLoad::reject()
{
    // Escape and the close button also come here, so the chooser is cancelled on every way out
    // except a load.
    chooser_->Cancel();
    QDialog::reject();
}

void frmLevelLoad::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return or Enter loads from anywhere in the dialog, the combo boxes included.
        LoadLevel();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmLevelLoad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbxFiles->viewport() && event->type() == QEvent::MouseButtonRelease && doubleClicked_) {
        doubleClicked_ = false;
        LoadLevel();
        // Consuming the release keeps the list from handling it as well. The flag is cleared
        // first, so only one load follows each double-click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kelvory
