#!/usr/bin/env bash
# Installs what the sanitizer suite and the fuzzers need besides the normal
# build's packages (Debian 12): clang with its sanitizer and libFuzzer
# runtimes, and llvm-symbolizer for readable reports. Only
# `scripts/test.sh --sanitize` and scripts/fuzz.sh call it, so that the
# normal build stays lean.
set -euo pipefail

packages=(clang libclang-rt-14-dev llvm cmake make)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
