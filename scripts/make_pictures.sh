#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the pictures of the README and the metainfo from the build in
# ./build (or KELVORY_BUILD_DIR), so that they always show the current game:
#   docs/solution.gif        the recorded solution of Trapdoors (kelvory-cli render)
#   docs/screenshots/*.png   the game window on a virtual display (Xvfb) with a
#                            window manager (openbox), driven by xdotool:
#                            game.png (level 1), replay.png (the replay mode
#                            watching level 1's recording), level-load.png
#                            (the level-load dialog with its picture)
# The player's files live in a temporary home, never the real one. Needs
# xvfb, openbox, xdotool and imagemagick (installed when missing).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVORY_BUILD_DIR:-$root/build}
bin=$build/bin
"$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" xvfb openbox xdotool imagemagick

levels=$bin/RivuRavu01
# Found by its title, since the campaign's order (and so its number) can change.
solved=$(grep -l '^title: Trapdoors$' "$root"/levels/RivuRavu01/Kvry*.txt | head -n 1)
solved=$(basename "$solved" .txt)
"$bin/kelvory-cli" render "$levels/$solved.lev" --recording "$levels/$solved.rec" --cell 20 \
  -o "$root/docs/solution.gif"

work=$(mktemp -d)
xvfb= wm= game=
cleanup() {
  for pid in $game $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/program" "$root/docs/screenshots"
cp -r "$levels" "$bin"/*.wav "$work/program/"

# A display number nobody uses.
display=:$((100 + RANDOM % 400))
while [[ -e /tmp/.X11-unix/X${display#:} ]]; do display=:$((100 + RANDOM % 400)); done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
# The game in English, its sounds silent, its settings in the temporary home.
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share LANG=C.UTF-8 \
  LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy "$bin/kelvory" --program-folder "$work/program" >"$work/game.log" 2>&1 &
game=$!
sleep 3

keys() { xdotool key --delay 150 "$@"; sleep "${pause:-1.5}"; }
# The active window as the player sees it, frame and title included.
shoot() { import -frame -window "$(xdotool getactivewindow)" "$root/docs/screenshots/$1"; }

keys Return             # Play Game: level 1, whose guide greets the player
keys Return             # the guide's first message read
shoot game.png
keys shift+k            # watch the recording, at twice the speed
pause=6 keys plus
keys space              # paused a little way in
shoot replay.png
keys t                  # taken over: the window is the player's again
keys r
keys l                  # the level-load dialog, with the picture of the level
keys Down Down Down Down
shoot level-load.png
keys Escape
echo "wrote docs/solution.gif and docs/screenshots/{game,replay,level-load}.png"
