// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game window's commands as the player chose them. The
// rules know only the described keys: a key the player bound to a command
// is handed on as that command's described key, and a described key whose
// command the player moved elsewhere does nothing. Unbound, every key goes
// through as it always did.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "shell/GameStateFwd.h"
#include "shell/Keys.h"

namespace kelvory {

// Key codes beyond those the rules know, as the same keyboard gives them,
// for keys the player may choose.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyPageUp = 33;
inline constexpr int KeyPageDown = 34;
inline constexpr int KeyEnd = 35;
inline constexpr int KeyHome = 36;
inline constexpr int KeyInsert = 45;
inline constexpr int KeyDelete = 46;
inline constexpr int KeyF1 = 112; // to F12 = 123
inline constexpr int KeyPlus = 187; // the key of "=" and "+"
inline constexpr int KeyComma = 188;
inline constexpr int KeyMinus = 189;
inline constexpr int KeyPeriod = 190;
inline constexpr int KeySlash = 191;

// A key with the modifiers held (a shift state of shell/Keys.h).
struct KeyChord {
    int key = KeyNone;
    int shift = 0;
    bool operator==(const KeyChord&) const = default;
};

// The key's name as the Keys page shows it and the settings keep it:
// "Ctrl+Shift+F5", "X", "Left", "Space", "+".
std::string KeyChordName(KeyChord chord);
// The chord of a name KeyChordName gave; none for any other text.
std::optional<KeyChord> ParseKeyChord(const std::string& name);

enum class GameCommand {
    Left, Right, Up, Down, PickUp, Undo, Redo, Restart, Save, Restore, Load, Next, Previous, Quit, ShowMe,
    ZoomIn, ZoomOut, ZoomNormal, FullScreen,
};
inline constexpr int GameCommandCount = 19;

struct CommandKey {
    GameCommand command;
    const char* name;    // the settings key is "Key" + name
    const char* caption; // as the Keys page lists it
    KeyChord described;
};
const std::array<CommandKey, GameCommandCount>& CommandKeys();

class KeyBindings {
public:
    // The described keys, with X to pick up or drop.
    KeyBindings();

    // The player's keys from the settings; pick-up or drop is the
    // described pick-up key setting (the game state's PickUpKey).
    static KeyBindings Read(GameState& gs);
    // Keeps them: a key left as described is written empty. Pick-up or
    // drop goes to the PickUpOrDropKey setting and the game state.
    void Write(GameState& gs) const;

    KeyChord Of(GameCommand command) const { return keys_[static_cast<std::size_t>(command)]; }
    bool Described() const;

    // Why a key was not bound: another command has it, the window keeps it
    // for something that cannot be moved, or pick-up or drop (which the
    // rules read as one character) was given something else than a plain
    // letter or digit.
    struct Refusal {
        enum class Why { Taken, Kept, NotALetter } why;
        std::string holder; // the caption of what has the key: "Undo", "Record"
        bool operator==(const Refusal&) const = default;
    };
    // Binds the key to the command unless refused.
    std::optional<Refusal> Bind(GameCommand command, KeyChord chord);
    void RestoreDefaults();

    // The key a pressed key becomes for the rules: the described key of the
    // command the player bound it to; none for a described key whose
    // command he bound elsewhere; itself otherwise.
    std::optional<KeyChord> Translate(KeyChord pressed) const;

private:
    std::array<KeyChord, GameCommandCount> keys_{};
};

} // namespace kelvory
