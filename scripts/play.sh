#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and starts Kelvory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The game, its shipped levels and sounds, not the tests and benchmarks: a
# first start should not wait for them.
KELVORY_BUILD_TARGETS="kelvory shipped_levels sounds" "$root/scripts/setup.sh"
exec "${KELVORY_BUILD_DIR:-$root/build}/bin/kelvory" "$@"
