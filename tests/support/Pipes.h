// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Readers facing a named pipe: a reader that opens one waits for a writer,
// and a test of that must not wait with it for ever.
#pragma once

#include <filesystem>
#include <functional>

namespace kelvory::test {

// Runs work, which may open pipe. True when it returned by itself within
// ten seconds; false when it was stuck, after releasing it by opening the
// pipe for writing and closing it again (the reader then sees its end).
bool ReturnsWithoutWaiting(const std::filesystem::path& pipe, const std::function<void()>& work);

} // namespace kelvory::test
