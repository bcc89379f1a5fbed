#!/usr/bin/env bash
# Sets everything up and starts Kelvory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "${KELVORY_BUILD_DIR:-$root/build}/bin/kelvory" "$@"
