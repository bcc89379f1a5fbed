/*
 * Opens a plain board window for the game or the editor. The constructor loads the board's
 * prototypes, registers the board in the shared GameState and fills it with open space; in game
 * mode it also reads level 1 into it. A BoardView laid over the board draws it. The GameState
 * pointer is cleared both on close and on destruction, and only while it still points at this
 * board.
 */
#include "board/BoardPreviewWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "board/BoardView.h"
#include "board/LevelFile.h"
#include "shell/Helpers.h"
#include "shell/TextEncoding.h"

namespace kelvory {

BoardPreviewWindow::BoardPreviewWindow(GameState& gs, BoardKind kind, QWidget* parent)
    : QWidget(parent), gs_(gs), board_(std::make_unique<BoardWindow>(kind))
{
    setObjectName(kind == BoardKind::Game ? "frmGame" : "frmEditor");
    setAttribute(Qt::WA_DeleteOnClose);

    gs_.CurrentItem = 1;
    // Prototypes must be in place before CreateBoardCells, which copies the open-space prototype
    // into every cell.
    board_->LoadPrototypes(gs_);
    if (kind == BoardKind::Game)
        gs_.GameWindow = board_.get();
    else
        gs_.EditorWindow = board_.get();

    view_ = new BoardView(*board_, this);
    view_->SetBackColour(gs_.OpenSpaceColour);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(view_->sizeHint());

    CreateBoardCells(gs_, *board_);
    ClearLevelInfo(gs_);
    gs_.LevelNumber = 0;

    if (kind == BoardKind::Game) {
        setWindowTitle(QString::fromStdString(ProductTitle()));
        LoadFirstLevel();
    } else {
        setWindowTitle(QString::fromStdString(ProductTitle() + " Editor"));
    }
}

BoardPreviewWindow::~BoardPreviewWindow()
{
    // The view watches the board: it goes first.
    delete view_;
    view_ = nullptr;
    Detach();
}

void BoardPreviewWindow::Detach()
{
    // Another window may have taken the slot since, so only a pointer to this very board is
    // cleared.
    if (gs_.GameWindow == board_.get())
        gs_.GameWindow = nullptr;
    if (gs_.EditorWindow == board_.get())
        gs_.EditorWindow = nullptr;
}

void BoardPreviewWindow::LoadFirstLevel()
{
    gs_.LevelFileName = LevelFileNameFor(1, ".lev");
    gs_.LevelNumber = 1;
    ReadLevelFile(gs_);
    // An empty state line is taken as no level read, and the level number falls back to 0.
    if (gs_.LevelStateLine.empty()) {
        gs_.LevelNumber = 0;
        return;
    }
    setWindowTitle(QString::fromStdString(Cp1252ToUtf8("Level #" + std::to_string(gs_.LevelNumber) + " by " +
                                                       gs_.LevelAuthor + ":  " + gs_.LevelTitle)));

    // As the game shows a level: walls and shafts over the wall texture.
    for (int row = 1; row <= BoardRows; ++row)
        for (int column = 1; column <= BoardColumns; ++column) {
            Cell& cell = board_->At(row, column);
            if (cell.Tag == 'b' || cell.Tag == 'c') {
                cell.BackStyle = BackStyleTransparent;
                // Painting texture sends no notice, so the single BoardChanged after the loop
                // redraws the whole board.
                board_->PaintTexture(row, column);
            }
        }
    board_->NotifyBoardChanged();
    // A level without a technician leaves the position at 0, and no player is shown.
    if (gs_.PlayerRow > 0 && gs_.PlayerCol > 0) {
        view_->SetPlayerCell(gs_.PlayerRow, gs_.PlayerCol);
        view_->SetPlayerFacing(true);
        view_->SetPlayerVisible(true);
    }
}

void BoardPreviewWindow::closeEvent(QCloseEvent* event)
{
    Detach();
    event->accept();
    emit Closed();
}

} // namespace kelvory
