// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameState and what it points to, by name only: a header that passes them by
// reference includes this, so that most files compile without the whole state
// record.
#pragma once

namespace kelvory {

class Platform;
class SettingsStore;
class BoardWindow;
struct GameState;

} // namespace kelvory
