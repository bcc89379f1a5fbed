#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Kelvory in ./build and checks it with lintian.
# Install it with: sudo apt install ./build/kelvory_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVORY_BUILD_DIR:-$root/build}
# dpkg-dev and file let CPack compute the dependencies from the binaries.
"$root/scripts/setup.sh" dpkg-dev file lintian
cd "$build"
rm -f kelvory_*.deb
cpack -G DEB
deb=$(ls kelvory_*.deb)
# Errors fail the build; warnings and notes are shown.
lintian --fail-on error "$deb"
echo "Package: $build/$deb"
