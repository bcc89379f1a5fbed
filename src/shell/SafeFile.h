// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// How a safe write ended. Only Ok and FolderNotFlushed leave the new file in
// place; every other outcome leaves the old file untouched and no temporary
// file behind.
enum class FileWrite {
    Ok,
    // The new file is in place, but the folder could not be flushed after
    // the rename: a power cut may still take the new name away.
    FolderNotFlushed,
    // A folder, pipe or device stands under the name, or the name is no
    // file's name at all: it is never replaced.
    NotAFile,
    // A file the user may not write, or one that no one may write.
    NotPermitted,
    // No temporary file could be made beside it (no such folder, no right
    // to write there).
    NoTemporary,
    // Writing or flushing the temporary file failed (a full disk, say).
    NotWritten,
    // The temporary file could not be renamed over the old one.
    NotRenamed,
};

// True when the new file is in place, whether or not its folder was flushed.
bool FileInPlace(FileWrite result);

// Who flushes the folder after the rename: the write itself, or the caller
// that puts many files into one folder and flushes it once, with
// FlushFolder, when they are all in place.
enum class FolderFlush { EachFile, Caller };

// Writes bytes to path so that a failure half-way never destroys the file
// that was there: a temporary file of a name no one else uses, created
// beside it (never through a link), flushed, renamed over it, and then the
// folder flushed so that the new name survives a power cut. The file keeps
// its permissions. With FolderFlush::Caller the folder is left to the caller
// and the result is Ok once the file is in place. Once its file is in place,
// a write removes the temporary files earlier writes of the same name left
// when they were cut short (its own pattern only, untouched for a minute).
FileWrite ReplaceFileSafely(const std::string& path, const std::string& bytes,
                            FolderFlush folderFlush = FolderFlush::EachFile);

// Flushes a folder so that the names renamed into it survive a power cut;
// true also where the file system cannot flush a folder at all.
bool FlushFolder(const std::string& folder);

// What the game tells the user about a write of the file named name: empty
// when it went well, the truth about the folder when only its flush failed,
// "could not be written" otherwise.
std::string FileWriteMessage(const std::string& name, FileWrite result);

} // namespace kelvory
