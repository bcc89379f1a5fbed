// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keystroke recordings ("KvryNNNN.rec"): the title of the completed level on
// the first line, the keys that solved it on the second.
#pragma once

#include <cstddef>
#include <string>

namespace kelvory {

struct RecordingFile {
    std::string title;
    std::string keys;
};

// The most keys a recording can play: the playback position is a 16-bit
// counter.
inline constexpr std::size_t MaxRecordedKeys = 32767;
// Only so much of a file is read; a longer one holds nothing more that
// could be played.
inline constexpr std::size_t MaxRecordingBytes = 1u << 20;

// Reads the two lines of a recording from any bytes: lines end in CR LF, LF
// or CR; a missing line is empty; keys beyond MaxRecordedKeys are dropped.
RecordingFile ParseRecordingFile(const std::string& bytes);
// The bytes of a recording: both lines ended by CR LF. Line breaks inside
// the title become blanks, so that the file keeps its two lines.
std::string RecordingFileBytes(const std::string& title, const std::string& keys);
// Reads at most MaxRecordingBytes of path; false when it cannot be read.
bool ReadRecordingBytes(const std::string& path, std::string& bytes);

} // namespace kelvory
