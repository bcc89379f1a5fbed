#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/*.ts up to date with the texts of the sources (the
# windows' tr() texts and the core's KELVORY_TEXT texts) and lists every
# message that still wants a translation. With --check the catalogues are
# left as they are: it only reports, and fails when a message is unfinished
# or a source text is missing from a catalogue (the test translations_complete).
# Level texts live in levels/*/LevelTexts.<language>.txt; the test
# LevelTexts.TheShippedLevelsAreTranslated names the ones that are missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
check=false
[[ ${1:-} == --check ]] && check=true

catalogues=("$root"/translations/kelvory_*.ts)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=()
for ts in "${catalogues[@]}"; do
  if $check; then
    cp "$ts" "$work/"
    targets+=("$work/$(basename "$ts")")
  else
    targets+=("$ts")
  fi
done

# The same options as the build's lupdate target (src/CMakeLists.txt).
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=KELVORY_TEXT \
  "$root/src" -ts "${targets[@]}"

python3 - "${targets[@]}" <<'PY'
import re, sys
failed = False
for path in sys.argv[1:]:
    text = open(path, encoding="utf-8").read()
    source = r'<source>((?:(?!</source>).)*)</source>\s*'
    unfinished = re.findall(source + r'<translation type="unfinished">', text, re.S)
    for english in unfinished:
        print(f"{path.rsplit('/', 1)[-1]}: unfinished: {english[:100]}")
    # A translation must keep the changing parts (%1, %L1, ...) of its source.
    # A plural message is checked form by form.
    for english, translation in re.findall(source + r'<translation>(.*?)</translation>', text, re.S):
        forms = re.findall(r'<numerusform>(.*?)</numerusform>', translation, re.S) or [translation]
        if any(sorted(re.findall(r'%L?\d', english)) != sorted(re.findall(r'%L?\d', form)) for form in forms):
            print(f"{path.rsplit('/', 1)[-1]}: the marks %N differ: {english[:100]}")
            failed = True
    total = text.count("<message>")
    print(f"{path.rsplit('/', 1)[-1]}: {total} messages, {len(unfinished)} unfinished")
    failed = failed or bool(unfinished)
sys.exit(1 if failed else 0)
PY
