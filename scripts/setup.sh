#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs (Debian 12 packages), then configures and
# builds Kelvory incrementally in ./build. Called by play.sh, test.sh and
# package.sh; arguments name further packages that the caller needs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVORY_BUILD_DIR:-$root/build}

# libzip-dev reads and writes level packs; libgif-dev encodes the
# animations of kelvory-cli render; librsvg2-bin renders the icon sizes;
# desktop-file-utils and appstream validate the installed desktop entry and
# metainfo in the tests, where shared-mime-info and xdg-utils show that the
# game opens level packs; python3 runs the campaign's checks.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libsdl2-dev libgtest-dev libgmock-dev
          libbenchmark-dev libzip-dev libgif-dev librsvg2-bin desktop-file-utils appstream shared-mime-info
          xdg-utils python3 qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n "$@")
"$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" "${packages[@]}"
# KELVORY_SETUP_PACKAGES_ONLY: install, but leave configuring and building
# to the caller (package.sh configures a tree of its own with other flags).
[[ -z ${KELVORY_SETUP_PACKAGES_ONLY:-} ]] || exit 0

# KELVORY_CMAKE_OPTIONS: further options for a tree's first configuration
# (test.sh --sanitize uses it for its own tree).
if [[ ! -f $build/CMakeCache.txt ]]; then
  # shellcheck disable=SC2086 # the options are words
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KELVORY_CMAKE_OPTIONS:-}
fi
# KELVORY_BUILD_TARGETS: build only these targets (play.sh builds just the
# game and what it runs with); everything when not set.
targets=()
for target in ${KELVORY_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" "${targets[@]}"
