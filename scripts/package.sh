#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Kelvory in a tree of its own, ./build-package
# (or KELVORY_PACKAGE_BUILD_DIR), without the tests and benchmarks, as Debian
# builds its games, and checks it with lintian.
# Install it with: sudo apt install ./build-package/kelvory_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVORY_PACKAGE_BUILD_DIR:-$root/build-package}
# dpkg-dev gives Debian's flags and, with file, lets CPack compute the
# dependencies from the binaries; binutils strips them; git dates the build.
KELVORY_SETUP_PACKAGES_ONLY=1 "$root/scripts/setup.sh" dpkg-dev file binutils git lintian

# Every time stamp in the package (its files, its archive members, the
# resources built into the game) is the last commit's, so that two builds of
# one commit give the same bytes.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

# Debian's flags with all hardening: stack protector, fortify, format checks,
# relro and bind-now; the source folder is mapped to "." so that where the
# sources lie leaves no trace (dpkg-buildflags maps the current folder).
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# A ccache base folder would hand the compiler relative source paths, which
# the map does not match: the debug data, and with it the programs' build
# IDs, would then depend on the cache.
export CCACHE_BASEDIR=

# A fresh tree at every run, as Debian builds its packages: an older tree
# would keep resources stamped with an earlier commit's time. The programs
# go to games, Debian's place for a game's programs.
if [[ -e $build && ! -f $build/CMakeCache.txt ]]; then
  echo "package.sh: $build exists and is not a build tree; not removing it" >&2
  exit 1
fi
rm -rf "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVORY_BUILD_TESTS=OFF -DKELVORY_BUILD_BENCH=OFF -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)"

cd "$build"
cpack -G DEB
deb=$(ls kelvory_*.deb)
# Every tag fails the build, down to the pedantic ones.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
# What lintian does not look at: the stack protector, the programs' place,
# the licences, traces of the build folder.
"$root/tests/packaging/package_test.sh" "$deb" "$root" "$build"
echo "Package: $build/$deb"
