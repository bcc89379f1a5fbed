// Whole files read and written safely: readers that open only regular files,
// never block and never hold more than a limit, and a write that never leaves
// a half-written file in place of the old one.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace kelvory {

// Level files, saved games and recordings are a few kilobytes; anything far
// larger is not one of them, and is not worth holding in memory to find out.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// How a read ended. NotAFile: a folder, pipe, device or socket, which a
// reader must not open for reading (a pipe would block it for ever).
enum class FileRead { Ok, Unreadable, NotAFile, TooLarge };

// The whole regular file; TooLarge (and nothing read) when it holds more
// than limit bytes.
FileRead ReadRegularFile(const std::string& path, std::string& bytes, std::uintmax_t limit = MaxFileBytes);
// The first limit bytes of a regular file at most, for readers that use only
// the start of a file; the rest is never read.
FileRead ReadFileStart(const std::string& path, std::string& bytes, std::uintmax_t limit);
// All of a stream (standard input, say) up to limit bytes; TooLarge as soon
// as there is more, without reading further.
FileRead ReadStreamBytes(std::istream& in, std::string& bytes, std::uintmax_t limit = MaxFileBytes);

// ReadRegularFile with MaxFileBytes: false when the file cannot be read, is
// not a regular file or is too large.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes bytes to path so that a failure half-way never destroys the file
// that was there: a temporary file of a name no one else uses, created
// beside it (never through a link), flushed, renamed over it, and then the
// folder flushed so that the new name survives a power cut. The file keeps
// its permissions. False, with the old file untouched and no temporary file
// left, when it cannot be written, or is not a regular file, or is one the
// user may not write.
bool ReplaceFileSafely(const std::string& path, const std::string& bytes);

} // namespace kelvory
