#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the same keys with two builds of kelvory-cli and compares the traces.

    scripts/compare_traces.py OLD_CLI NEW_CLI [FOLDER] [--random N]

For every KvryNNNN.lev of FOLDER (the build's shipped folder by default) it
plays the level's recording and N random key strings (seeded, so every run
plays the same keys; with undo, restart and wrong or right gate answers) with
`play --trace`, and prints the first difference. Exit status 1 when any trace
differs. A refactor that should not change behaviour is checked with it.
"""
import os
import random
import subprocess
import sys


def trace(cli, lev, keys, answers):
    args = [cli, "play", lev, "--keys", keys, "--trace"]
    for a in answers:
        args += ["--answer", a]
    return subprocess.run(args, capture_output=True).stdout


def main():
    args = sys.argv[1:]
    runs = 20
    if "--random" in args:
        i = args.index("--random")
        runs = int(args[i + 1])
        del args[i:i + 2]
    if len(args) not in (2, 3):
        sys.exit(__doc__)
    old, new = args[0], args[1]
    folder = args[2] if len(args) == 3 else os.path.join(os.path.dirname(new), "RivuRavu01")
    rng = random.Random(20)
    cases = differ = 0
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".lev"):
            continue
        lev = os.path.join(folder, name)
        plays = []
        rec = lev[:-4] + ".rec"
        if os.path.exists(rec):
            with open(rec, "rb") as f:
                keys = f.read().split(b"\r\n")[1].decode()
            plays.append((keys, []))
        for _ in range(runs):
            keys = "".join(rng.choice("eeewwwnnsssxxxuR") for _ in range(rng.randint(1, 120)))
            answers = [rng.choice(["", "wrong", "alpha"]) for _ in range(3)]
            plays.append((keys, answers))
        for keys, answers in plays:
            cases += 1
            a, b = trace(old, lev, keys, answers), trace(new, lev, keys, answers)
            if a != b:
                differ += 1
                if differ <= 3:
                    la, lb = a.splitlines(), b.splitlines()
                    line = next((i for i in range(min(len(la), len(lb))) if la[i] != lb[i]), min(len(la), len(lb)))
                    print(f"{name} keys {keys!r} answers {answers}: traces differ at line {line + 1}")
                    print("  old:", la[line].decode() if line < len(la) else "(end)")
                    print("  new:", lb[line].decode() if line < len(lb) else "(end)")
    print(f"{cases} plays, {differ} traces differ")
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
