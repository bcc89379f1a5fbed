#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as built by scripts/package.sh, which runs this after
# lintian: every program hardened as Debian's flags make it and stripped of
# the compiler's notes, the programs where Debian keeps a game's, the
# licences in the copyright file, and no trace of the folder it was built in.
#
#   package_test.sh DEB SOURCE_DIR BUILD_DIR
set -euo pipefail
deb=$1 source=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$work"

# Every ELF file, so that a program added to the install rules is checked too.
programs=()
while IFS= read -r -d '' file; do
  [[ $(head -c 4 "$file" | od -An -tx1 | tr -d ' \n') == 7f454c46 ]] && programs+=("$file")
done < <(find "$work" -type f -print0)
[[ ${#programs[@]} -ge 2 ]] || fail "the package holds ${#programs[@]} programs, not the game and the tool"
for file in "${programs[@]}"; do
  name=${file#"$work"}
  # Programs a player runs live in /usr/games; the picture tool that
  # kelvory-cli render hands over to is a helper of the package's own.
  [[ $name == /usr/games/* || $name == /usr/libexec/kelvory/* ]] || fail "$name is not in /usr/games"
  # Read whole first: grep -q would stop reading early and fail the pipe.
  elf=$(readelf -hdlSW --dyn-syms "$file")
  grep -q 'Type: *DYN' <<<"$elf" || fail "$name is not position-independent"
  grep -q 'FLAGS.*BIND_NOW' <<<"$elf" || fail "$name is not linked with -z now"
  grep -q GNU_RELRO <<<"$elf" || fail "$name has no read-only relocations"
  grep -q '__stack_chk_fail' <<<"$elf" || fail "$name has no stack protector"
  ! grep -qE '\] \.comment ' <<<"$elf" || fail "$name keeps its .comment section"
done

# The licences: the copyright file, with the code's licence named where
# Debian keeps its text and the assets' licence spelled out in full.
copyright=$work/usr/share/doc/kelvory/copyright
[[ -f $copyright ]] || fail "no copyright file"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point to the GPL's text"
grep -q 'Attribution-ShareAlike 4.0 International Public License' "$copyright" ||
  fail "the copyright file does not hold the CC-BY-SA-4.0 text"

# Where the sources and the tree lay leaves no trace: two builds in different
# places give the same package.
for place in "$source" "$build"; do
  leaked=$(grep -rlF "$place" "$work" || true)
  [[ -z $leaked ]] || fail "these files name $place: $leaked"
done
echo "package checked: ${#programs[@]} programs hardened and stripped, licences and copyright in place"
