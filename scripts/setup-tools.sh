#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the sanitizer suite and the fuzzers need besides the normal
# build's packages (Debian 12): clang with its sanitizer and libFuzzer
# runtimes, and llvm-symbolizer for readable reports. Only
# `scripts/test.sh --sanitize` and scripts/fuzz.sh call it, so that the
# normal build stays lean.
set -euo pipefail

packages=(clang libclang-rt-14-dev llvm cmake make)
"$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" "${packages[@]}"
