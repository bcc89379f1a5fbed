#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers hold: each probe includes what its layer must not see, and its
# build fails with the compiler not finding that header (not for any other
# reason, which would make the check pass by accident).
#   check_layers.sh BUILD_DIR
set -uo pipefail
build=$1
status=0
for probe in board_reaches_game core_reaches_qt; do
  case $probe in
    board_reaches_game) header=game/Game.h ;;
    core_reaches_qt) header=QString ;;
  esac
  out=$(cmake --build "$build" --target "layer_probe_$probe" 2>&1)
  if [[ $? -eq 0 ]]; then
    echo "FAIL: layer_probe_$probe built: an include ran back up a layer"
    status=1
  # gcc says "Name: No such file", clang "'Name' file not found".
  elif ! grep -Eq "$header: No such file|'$header' file not found" <<<"$out"; then
    echo "FAIL: layer_probe_$probe failed for another reason:"
    echo "$out"
    status=1
  else
    echo "ok: layer_probe_$probe cannot see $header"
  fi
done
exit $status
