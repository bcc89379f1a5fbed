#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game, as a player gets it: installs the build into a fresh
# prefix, checks the installed programs and desktop files, and starts the
# installed game once (offscreen, with its own data home) to see that it makes
# the player's folder from the shipped levels.
#
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -z $game_pid ]] || kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A prefix whose name is not valid UTF-8 (a Latin-1 e acute): the game
# keeps paths as the file system's bytes.
prefix=$work/pr$'\xe9'fix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share/kelvory

# The shipped levels, as installed, are solved by their recordings.
"$prefix/bin/kelvory-cli" verify "$share/RivuRavu01" >"$work/verify.out" || {
  cat "$work/verify.out"; fail "kelvory-cli verify on the installed levels"; }
tail -n 1 "$work/verify.out"

# The installed kelvory-cli finds its picture tool in libexec and draws the
# first level: a PNG of 20 by 15 cells of 10 pixels.
"$prefix/bin/kelvory-cli" render "$share/RivuRavu01/Kvry0001.lev" --cell 10 -o "$work/level.png" ||
  fail "kelvory-cli render from the install"
[[ $(head -c 8 "$work/level.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "render wrote no PNG"
[[ $(od -An -j16 -N8 -tu1 "$work/level.png" | tr -s ' ') == " 0 0 0 200 0 0 0 150" ]] ||
  fail "the installed render's PNG is not 200 x 150"

# Every place that names the version names the package's.
[[ $("$prefix/bin/kelvory" --version) == "Kelvory $version" ]] || fail "kelvory --version"
for option in --version -v; do
  [[ $("$prefix/bin/kelvory-cli" $option) == "kelvory-cli $version" ]] || fail "kelvory-cli $option"
done
metainfo=$prefix/share/metainfo/org.kelvory.kelvory.metainfo.xml
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "newest release in the metainfo is $newest, not $version"
entry=$(gzip -dc "$prefix/share/doc/kelvory/changelog.gz" | head -n 1 | sed -n 's/^kelvory (\([^)]*\)).*/\1/p')
[[ $entry == "$version" ]] || fail "newest changelog entry is $entry, not $version"

# The freedesktop validators have nothing to say. The metainfo's addresses are
# not fetched: the test must not depend on the network.
desktop=$prefix/share/applications/org.kelvory.kelvory.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $out ]] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"

# A level pack is a file type of its own and the game is its handler: the
# caches that Debian's triggers build, built here for the prefix alone, name
# the desktop entry for it.
mime=$prefix/share/mime
[[ -f $mime/packages/kelvory.xml ]] || fail "the level pack's file type is not installed"
out=$(update-mime-database "$mime" 2>&1) || fail "update-mime-database refused kelvory.xml: $out"
grep -qx 'application/x-kelvory-pack' "$mime/types" || fail "the file type database lacks the level pack"
grep -q '\*\.kelvory' "$mime/globs2" || fail "the file type database does not know *.kelvory"
out=$(update-desktop-database "$prefix/share/applications" 2>&1) || fail "update-desktop-database: $out"
handler=$(XDG_DATA_DIRS=$prefix/share XDG_DATA_HOME=$work/no-data XDG_CONFIG_HOME=$work/no-config \
  XDG_CONFIG_DIRS=$work/no-config XDG_CURRENT_DESKTOP= xdg-mime query default application/x-kelvory-pack)
[[ $handler == org.kelvory.kelvory.desktop ]] || fail "xdg-mime names '$handler' as the level pack's handler"
! grep -q '^[EWIP]: ' <<<"$out" || fail "appstreamcli: $out"

# The copyright file is machine-readable and every licence a Files paragraph
# names is spelled out, either in that paragraph or in one of its own.
copyright=$prefix/share/doc/kelvory/copyright
[[ $(head -n 1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright file is not in the machine-readable format"
unexplained=$(awk '
  /^License:/ { name = $2; spelled[name] += 0; next }
  /^ / && name != "" { spelled[name] = 1; next }
  { name = "" }
  END { for (n in spelled) if (!spelled[n]) print n }' "$copyright")
[[ -z $unexplained ]] || fail "licences named but not spelled out in the copyright file: $unexplained"
! grep -qi -e 'all rights reserved' -e 'LicenseRef-proprietary' "$copyright" "$metainfo" ||
  fail "the package still says it is proprietary"
grep -q '<project_license>GPL-3.0-or-later' "$metainfo" || fail "the metainfo names no GPL project licence"
for size in 16 32 48 64 128 256; do
  [[ -s $prefix/share/icons/hicolor/${size}x${size}/apps/org.kelvory.kelvory.png ]] || fail "no ${size}x${size} icon"
done

# Every command and option the tool's help lists is in its manual page, so
# that the two cannot drift apart. The page is read as man shows it, wide
# enough that no word is broken.
page=$(MANWIDTH=1000 LC_ALL=C man -l "$prefix/share/man/man6/kelvory-cli.6.gz" 2>/dev/null)
[[ -n $page ]] || fail "kelvory-cli(6) did not render"
help=$("$prefix/bin/kelvory-cli" --help)
commands=$(sed -n 's/^  \([a-z][a-z]*\) [A-Z].*/\1/p' <<<"$help")
[[ -n $commands ]] || fail "no commands found in kelvory-cli --help"
for command in $commands; do
  grep -qE "kelvory-cli $command( |\$)" <<<"$page" || fail "kelvory-cli(6) has no synopsis of $command"
  grep -qE "^ +$command( |\$)" <<<"$page" || fail "kelvory-cli(6) does not describe $command"
done
options=$(grep -oE -- '(^|[ ,(\[])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ ,(\[]//' | sort -u)
for option in $options; do
  grep -qE -- "(^|[^a-zA-Z-])$option([^a-zA-Z-]|\$)" <<<"$page" || fail "kelvory-cli(6) does not name $option"
done

# The first start of the installed game makes the player's folder before the
# intro shows. The game runs until it is closed: wait for the folder, then end it.
start_game() {
  env -u KELVORY_HOME HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/kelvory" >"$work/game.out" 2>&1 &
  game_pid=$!
  for _ in $(seq 1 100); do
    [[ -f $1 ]] && break
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.out"; fail "the installed game ended at its start"; }
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.out"; fail "the installed game ended at its start"; }
  kill "$game_pid"; wait "$game_pid" 2>/dev/null || true
  game_pid=
}
mkdir -p "$work/home"
user=$work/data/kelvory
# The copies are made in the order of their names; the last one ends the first start.
last=$(cd "$share/RivuRavu01" && printf '%s\n' * | LC_ALL=C sort | tail -n 1)
start_game "$user/RivuRavu01/$last"
diff -r "$share/RivuRavu01" "$user/RivuRavu01" || fail "the player's folder differs from the shipped one"
[[ -z $(find "$user" -name '*.tmp') ]] || fail "half-made copies were left behind"

# The installed tool plays the player's copies.
"$prefix/bin/kelvory-cli" verify "$user/RivuRavu01" >"$work/verify.out" || {
  cat "$work/verify.out"; fail "kelvory-cli verify on the player's folder"; }

# A later start adds what the player lost and keeps what he changed.
printf 'edited\r\n' >"$user/RivuRavu01/Kvry0001.lev"
rm "$user/RivuRavu01/Kvry0002.lev"
start_game "$user/RivuRavu01/Kvry0002.lev"
[[ $(cat "$user/RivuRavu01/Kvry0001.lev") == $'edited\r' ]] || fail "the player's edited level was replaced"
cmp -s "$share/RivuRavu01/Kvry0002.lev" "$user/RivuRavu01/Kvry0002.lev" || fail "the lost level did not come back"
# The best results of an earlier version, beside the settings, move once
# into the player's folder with every result kept.
mkdir -p "$work/config/Kelvory"
printf 'Kelvory best results 2\nRivuRavu01\t1\t42\tOld result\n' >"$work/config/Kelvory/BestResults.txt"
start_game "$user/BestResults.txt"
grep -q $'^RivuRavu01\t1\t42\tOld result$' "$user/BestResults.txt" || fail "the old best results were not moved"
[[ ! -e $work/config/Kelvory/BestResults.txt ]] || fail "the old best-results file was left in place"
echo "installed into $prefix: levels verified, desktop files valid, player's folder made at the first start"
