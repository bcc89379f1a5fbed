// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the rules know, by the codes they arrive as (those of the
// keyboard the game was first made for), and the modifiers that come with a
// key or a click. A front-end turns its own keys into these; a recording
// plays back as them.
#pragma once

namespace kelvory {

inline constexpr int KeyNone = 0; // no key: a turn does nothing with it
inline constexpr int KeySpaceBar = 32;
inline constexpr int KeyLeftArrow = 37;
inline constexpr int KeyUpArrow = 38;
inline constexpr int KeyRightArrow = 39;
inline constexpr int KeyDownArrow = 40;
// Letters and digits arrive as the character codes of the capitals.
inline constexpr int KeyK = 'K'; // playback goes on with it (and the space bar)
inline constexpr int KeyR = 'R'; // with Ctrl and Shift it takes the blue screen down
inline constexpr int KeyX = 'X'; // pick up or drop

// The shift state: the modifiers held, added.
inline constexpr int ShiftKey = 1;
inline constexpr int CtrlKey = 2;
inline constexpr int AltKey = 4;

// The move keys and the letters a turn is recorded as.
struct MoveKey {
    int code;
    char letter;
};
inline constexpr MoveKey MoveKeys[] = {
    {KeyRightArrow, 'e'}, {KeyLeftArrow, 'w'}, {KeyUpArrow, 'n'}, {KeyDownArrow, 's'}, {KeyX, 'x'},
};

} // namespace kelvory
