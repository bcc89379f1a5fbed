// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules ask of the game window. The Qt window implements it for
// real; tests and the headless tool record the calls (ScriptedGameView).
#pragma once

#include <optional>
#include <string>

#include "board/BestResults.h"
#include "shell/Colour.h"

namespace kelvory {

// What a short notice beside the board tells: how a save or a restore went.
// ResultNotRecorded: a win whose best result could not be written down (its
// file could not be read whole or written, or another copy of the game kept it).
enum class Notice { Saved, NotSaved, NothingToRestore, Restored, ResultNotRecorded };

// What the window tells of the level's records beside the board.
struct LevelRecords {
    // The player's own best (not completed until he has won it unaided).
    BestResult best;
    // The moves of the level's shortest solution; none when not known.
    std::optional<int> par;
    // This attempt at the level has had help (Show me played a move, or a
    // playback played keys): a win is not the player's own.
    bool assisted = false;
    // The moves of the win with help just made; none otherwise.
    std::optional<int> wonWithHelp;
    bool operator==(const LevelRecords&) const = default;
};

class GameView {
public:
    virtual ~GameView() = default;

    // The four counter labels: computers (boxed + frozen), copies of
    // Windows, rival diskettes, moves.
    virtual void ShowCounters(int computers, int windows, int diskettes, int moves) = 0;
    // Puts the technician picture onto the cell (row, column).
    virtual void PlacePlayerPicture(int row, int column) = 0;
    virtual void ShowPlayerPicture(bool shown) = 0;
    virtual void SetPlayerFacing(bool east) = 0;
    // The loss screen (lblBlue and lblBlue2), up or down.
    virtual void ShowBlueScreen(bool shown) = 0;
    // The congratulations window, modal.
    virtual void ShowCongratulations() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetPhone(Colour colour, const std::string& tooltip) = 0;
    virtual void ShowRecordingMarks(bool recording, bool playback) = 0;
    // The level-load dialog, modal: the chosen file's name (the dialog has
    // set LevelFileName and perhaps LevelFolder too), empty when cancelled.
    // Until the dialog exists nothing can be chosen.
    virtual std::string ChooseLevel() { return {}; }
    virtual void ShowHelp() {}
    // Show me: the next move of a shortest solution from here, played for
    // the player (a window without a solver shows nothing).
    virtual void ShowMe() {}
    virtual void CloseWindow() {}
    // The player's options (sound, falling speed, board size).
    virtual void ShowOptions() {}
    // A short notice beside the board that goes by itself; the window words
    // it ("Game saved").
    virtual void ShowNotice(Notice /*notice*/) {}
    // The records of the level now in the window: shown when a level comes
    // into the window, when an attempt first has help, and when it is won.
    virtual void ShowBestResult(const LevelRecords& /*records*/) {}
    // Removes the picture painted on the window (the wall textures of the
    // previous level live in the board window itself).
    virtual void ClearWindowPicture() {}
};

} // namespace kelvory
