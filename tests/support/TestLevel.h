// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Level files for tests, written by the game's own writer from a board in the
// test notation ('.', '@', '?', 'D', 'E', b..n).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvory::test {

struct GateText {
    int row, column;
    std::string text;
};

struct TestLevel {
    std::filesystem::path programFolder;
    std::string levelFolder = "RivuRavu01";
    int number = 1;
    std::vector<std::string> rows = {}; // 15 rows of 20 cells
    std::string title = "Test level";
    std::string author = "Tess";
    std::string hint = "";
    int skill = 0;
    std::vector<GateText> gates = {};
};

// Writes KvryNNNN.lev into the level folder (created when missing) and gives
// its path; throws when the writer refuses.
std::filesystem::path WriteTestLevel(const TestLevel& level);

// The given rows at the bottom of an otherwise open board.
std::vector<std::string> BottomRows(std::vector<std::string> bottom);

} // namespace kelvory::test
