#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and runs every test.
#
#   scripts/test.sh              # the normal build in ./build
#   scripts/test.sh --sanitize   # a clang build with AddressSanitizer and
#                                # UndefinedBehaviorSanitizer in ./build-sanitize
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case ${1:-} in
  "") build=${KELVORY_BUILD_DIR:-$root/build} ;;
  --sanitize)
    "$root/scripts/setup-tools.sh"
    build=${KELVORY_SANITIZE_BUILD_DIR:-$root/build-sanitize}
    export KELVORY_BUILD_DIR=$build CC=clang CXX=clang++
    # The benchmarks measure speed, which a sanitized build does not show.
    export KELVORY_CMAKE_OPTIONS="-DKELVORY_SANITIZE=ON -DKELVORY_BUILD_BENCH=OFF"
    # Any error, a leak included, fails its test.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j2
