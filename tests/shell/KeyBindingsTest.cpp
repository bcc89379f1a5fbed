// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/GameState.h"
#include "shell/KeyBindings.h"
#include "shell/Settings.h"

namespace kelvory {

// gtest finds PrintTo by argument-dependent lookup in KeyChord's own namespace, which is why it
// sits in kelvory and not in the unnamed namespace. It makes failure messages show a chord as
// {key, modifier bits} instead of raw bytes.
void PrintTo(const KeyChord& chord, std::ostream* out)
{
    *out << "{" << chord.key << ", " << chord.shift << "}";
}

namespace {

using Refusal = KeyBindings::Refusal;
using Why = KeyBindings::Refusal::Why;
// F5 is taken as four codes above KeyF1, so these tests rely on the function keys F1 to F5 being
// numbered in a row.
constexpr int KeyF5 = KeyF1 + 4;

// Each chord in the table must give its name, and that name must parse back to the same chord. The
// names show the modifier order Ctrl, Alt, Shift, with words such as "Left", "Space", "Plus" and
// "Page Down" for keys that are not letters or digits.
TEST(KeyChordNames, NamesReadBackAsTheirKeys)
{
    const std::pair<KeyChord, const char*> names[] = {
        {{KeyX, 0}, "X"},
        {{'7', AltKey}, "Alt+7"},
        {{KeyLeftArrow, 0}, "Left"},
        {{KeySpaceBar, ShiftKey}, "Shift+Space"},
        {{KeyPlus, CtrlKey}, "Ctrl+Plus"},
        {{KeyF5, CtrlKey | ShiftKey}, "Ctrl+Shift+F5"},
        {{KeyPageDown, CtrlKey | AltKey | ShiftKey}, "Ctrl+Alt+Shift+Page Down"},
    };
    for (const auto& [chord, name] : names) {
        EXPECT_EQ(KeyChordName(chord), name);
        EXPECT_EQ(ParseKeyChord(name), chord) << name;
    }
    // The parser rejects each of these: an empty text, a modifier with no key, an unknown
    // modifier, a lower-case letter, a repeated modifier, a function key it does not name, and a
    // spelled-out name outside its list.
    for (const char* text : {"", "Ctrl+", "Hyper+Q", "x", "Ctrl+Ctrl+X", "F13", "Key 5"})
        EXPECT_EQ(ParseKeyChord(text), std::nullopt) << text;
    // A key code with no name gives an empty string, which the parser also refuses, so that key
    // cannot be written to or read from the settings.
    EXPECT_EQ(KeyChordName({200, 0}), "") << "a key without a name cannot be chosen";
}

// With nothing rebound, Described() is true, each command's chord is its described chord, and
// Translate hands that chord on unchanged.
TEST(KeyBindings, TheDescribedKeysGoThroughAsTheyAre)
{
    const KeyBindings bindings;
    EXPECT_TRUE(bindings.Described());
    for (const CommandKey& command : CommandKeys()) {
        EXPECT_EQ(bindings.Of(command.command), command.described);
        EXPECT_EQ(bindings.Translate(command.described), command.described);
    }
    // Chords that are not a command's main key also pass unchanged while nothing is rebound, among
    // them the kept keys C and Ctrl+Z and the unused F5.
    for (const KeyChord other : {KeyChord{'U', ShiftKey}, KeyChord{'C', 0}, KeyChord{'Z', CtrlKey}, KeyChord{KeyF5, 0}})
        EXPECT_EQ(bindings.Translate(other), other);
}

// Translate turns the chord that was pressed into the chord the game rules expect. After Undo
// moves to F5, pressing F5 gives U, while U and Shift+U give nothing.
TEST(KeyBindings, AMovedCommandFollowsItsKeyAndLeavesItsOldKeyDead)
{
    KeyBindings bindings;
    ASSERT_EQ(bindings.Bind(GameCommand::Undo, {KeyF5, 0}), std::nullopt);
    ASSERT_EQ(bindings.Bind(GameCommand::ZoomIn, {KeyPlus, 0}), std::nullopt);
    EXPECT_EQ(bindings.Translate({KeyF5, 0}), (KeyChord{'U', 0}));
    EXPECT_EQ(bindings.Translate({'U', 0}), std::nullopt);
    EXPECT_EQ(bindings.Translate({'U', ShiftKey}), std::nullopt);
    EXPECT_EQ(bindings.Translate({'Z', CtrlKey}), (KeyChord{'Z', CtrlKey})) << "Ctrl+Z stays undo";
    // ZoomIn's described chord is Ctrl+Plus. Bound to a bare Plus, Plus now gives Ctrl+Plus, and
    // the old chord's Ctrl+Shift form is dead as well.
    EXPECT_EQ(bindings.Translate({KeyPlus, 0}), (KeyChord{KeyPlus, CtrlKey}));
    EXPECT_EQ(bindings.Translate({KeyPlus, CtrlKey | ShiftKey}), std::nullopt);
    // U may now serve another command.
    ASSERT_EQ(bindings.Bind(GameCommand::Redo, {'U', 0}), std::nullopt);
    // Redo's described key is Y, so U now gives Y and Y itself gives nothing.
    EXPECT_EQ(bindings.Translate({'U', 0}), (KeyChord{'Y', 0}));
    EXPECT_EQ(bindings.Translate({'Y', 0}), std::nullopt);
    // RestoreDefaults returns every command to its described chord, so U is Undo's key again and
    // passes unchanged.
    bindings.RestoreDefaults();
    EXPECT_TRUE(bindings.Described());
    EXPECT_EQ(bindings.Translate({'U', 0}), (KeyChord{'U', 0}));
}

// A refusal has a reason and the display name of the command involved. Taken means another command
// holds the key. Kept means the key is reserved for a command and cannot be moved onto another.
// NotALetter comes with an empty name when PickUp is offered F5 or Shift+Z.
TEST(KeyBindings, ConflictsAreRefusedAndSayWhatHasTheKey)
{
    KeyBindings bindings;
    EXPECT_EQ(bindings.Bind(GameCommand::Undo, {'Y', 0}), (Refusal{Why::Taken, "Redo"}));
    EXPECT_EQ(bindings.Bind(GameCommand::Left, {KeyX, 0}), (Refusal{Why::Taken, "Pick up or drop"}));
    EXPECT_EQ(bindings.Bind(GameCommand::Undo, {'C', 0}), (Refusal{Why::Kept, "Record"}));
    EXPECT_EQ(bindings.Bind(GameCommand::Quit, {'Z', CtrlKey}), (Refusal{Why::Kept, "Undo"}));
    EXPECT_EQ(bindings.Bind(GameCommand::PickUp, {KeyF5, 0}), (Refusal{Why::NotALetter, ""}));
    EXPECT_EQ(bindings.Bind(GameCommand::PickUp, {'Z', ShiftKey}), (Refusal{Why::NotALetter, ""}));
    // A refused Bind changes nothing, so every command still has its described chord.
    EXPECT_TRUE(bindings.Described()) << "nothing refused was bound";
    // Binding a command to the key it already holds is not counted as a conflict.
    EXPECT_EQ(bindings.Bind(GameCommand::Undo, {'U', 0}), std::nullopt) << "its own key again";
}

// Read takes PickUp's chord from gs.PickUpKey rather than from a Key setting of its own. Write
// puts a new letter back both into gs.PickUpKey and into the PickUpOrDropKey setting.
TEST(KeyBindings, PickUpIsTheDescribedSettingAndXStillPicksUp)
{
    MemorySettingsStore settings;
    GameState gs;
    gs.settings = &settings;
    gs.SettingsSection = "Tarvenix";
    gs.PickUpKey = "Z"; // as the PickUpOrDropKey setting "z" gives it
    KeyBindings bindings = KeyBindings::Read(gs);
    EXPECT_EQ(bindings.Of(GameCommand::PickUp), (KeyChord{'Z', 0}));
    // The rules read the pick-up key themselves: nothing is translated.
    EXPECT_EQ(bindings.Translate({'Z', 0}), (KeyChord{'Z', 0}));
    // X also passes through unchanged even though PickUp is now on Z, so X still reaches the
    // rules.
    EXPECT_EQ(bindings.Translate({KeyX, 0}), (KeyChord{KeyX, 0}));
    ASSERT_EQ(bindings.Bind(GameCommand::PickUp, {'J', 0}), std::nullopt);
    // Write stores under application "Kelvory" and section gs.SettingsSection, as the reads that
    // follow show.
    bindings.Write(gs);
    EXPECT_EQ(gs.PickUpKey, "J");
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "PickUpOrDropKey"), "J");
}

// Write stores each rebound command under "Key" followed by the command's name. A command on its
// described key is written as an empty value. Read then gives every command the chord that was
// chosen, including Alt+Enter for FullScreen.
TEST(KeyBindings, TheSettingsKeepThemAndABadOneIsLeftOut)
{
    MemorySettingsStore settings;
    GameState gs;
    gs.settings = &settings;
    gs.SettingsSection = "Tarvenix";
    KeyBindings chosen;
    ASSERT_EQ(chosen.Bind(GameCommand::Redo, {KeyF5, 0}), std::nullopt);
    ASSERT_EQ(chosen.Bind(GameCommand::Undo, {'Y', 0}), std::nullopt);
    ASSERT_EQ(chosen.Bind(GameCommand::FullScreen, {KeyEnter, AltKey}), std::nullopt);
    chosen.Write(gs);
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "KeyUndo"), "Y");
    EXPECT_EQ(settings.Read("Kelvory", "Tarvenix", "KeyQuit"), "") << "a described key is written empty";
    const KeyBindings read = KeyBindings::Read(gs);
    for (const CommandKey& command : CommandKeys())
        EXPECT_EQ(read.Of(command.command), chosen.Of(command.command)) << command.name;

    // Two commands on one key, a kept key, a key without a name: the
    // described key instead.
    settings.Write("Kelvory", "Tarvenix", "KeyQuit", "F5");
    // C is reserved for Record, so Save cannot take it and falls back to S.
    settings.Write("Kelvory", "Tarvenix", "KeySave", "C");
    // Hyper+L does not parse, so Load falls back to L.
    settings.Write("Kelvory", "Tarvenix", "KeyLoad", "Hyper+L");
    const KeyBindings damaged = KeyBindings::Read(gs);
    EXPECT_EQ(damaged.Of(GameCommand::Save), (KeyChord{'S', 0}));
    EXPECT_EQ(damaged.Of(GameCommand::Load), (KeyChord{'L', 0}));
    // No two commands may end up on one chord. This also covers Quit's F5, which clashes with the
    // F5 that Redo was given above.
    for (const CommandKey& one : CommandKeys())
        for (const CommandKey& other : CommandKeys())
            EXPECT_TRUE(one.command == other.command || !(damaged.Of(one.command) == damaged.Of(other.command)))
                << one.name << " and " << other.name << " share a key";
}

} // namespace
} // namespace kelvory
