#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and starts Kelvory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "${KELVORY_BUILD_DIR:-$root/build}/bin/kelvory" "$@"
