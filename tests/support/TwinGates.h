// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The twin-gate level: two question gates side by side ask the same question
// and want different answers, alpha at the first, beta at the second. Past
// both, two steps, lift the diskette, one step, drop it against the
// computer: e e e e x e x, seven keys, seven moves, and no shorter way. The
// wall over the gates keeps him from climbing them.
#pragma once

#include <string>
#include <vector>

#include "support/TestLevel.h"

namespace kelvory::test {

// The bottom three rows of the board, open space above them.
inline const std::vector<std::string> TwinGateBottom = {"bbb.................", "@??..g.ed...........",
                                                         "bbbbbbbbbbbbbbbbbbbb"};
inline const std::vector<GateText> TwinGates = {{14, 2, "Password?//alpha"}, {14, 3, "Password?//beta"}};
inline const std::string TwinGateKeys = "eeeexex";

} // namespace kelvory::test
