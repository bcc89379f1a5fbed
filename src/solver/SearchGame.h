// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own rules on a board of the solver's: a Game on a GameState of
// its own, with a platform and a view that show nothing, taking the lean
// path through every turn (the full path once Lean is switched off: it
// counts moves as the player's game does). Each search (or worker thread)
// has its own.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameView.h"
#include "game/StandaloneGame.h"
#include "shell/Platform.h"
#include "solver/Position.h"

namespace kelvory {

// Boxes pass as in playback: a message is read and gone, and a question is
// answered with the asking gate's own answer when the player knows it.
class SearchPlatform : public Platform {
public:
    // The passwords the player knows; empty means every answer of the
    // level's own gates.
    std::vector<std::string> knownAnswers;
    // The game whose gates ask; without one no question is answered.
    const Game* game = nullptr;

    void Beep() override {}
    MessageAnswer MessageBox(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override;
    void Pause(double) override {}
    void PlayWave(const std::string&, const std::string&) override {}
    double SecondsSinceMidnight() override { return 0; }
    LocalTime Now() override { return {}; }
    double Random() override { return 0; }
    std::string ProgramFolder() override { return "."; }

protected:
    void Doze(double) override {}
};

class SilentGameView : public GameView {
public:
    void ShowCounters(int, int, int, int) override {}
    void PlacePlayerPicture(int, int) override {}
    void ShowPlayerPicture(bool) override {}
    void SetPlayerFacing(bool) override {}
    void ShowBlueScreen(bool) override {}
    void ShowCongratulations() override {}
    void SetCaption(const std::string&) override {}
    void SetPhone(Colour, const std::string&) override {}
    void ShowRecordingMarks(bool, bool) override {}
};

// The five keys a search tries, in the order of their letters.
inline constexpr char MoveLetters[] = {'e', 'w', 'n', 's', 'x'};
inline constexpr int MoveCount = 5;

class SearchGame {
public:
    // answers: the passwords the player knows; empty means every answer of
    // the level's own gates.
    explicit SearchGame(const std::vector<std::string>& knownAnswers = {});
    SearchGame(const SearchGame&) = delete;
    SearchGame& operator=(const SearchGame&) = delete;

    // The whole board, the technician, the counters and the level state.
    void Load(const Position& position);
    // One key of the lean path; the cells it changed are in LeanChanges.
    void Press(char letter);

    Game& Rules() { return game_; }
    GameState& State() { return gs_; }
    const GameState& State() const { return gs_; }
    // A cell of the board the rules play on, by its index (0..299).
    char CodeAt(int index) const { return game_.CodeAt(index / BoardColumns + 1, index % BoardColumns + 1); }
    bool FrozenAt(int index) const { return game_.Frozen(index / BoardColumns + 1, index % BoardColumns + 1); }

private:
    StandaloneGame<SearchPlatform, SilentGameView> own_;
    SearchPlatform& platform_ = own_.platform;
    GameState& gs_ = own_.gs;
    Game& game_ = own_.game;
};

} // namespace kelvory
