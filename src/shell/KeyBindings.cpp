// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyBindings.h"

#include <utility>

#include "shell/GameState.h"
#include "shell/Settings.h"
#include "shell/Wording.h"

namespace kelvory {

namespace {

constexpr std::array<CommandKey, GameCommandCount> Commands = {{
    {GameCommand::Left, "Left", KELVORY_TEXT("KeysPage", "Walk left").english, {KeyLeftArrow, 0}},
    {GameCommand::Right, "Right", KELVORY_TEXT("KeysPage", "Walk right").english, {KeyRightArrow, 0}},
    {GameCommand::Up, "Up", KELVORY_TEXT("KeysPage", "Climb or ride up").english, {KeyUpArrow, 0}},
    {GameCommand::Down, "Down", KELVORY_TEXT("KeysPage", "Down through a gate").english, {KeyDownArrow, 0}},
    {GameCommand::PickUp, "PickUp", KELVORY_TEXT("KeysPage", "Pick up or drop").english, {KeyX, 0}},
    {GameCommand::Undo, "Undo", KELVORY_TEXT("KeysPage", "Undo").english, {'U', 0}},
    {GameCommand::Redo, "Redo", KELVORY_TEXT("KeysPage", "Redo").english, {'Y', 0}},
    {GameCommand::Restart, "Restart", KELVORY_TEXT("KeysPage", "Restart").english, {'R', 0}},
    {GameCommand::Save, "Save", KELVORY_TEXT("KeysPage", "Save").english, {'S', 0}},
    {GameCommand::Restore, "Restore", KELVORY_TEXT("KeysPage", "Restore").english, {'E', 0}},
    {GameCommand::Load, "Load", KELVORY_TEXT("KeysPage", "Load").english, {'L', 0}},
    {GameCommand::Next, "Next", KELVORY_TEXT("KeysPage", "Next level").english, {'N', 0}},
    {GameCommand::Previous, "Previous", KELVORY_TEXT("KeysPage", "Previous level").english, {'P', 0}},
    {GameCommand::Quit, "Quit", KELVORY_TEXT("KeysPage", "Quit").english, {'Q', 0}},
    {GameCommand::ShowMe, "ShowMe", KELVORY_TEXT("KeysPage", "Show me").english, {'H', 0}},
    {GameCommand::ZoomIn, "ZoomIn", KELVORY_TEXT("KeysPage", "Larger board").english, {KeyPlus, CtrlKey}},
    {GameCommand::ZoomOut, "ZoomOut", KELVORY_TEXT("KeysPage", "Smaller board").english, {KeyMinus, CtrlKey}},
    {GameCommand::ZoomNormal, "ZoomNormal", KELVORY_TEXT("KeysPage", "Normal board size").english, {'0', CtrlKey}},
    {GameCommand::FullScreen, "FullScreen", KELVORY_TEXT("KeysPage", "Full screen").english, {KeyF1 + 10, 0}},
}};

// Keys the window keeps for commands that are not on the Keys page. The
// captions are marked for the translators: the Keys page shows them.
struct KeptKey {
    KeyChord chord;
    const char* holder;
};
constexpr KeptKey KeptKeys[] = {
    {{'C', 0}, KELVORY_TEXT("KeysPage", "Record").english},
    {{'K', 0}, KELVORY_TEXT("KeysPage", "Playback").english},
    {{KeySpaceBar, 0}, KELVORY_TEXT("KeysPage", "Playback").english},
    {{'O', 0}, KELVORY_TEXT("KeysPage", "Options").english},
    {{KeySlash, ShiftKey}, KELVORY_TEXT("KeysPage", "Help").english},
    {{KeyEscape, 0}, KELVORY_TEXT("KeysPage", "Closing a test-play").english},
    {{'Y', CtrlKey}, KELVORY_TEXT("KeysPage", "Redo").english},
    {{'Z', CtrlKey}, KELVORY_TEXT("KeysPage", "Undo").english},
    {{'R', CtrlKey | ShiftKey}, KELVORY_TEXT("KeysPage", "Rebooting a lost level").english},
};

// The settings keep these English names; the Keys page shows them in the
// player's language, so they are marked for the translators.
const std::pair<int, const char*> KeyNames[] = {
    {KeyLeftArrow, KELVORY_TEXT("KeyNames", "Left").english},
    {KeyUpArrow, KELVORY_TEXT("KeyNames", "Up").english},
    {KeyRightArrow, KELVORY_TEXT("KeyNames", "Right").english},
    {KeyDownArrow, KELVORY_TEXT("KeyNames", "Down").english},
    {KeySpaceBar, KELVORY_TEXT("KeyNames", "Space").english},
    {KeyBackspace, KELVORY_TEXT("KeyNames", "Backspace").english},
    {KeyTab, KELVORY_TEXT("KeyNames", "Tab").english},
    {KeyEnter, KELVORY_TEXT("KeyNames", "Enter").english},
    {KeyEscape, KELVORY_TEXT("KeyNames", "Escape").english},
    {KeyPageUp, KELVORY_TEXT("KeyNames", "Page Up").english},
    {KeyPageDown, KELVORY_TEXT("KeyNames", "Page Down").english},
    {KeyEnd, KELVORY_TEXT("KeyNames", "End").english},
    {KeyHome, KELVORY_TEXT("KeyNames", "Home").english},
    {KeyInsert, KELVORY_TEXT("KeyNames", "Insert").english},
    {KeyDelete, KELVORY_TEXT("KeyNames", "Delete").english},
    {KeyPlus, KELVORY_TEXT("KeyNames", "Plus").english},
    {KeyComma, KELVORY_TEXT("KeyNames", "Comma").english},
    {KeyMinus, KELVORY_TEXT("KeyNames", "Minus").english},
    {KeyPeriod, KELVORY_TEXT("KeyNames", "Period").english},
    {KeySlash, KELVORY_TEXT("KeyNames", "Slash").english},
};

constexpr std::pair<int, const char*> ModifierNames[] = {{CtrlKey, "Ctrl+"}, {AltKey, "Alt+"}, {ShiftKey, "Shift+"}};

bool LetterOrDigit(int key)
{
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

std::string KeyName(int key)
{
    if (LetterOrDigit(key))
        return std::string(1, static_cast<char>(key));
    if (key >= KeyF1 && key < KeyF1 + 12)
        return "F" + std::to_string(key - KeyF1 + 1);
    for (const auto& [code, name] : KeyNames)
        if (code == key)
            return name;
    return {};
}

} // namespace

const std::array<CommandKey, GameCommandCount>& CommandKeys()
{
    return Commands;
}

std::string KeyChordName(KeyChord chord)
{
    const std::string key = KeyName(chord.key);
    if (key.empty())
        return {};
    std::string name;
    for (const auto& [modifier, prefix] : ModifierNames)
        if (chord.shift & modifier)
            name += prefix;
    return name + key;
}

std::optional<KeyChord> ParseKeyChord(const std::string& name)
{
    KeyChord chord;
    std::string rest = name;
    for (bool more = true; more;) {
        more = false;
        for (const auto& [modifier, prefix] : ModifierNames) {
            const std::string text(prefix);
            if (rest.size() > text.size() && rest.compare(0, text.size(), text) == 0 && !(chord.shift & modifier)) {
                chord.shift |= modifier;
                rest.erase(0, text.size());
                more = true;
            }
        }
    }
    for (int key = 1; key < 256 && !rest.empty(); ++key)
        if (KeyName(key) == rest) {
            chord.key = key;
            return chord;
        }
    return std::nullopt;
}

KeyBindings::KeyBindings()
{
    RestoreDefaults();
}

void KeyBindings::RestoreDefaults()
{
    for (const CommandKey& command : Commands)
        keys_[static_cast<std::size_t>(command.command)] = command.described;
}

bool KeyBindings::Described() const
{
    for (const CommandKey& command : Commands)
        if (!(Of(command.command) == command.described))
            return false;
    return true;
}

KeyBindings KeyBindings::Read(GameState& gs)
{
    KeyBindings bindings;
    for (const CommandKey& command : Commands) {
        KeyChord& key = bindings.keys_[static_cast<std::size_t>(command.command)];
        if (command.command == GameCommand::PickUp) {
            if (!gs.PickUpKey.empty())
                key = {static_cast<unsigned char>(gs.PickUpKey[0]), 0};
        } else if (const std::optional<KeyChord> chord =
                       ParseKeyChord(ReadSetting(gs, std::string("Key") + command.name))) {
            key = *chord;
        }
    }
    // A key the player could not have chosen (a kept one, or one that two
    // commands share) is read as if its setting were not there, until no
    // command shares a key.
    for (bool changed = true; changed;) {
        changed = false;
        for (const CommandKey& command : Commands) {
            KeyChord& key = bindings.keys_[static_cast<std::size_t>(command.command)];
            if (key == command.described || command.command == GameCommand::PickUp)
                continue;
            const KeyChord chosen = key;
            key = command.described;
            if (bindings.Bind(command.command, chosen)) {
                changed = true; // back to the described key
            }
        }
    }
    return bindings;
}

void KeyBindings::Write(GameState& gs) const
{
    for (const CommandKey& command : Commands) {
        const KeyChord chord = Of(command.command);
        if (command.command == GameCommand::PickUp) {
            const std::string key(1, static_cast<char>(chord.key));
            if (key != gs.PickUpKey) {
                WriteSetting(gs, gs.SettingsSection, "PickUpOrDropKey", key);
                gs.PickUpKey = key;
            }
            continue;
        }
        WriteSetting(gs, gs.SettingsSection, std::string("Key") + command.name,
                     chord == command.described ? std::string() : KeyChordName(chord));
    }
}

std::optional<KeyBindings::Refusal> KeyBindings::Bind(GameCommand command, KeyChord chord)
{
    if (command == GameCommand::PickUp && !(LetterOrDigit(chord.key) && chord.shift == 0))
        return Refusal{Refusal::Why::NotALetter, {}};
    for (const KeptKey& kept : KeptKeys)
        if (kept.chord == chord)
            return Refusal{Refusal::Why::Kept, kept.holder};
    for (const CommandKey& other : Commands)
        if (other.command != command && Of(other.command) == chord)
            return Refusal{Refusal::Why::Taken, other.caption};
    keys_[static_cast<std::size_t>(command)] = chord;
    return std::nullopt;
}

std::optional<KeyChord> KeyBindings::Translate(KeyChord pressed) const
{
    // Pick-up or drop is no translation: the rules read its key themselves,
    // and X picks up beside it as described.
    for (const CommandKey& command : Commands)
        if (command.command != GameCommand::PickUp && Of(command.command) == pressed)
            return command.described;
    // Shift makes no other command of a described key, so it does not keep
    // a moved command's key alive either.
    const int held = pressed.shift & ~ShiftKey;
    for (const CommandKey& command : Commands)
        if (command.command != GameCommand::PickUp && !(Of(command.command) == command.described) &&
            command.described.key == pressed.key && (command.described.shift & ~ShiftKey) == held)
            return std::nullopt;
    return pressed;
}

} // namespace kelvory
