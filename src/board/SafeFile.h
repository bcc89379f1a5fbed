// Whole files read and written safely: a size limit on reading, and a write
// that never leaves a half-written file in place of the old one.
#pragma once

#include <cstdint>
#include <string>

namespace kelvory {

// Level files, saved games and recordings are a few kilobytes; anything far
// larger is not one of them, and is not worth holding in memory to find out.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// The whole file; false when it cannot be read or is larger than MaxFileBytes.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes bytes to path so that a failure half-way never destroys the file
// that was there: a temporary file beside it, flushed, renamed over it.
bool ReplaceFileSafely(const std::string& path, const std::string& bytes);

} // namespace kelvory
