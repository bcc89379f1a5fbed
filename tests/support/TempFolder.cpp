// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempFolder.h"

#include <random>

namespace kelvory::test {

TempFolder::TempFolder()
{
    std::random_device device;
    // The folder name carries a number drawn from random_device, so separate tests get separate
    // folders unless two draws happen to match. create_directories does not fail when the folder
    // already exists.
    path_ = std::filesystem::temp_directory_path() / ("kelvory-test-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // Removal errors go into a discarded error_code, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace kelvory::test
