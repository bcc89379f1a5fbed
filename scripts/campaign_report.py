#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the shipped campaign with kelvory-cli and draws its difficulty chart.

    campaign_report.py analyse TEXT...      solve level texts, print what each
                                            shortest solution does
    campaign_report.py rec TEXT...          write KvryNNNN.rec from the solver's keys
                                            (kelvory-cli solve --rec)
    campaign_report.py report [--chart SVG] [--markdown MD] [--pictures DIR] [--folder DIR]
                                            the whole folder: verify --optimal,
                                            the moves and mechanics of every
                                            shortest solution, pairwise board
                                            differences, per-skill medians;
                                            --markdown writes docs/levels.md
                                            with the ideas of docs/level-ideas.tsv;
                                            every level from 2 on is solved again
                                            without its lesson (docs/level-lessons.tsv);
                                            --pictures a small picture of every
                                            level's start (kelvory-cli render)
                                            into DIR, which the page shows
    campaign_report.py order [--dry-run] [--folder DIR]
                                            number the levels by concept
                                            (docs/level-concepts.tsv, see plan;
                                            level 1, the tutorial, stays first),
                                            rising in difficulty within each,
                                            and cut them into four skills whose
                                            medians rise on every figure; the
                                            texts, recordings, pictures and
                                            translations move together.
                                            --dry-run prints the order, each
                                            level's concept, figures and reason

The CLI is taken from --cli (default build/bin/kelvory-cli). Level texts are
packed into a temporary folder, so the script works from the sources alone.
Every level is measured once, by one run of `kelvory-cli verify --optimal
--json --search keys` over that folder (the key-by-key search, whose count of
positions is the figure of positions explored): its header, its recording played back and its
shortest solution come from there, and what a solution does from replaying it
with `kelvory-cli play --trace`. The script reads no level text and writes no
recording itself.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "levels", "RivuRavu01")
SKILLS = ["Beginner", "Intermediate", "Advanced", "Expert"]
NAMES = {"d": "Windows", "e": "computer", "f": "pirate", "g": "diskette",
         "h": "old diskette", "i": "worm", "j": "rival computer", "m": "mouse"}
COLOURS = ["#3a9d4a", "#2f74c0", "#e08a1e", "#c0392b"]


def run(cli, *args):
    out = subprocess.run([cli, *args], capture_output=True, text=True)
    return out.returncode, out.stdout, out.stderr


def level_texts(folder):
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if re.match(r"Kvry\d{4}\.txt$", f))


def pack(cli, text, folder):
    """Packs a level text into folder; gives the level file, or None and the reason."""
    lev = os.path.join(folder, os.path.basename(text)[:-4] + ".lev")
    code, out, err = run(cli, "pack", text, lev)
    return (lev, None) if code == 0 else (None, f"{text}: pack failed: {(err or out).strip()}")


def measure(cli, texts, folder):
    """Packs the level texts, with their recordings, into folder and measures
    them with one run of verify --optimal --json: gives each level's JSON line,
    with "text" (its source) and "lev" (its packed file), and the problems met."""
    sources, problems = {}, []
    for text in texts:
        if os.path.basename(text)[:-4] + ".lev" in sources:
            problems.append(f"{text}: another text of that name is measured already")
            continue
        lev, problem = pack(cli, text, folder)
        if problem:
            problems.append(problem)
            continue
        sources[os.path.basename(lev)] = text
        rec = text[:-4] + ".rec"
        if os.path.exists(rec):
            shutil.copyfile(rec, lev[:-4] + ".rec")
    if not sources:
        return [], problems
    code, out, err = run(cli, "verify", folder, "--optimal", "--json", "--search", "keys")
    levels = []
    for line in out.splitlines():
        level = json.loads(line)
        level["text"], level["lev"] = sources[level["file"]], os.path.join(folder, level["file"])
        levels.append(level)
    if code not in (0, 1) or len(levels) != len(sources):
        problems.append(f"verify measured {len(levels)} of {len(sources)} levels: {err.strip()}")
    return levels, problems


def solution(level):
    """The level's shortest solution as verify found it, or None."""
    s = level.get("solve")
    return s if s and s["result"] == "solved" else None


def counts(board, chars):
    return sum(row.count(c) for row in board for c in chars)


def enter(entered, before, after):
    """Adds the cells Ivo takes up after a key to entered: where he stands,
    the cell over him while he carries, and on a fall the cells he falls
    through (with his load over them), straight down or after a step off a
    ledge. Rides go up a shaft, which is not open floor space, so they add
    only where they end."""
    (r0, c0), (r, c) = before["player"], after["player"]
    rows = range(r0, r + 1) if abs(c - c0) <= 1 and r > r0 else [r]
    for row in rows:
        entered.add((row, c))
        if after["carrying"] and row > 1:
            entered.add((row - 1, c))


def classify(cli, lev, keys):
    """Replays keys and names what each one did: pick-ups, drops, rides and the
    rules that acted (freezing, installing, pirates, worms, mouse, false floors,
    gates), and gives the board it started from; None when the level does not play."""
    code, out, err = run(cli, "play", lev, "--keys", keys, "--trace",
                         "--setting", "Passwords=JUMP PAST")
    states = [json.loads(l) for l in out.splitlines() if '"event":"state"' in l]
    if not states:
        return None
    picks = drops = rides = item_rides = 0
    used = set()
    entered = set()
    enter(entered, states[0], states[0])
    stood = {states[0]["player"][0]}
    for key, before, after in zip(keys, states, states[1:]):
        b, a = before["board"], after["board"]
        enter(entered, before, after)
        stood.add(after["player"][0])
        rise = before["player"][0] - after["player"][0]
        if rise < 0:
            used.add("Ivo falls")
        elif key == "n" and rise == 1:
            used.add("Ivo climbs")
        # Onto a rival computer that was one before: not the one just installed under him.
        r, c = after["player"]
        if before["player"] != after["player"] and r < len(a) and a[r][c - 1] == b[r][c - 1] == "j":
            used.add("stands on rival computer")
        if key == "x":
            if not before["carrying"] and after["carrying"]:
                picks += 1
                r, c = after["player"]
                used.add("carries " + NAMES.get(a[r - 2][c - 1], a[r - 2][c - 1]))
            elif before["carrying"] and not after["carrying"]:
                drops += 1
            elif counts(b, "m") and b != a and not after["carrying"]:
                used.add("mouse runs")
        if key == "n":
            if before["player"][0] - after["player"][0] > 1:
                rides += 1
                used.add("Ivo rides")
            elif before["carrying"] and not after["carrying"] and \
                    before["player"] == after["player"]:
                item_rides += 1
                used.add("diskette rides")
        if counts(a, "DE") > counts(b, "DE"):
            used.add("freeze")
            # Frozen where nothing held it up before or after: the pair holds
            # itself up (not a floor that broke under it in the same key).
            if any(a[y][x] in "DE" and b[y][x] not in "DE" and y + 1 < len(a) and a[y + 1][x] == b[y + 1][x] == "."
                   for y in range(len(a)) for x in range(len(a[y]))):
                used.add("mid-air freeze")
        if after["counts"]["rivalComputers"] > before["counts"]["rivalComputers"]:
            used.add("install")
            if after["counts"]["rivalComputers"] - before["counts"]["rivalComputers"] > 1:
                used.add("one diskette, two computers")
        if counts(a, "f") < counts(b, "f"):
            used.add("pirate copies")
        if counts(a, "h") > counts(b, "h") and counts(a, "g") < counts(b, "g"):
            used.add("worm spoils")
        if counts(a, "n") < counts(b, "n"):
            used.add("false floor breaks")
        if len(after.get("gates", [])) < len(before.get("gates", [])):
            used.add("gate")
            # A gate with an answer asks a question; the others only tell.
            opened = [g for g in before.get("gates", []) if g not in after.get("gates", [])]
            if any("//" in g[2] for g in opened):
                used.add("question gate")
    won = states and states[-1]["levelState"] >= 2
    board = states[0]["board"]
    open_cells = sum(1 for row in board for x in row if x not in "bc")
    entered = {(r, c) for r, c in entered if board[r - 1][c - 1] not in "bc"}
    return {"picks": picks, "drops": drops, "rides": rides + item_rides,
            "ivo_rides": rides, "item_rides": item_rides,
            "used": sorted(used), "won": bool(won), "board": board,
            "walls": counts(board, "b") / 300,
            "entered": len(entered) / open_cells if open_cells else 0,
            "heights": len(stood)}


def analyse(args):
    with tempfile.TemporaryDirectory() as tmp:
        levels, problems = measure(args.cli, args.texts, tmp)
        for level in levels:
            name = os.path.basename(level["text"])
            s = level.get("solve")
            if not s:
                print(f"{name}: PROBLEM: {level['problem']}", flush=True)
                continue
            line = f"{name} skill {level['skill']} {level['title']!r}: " \
                   f"{s['result']} states {s['states']} {s['seconds']:.2f}s"
            c = classify(args.cli, level["lev"], s["keys"]) if solution(level) else None
            if c:
                line += f" len {s['length']} p/d/r {c['picks']}/{c['drops']}/{c['rides']}" \
                        f" wall {c['walls']:.0%} entered {c['entered']:.0%} heights {c['heights']}" \
                        f" uses {','.join(c['used'])}\n    {s['keys']}"
            print(line, flush=True)
    for p in problems:
        print("PROBLEM:", p)


def write_rec(args):
    """The game's own recording of each level's shortest solution, written by
    kelvory-cli solve --rec beside the level text."""
    with tempfile.TemporaryDirectory() as tmp:
        for text in args.texts:
            lev, problem = pack(args.cli, text, tmp)
            if problem:
                print("PROBLEM:", problem)
                continue
            rec = text[:-4] + ".rec"
            code, out, err = run(args.cli, "solve", lev, "--seconds", "120", "--rec", rec)
            lines = out.strip().splitlines()
            s = json.loads(lines[-1]) if lines else {"result": err.strip()}
            print(f"{rec}: {s['length']} keys" if code == 0 else f"{text}: {s['result']}")


def chart(rows, path):
    """States explored per level, log scale, one bar per level coloured by skill."""
    import math
    w, h, left, bottom, top = 960, 360, 60, 40, 30
    n = len(rows)
    bar = (w - left - 20) / n
    hi = math.ceil(math.log10(max(r["states"] for r in rows)))
    lo = 1

    def y(v):
        v = max(math.log10(max(v, 1)), lo)
        return top + (h - top - bottom) * (1 - (v - lo) / (hi - lo))

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
             f'font-family="sans-serif" font-size="11">',
             f'<rect width="{w}" height="{h}" fill="white"/>',
             f'<text x="{left}" y="18" font-size="13">States the solver explores per level '
             f'(log scale), coloured by skill</text>']
    for p in range(lo, hi + 1):
        yy = y(10 ** p)
        parts.append(f'<line x1="{left}" y1="{yy:.1f}" x2="{w - 20}" y2="{yy:.1f}" stroke="#ddd"/>')
        parts.append(f'<text x="{left - 6}" y="{yy + 4:.1f}" text-anchor="end">1e{p}</text>')
    for i, r in enumerate(rows):
        x = left + i * bar
        yy = y(r["states"])
        parts.append(f'<rect x="{x + 1:.1f}" y="{yy:.1f}" width="{bar - 2:.1f}" '
                     f'height="{h - bottom - yy:.1f}" fill="{COLOURS[r["skill"]]}">'
                     f'<title>{r["number"]}: {r["states"]} states</title></rect>')
        if r["number"] % 5 == 0 or r["number"] == 1:
            parts.append(f'<text x="{x + bar / 2:.1f}" y="{h - bottom + 14}" '
                         f'text-anchor="middle">{r["number"]}</text>')
    for s in range(4):
        group = [r["states"] for r in rows if r["skill"] == s]
        if not group:
            continue
        xs = [left + i * bar for i, r in enumerate(rows) if r["skill"] == s]
        med = statistics.median(group)
        parts.append(f'<line x1="{xs[0]:.1f}" x2="{xs[-1] + bar:.1f}" y1="{y(med):.1f}" '
                     f'y2="{y(med):.1f}" stroke="black" stroke-dasharray="4 3"/>')
        parts.append(f'<rect x="{left + 10 + s * 215}" y="{h - 18}" width="10" height="10" '
                     f'fill="{COLOURS[s]}"/><text x="{left + 24 + s * 215}" y="{h - 9}">'
                     f'{SKILLS[s]} (median {int(med)})</text>')
    parts.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


IDEAS = os.path.join(ROOT, "docs", "level-ideas.tsv")
RULES = ["Ivo rides", "diskette rides", "pirate copies", "worm spoils", "carries worm",
         "carries rival computer", "carries old diskette", "mouse runs", "carries mouse",
         "false floor breaks", "gate", "question gate", "one diskette, two computers", "carries pirate",
         "mid-air freeze", "stands on rival computer"]


def read_ideas():
    ideas = {}
    for line in open(IDEAS, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            title, idea = line.rstrip("\n").split("\t", 1)
            ideas[title] = idea
    return ideas


PICTURE_CELL = 10   # pixels: a level's picture is 200 x 150
PICTURES_ACROSS = 4


def pictures(cli, rows, folder):
    """Draws every level's start with the game's painter into folder, as
    KvryNNNN.png; gives the problems met."""
    os.makedirs(folder, exist_ok=True)
    problems = []
    for r in rows:
        out = os.path.join(folder, os.path.basename(r["lev"])[:-4] + ".png")
        code, _, err = run(cli, "render", r["lev"], "--cell", str(PICTURE_CELL), "-o", out)
        if code != 0:
            problems.append(f"level {r['number']}: no picture: {err.strip()}")
    return problems


def gallery(rows, path, pictures_dir):
    """The levels' pictures, PICTURES_ACROSS to a row, each with its number and title."""
    rel = os.path.relpath(os.path.abspath(pictures_dir), os.path.dirname(os.path.abspath(path)))
    out = ["## The levels at a glance", "",
           f"Each level as it starts, drawn by `kelvory-cli render` ({PICTURE_CELL} pixels a cell).", "",
           "|" + " |" * PICTURES_ACROSS, "|" + "---|" * PICTURES_ACROSS]
    for i in range(0, len(rows), PICTURES_ACROSS):
        cells = []
        for r in rows[i:i + PICTURES_ACROSS]:
            name = os.path.basename(r["lev"])[:-4] + ".png"
            cells.append(f"![Level {r['number']}: {r['title']}]({rel}/{name})<br>{r['number']} · {r['title']}")
        cells += [""] * (PICTURES_ACROSS - len(cells))
        out.append("| " + " | ".join(cells) + " |")
    return out + [""]


LESSONS = os.path.join(ROOT, "docs", "level-lessons.tsv")
# Without its lesson a level must be unsolvable, or longer by both of these.
LESSON_SHARE, LESSON_KEYS = 0.2, 4


def read_lessons(path=None):
    """Each title's edits that take its lesson away, as (row, column, code), and
    the reason why the lesson is known not to be needed yet ("" when it is)."""
    lessons = {}
    for number, line in enumerate(open(path or LESSONS, encoding="utf-8"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        title, edits, *pending = line.rstrip("\n").split("\t")
        cells = []
        for edit in edits.split(";"):
            m = re.fullmatch(r"(\d+),(\d+)=(.)", edit.strip())
            if not m or not (1 <= int(m[1]) <= 15 and 1 <= int(m[2]) <= 20):
                raise ValueError(f"{LESSONS}:{number}: {edit!r} is not ROW,COLUMN=CODE on the board")
            cells.append((int(m[1]), int(m[2]), m[3]))
        lessons[title] = (cells, pending[0] if pending else "")
    return lessons


# The concepts in the order the campaign teaches them, each with the rules of
# classify() that show a solution using it. A "carries X" named nowhere else
# is carrying. Level 1, the tutorial, teaches what its own solution uses.
CONCEPTS = [
    ("falling", {"Ivo falls"}),
    ("climbing", {"Ivo climbs"}),
    ("lift", {"Ivo rides"}),
    ("carrying", set()),
    ("freezing", {"freeze"}),
    ("installing", {"install", "one diskette, two computers"}),
    ("trapdoors", {"false floor breaks"}),
    ("mid-air freeze", {"mid-air freeze"}),
    ("rival computer as a step", {"carries rival computer", "stands on rival computer"}),
    ("mouse", {"mouse runs", "carries mouse"}),
    ("pirate", {"pirate copies", "carries pirate"}),
    ("worm", {"worm spoils", "carries worm"}),
    ("old diskettes", {"carries old diskette"}),
    ("diskette riding alone", {"diskette rides"}),
    ("gates with a clue", {"question gate"}),
]
CONCEPT_NAMES = [name for name, _ in CONCEPTS]
CONCEPT_FILE = os.path.join(ROOT, "docs", "level-concepts.tsv")


def concepts_of(used):
    """The concepts a solution uses, from the rules it set off."""
    found = set()
    for rule in used:
        named = [name for name, rules in CONCEPTS if rule in rules]
        if named:
            found.add(named[0])
        elif rule.startswith("carries "):
            found.add("carrying")
    return found


def read_titled(path, check=None):
    """A title<TAB>value file as a dict; check(value) gives a fault or None."""
    values = {}
    for number, line in enumerate(open(path, encoding="utf-8"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        title, _, value = line.rstrip("\n").partition("\t")
        fault = "no value after a tab" if not value else check(value) if check else None
        if fault:
            raise ValueError(f"{path}:{number}: {fault}")
        values[title] = value
    return values


def read_concepts(path=None):
    """Each title's concept: the one thing its lesson teaches."""
    return read_titled(path or CONCEPT_FILE, lambda v: None if v in CONCEPT_NAMES else
                       f"{v!r} is none of the concepts: {', '.join(CONCEPT_NAMES)}")


# Wall share: plain brick cells of the 300. The median board stays at or under
# the first, no board goes over the second.
WALL_MEDIAN, WALL_MOST = 0.60, 0.85
WALL_FILE = os.path.join(ROOT, "docs", "level-walls.tsv")


def read_wall_marks(path=None):
    """The titles known to break a wall limit, each with the reason."""
    return read_titled(path or WALL_FILE)


def wall_problems(rows, marks):
    """A board over WALL_MEDIAN stands in the way of the median and must be
    marked (over WALL_MOST the more so); a marked board that no longer is must
    lose its mark. So the unmarked boards keep both limits."""
    problems = []
    for r in rows:
        over = r["walls"] > WALL_MEDIAN
        if over and r["title"] not in marks:
            limit = "85 % for any board" if r["walls"] > WALL_MOST else "60 % for the median board"
            problems.append(f"level {r['number']} ({r['title']}) is {r['walls']:.0%} wall, over {limit}")
        elif not over and r["title"] in marks:
            problems.append(f"level {r['number']} ({r['title']}) is {r['walls']:.0%} wall now: "
                            f"take it out of {os.path.relpath(WALL_FILE, ROOT)}")
    return problems


# The figures of difficulty, each rising from one skill to the next.
FIGURES = [("states", "positions explored"), ("shortest", "shortest keys"),
           ("steps", "pick-ups+drops+rides"), ("dead", "share lost at once"), ("rules", "concepts combined")]


def dead_share(solve):
    """The share of the positions a search reached that lose the level at once
    (verify's "lost" keys against its states); None from a CLI without it."""
    if "lost" not in solve:
        return None
    reached = solve["lost"] + solve["states"]
    return solve["lost"] / reached if reached else 0.0


def medians(rows):
    """Each figure's median over rows, None where no row has it."""
    out = {}
    for key, _ in FIGURES:
        values = [r[key] for r in rows if r[key] is not None]
        out[key] = statistics.median(values) if values else None
    return out


def median_problems(rows, skill_of):
    """The skills whose medians do not rise above the skill before on every
    figure; skill_of(row) gives a row's skill. Skills without rows are skipped."""
    problems, before = [], None
    for k, name in enumerate(SKILLS):
        group = [r for r in rows if skill_of(r) == k]
        if not group:
            continue
        now = medians(group)
        if before:
            flat = [label for key, label in FIGURES
                    if now[key] is not None and before[1][key] is not None and now[key] <= before[1][key]]
            if flat:
                problems.append(f"{name} medians do not rise above {before[0]} in " + ", ".join(
                    f"{label} ({now[key]:g} against {before[1][key]:g})" for key, label in FIGURES
                    if label in flat))
        before = (name, now)
    return problems


def concept_problems(rows, concepts, pending):
    """Each concept first appears, in number order, in a level where it is
    the only new thing, that level's own concept, with its lesson needed.
    rows carry "number", "title" and "concepts" (what the solution uses).
    Gives the problems, and those of levels whose lesson is known not to be
    needed yet (pending), which wait for their rework as the lesson check does."""
    problems, waiting, known = [], [], set()
    for r in sorted(rows, key=lambda r: r["number"]):
        new = r["concepts"] - known
        known |= r["concepts"]
        if r["number"] == 1 or not new:
            continue
        own = concepts.get(r["title"])
        for c in sorted(new - {own}, key=CONCEPT_NAMES.index):
            problems.append(f"level {r['number']} ({r['title']}) is the first to use {c}, "
                            f"but its concept is {own}")
        if own in new and r["title"] in pending:
            waiting.append(f"level {r['number']} ({r['title']}) is the first to use {own}, "
                           "but its lesson is not needed yet")
    return problems, waiting


def without_lesson(text, edits):
    """The level text with its board edited. A gate edited away leaves the gate
    line and the gate list with it, so that pack takes the text; an edit cannot
    add a gate (it would need a question)."""
    lines = text.split("\n")
    top = lines.index("board:") + 1
    board = [list(row) for row in lines[top:top + 15]]
    gates = [(r, c) for r in range(1, 16) for c in range(1, 21) if board[r - 1][c - 1] == "?"]
    for r, c, code in edits:
        if code == "?" and board[r - 1][c - 1] != "?":
            raise ValueError(f"the edit {r},{c}=? adds a gate")
        board[r - 1][c - 1] = code
    lines[top:top + 15] = ["".join(row) for row in board]
    kept = [g for g in gates if board[g[0] - 1][g[1] - 1] == "?"]
    at = next(i for i, line in enumerate(lines) if line.startswith("gate line: "))
    gate_line = lines[at][len("gate line: "):]
    lines[at] = "gate line: " + ("".join(gate_line[gates.index(g)] for g in kept) if kept else "n")
    return "\n".join(line for line in lines
                     if not line.startswith("gate: ") or tuple(map(int, line.split()[1:3])) in kept)


def wins(cli, lev, keys):
    code, out, err = run(cli, "play", lev, "--keys", keys, "--setting", "Passwords=JUMP PAST")
    lines = out.strip().splitlines()
    return code == 0 and bool(lines) and json.loads(lines[-1]).get("levelState", 0) >= 2


def solve_variant(cli, level, edits, folder):
    """The level solved again with its board edited: solve's JSON line, or
    None and the problem when the variant cannot be made."""
    try:
        with open(level["text"], encoding="utf-8") as f:
            text = without_lesson(f.read(), edits)
    except ValueError as e:
        return None, str(e)
    variant = os.path.join(folder, "variant-" + os.path.basename(level["text"]))
    with open(variant, "w", encoding="utf-8") as f:
        f.write(text)
    lev, problem = pack(cli, variant, folder)
    if problem:
        return None, problem
    code, out, err = run(cli, "solve", lev, "--seconds", "120")
    lines = out.strip().splitlines()
    return (json.loads(lines[-1]) if lines else {"result": err.strip()}), None


def lesson_cost(cli, level, edits, folder):
    """Solves the level again with its lesson taken away. Gives what that costs
    ("unsolvable" or "N keys") and the problem when the lesson is not needed:
    the variant must be unsolvable or LESSON_SHARE and LESSON_KEYS longer, and
    its own shortest solution must not win the real level."""
    shortest = level["solve"]["length"]
    s, problem = solve_variant(cli, level, edits, folder)
    if problem:
        return None, problem
    if s["result"] == "unsolvable":
        return "unsolvable", None
    if s["result"] != "solved":
        return None, f"without its lesson the search {s['result']}"
    cost = f"{s['length']} keys"
    if s["length"] < max(shortest * (1 + LESSON_SHARE), shortest + LESSON_KEYS):
        return cost, f"without its lesson it takes {s['length']} keys against {shortest}: the lesson is not needed"
    if wins(cli, level["lev"], s["keys"]):
        return cost, "the shortest solution without its lesson wins the real level too"
    return cost, None


def changed_at_load(text_path, loaded):
    """The cells (row, column) where the board the game shows at Moves 0
    differs from the board the level text designs: something fell, turned or
    moved while the level loaded."""
    with open(text_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    top = lines.index("board:") + 1
    return [(r, c) for r, (designed, shown) in enumerate(zip(lines[top:top + 15], loaded), start=1)
            for c, (a, b) in enumerate(zip(designed, shown), start=1) if a != b]


# The pieces that must each have a job: every object but the copies of
# Windows, which are what a level is about.
PIECES = "efghijm"


def idle_pieces(cli, level, idea, folder):
    """The level's pieces without a job: taken off the board one at a time,
    the level is still won in as few keys, and the level's idea does not name
    it (a deliberate trap is named there). Gives the problems."""
    with open(level["text"], encoding="utf-8") as f:
        text = f.read().split("\n")
    top = text.index("board:") + 1
    problems = []
    for r, row in enumerate(text[top:top + 15], start=1):
        for c, code in enumerate(row, start=1):
            name = NAMES.get(code, "")
            if code not in PIECES or name in idea:
                continue
            s, problem = solve_variant(cli, level, [(r, c, ".")], folder)
            if problem:
                problems.append(f"without the {name} at {r},{c}: {problem}")
            elif s["result"] == "solved" and s["length"] <= level["solve"]["length"]:
                problems.append(f"the {name} at {r},{c} has no job: without it the level is won in "
                                f"{s['length']} keys, and the idea names no {name}")
    return problems


def markdown(rows, path, chart_path, pictures_dir=None):
    """Writes the campaign's page: the medians, the chart and a line per level
    with its idea (from docs/level-ideas.tsv, by title) beside what was measured."""
    ideas = read_ideas()
    n = len(rows)
    exact = sum(r["rec"] == r["shortest"] for r in rows)
    out = ["# The RivuRavu01 campaign", "",
           f"{n} levels of our own, numbered 1 to {n}, in four skills. Every number below is measured:",
           "`kelvory-cli verify --optimal --search keys` replays each recording and solves each level from",
           "its start by a breadth-first search over every key, and `scripts/campaign_report.py report` replays the solver's",
           "shortest solution to count its pick-ups, drops and rides (Ivo riding a shaft, or a carried",
           "diskette riding alone) and to name the rules it sets off.", "",
           "The order is made by concept: `campaign_report.py order` keeps level 1 (the guided tutorial)",
           "first, and what its solution uses is taught. The other concepts open in the order the campaign",
           "teaches them (" + ", ".join(CONCEPT_NAMES) + "),",
           "each with the easiest level of that concept (`docs/level-concepts.tsv`) that uses it as the only",
           "new thing and needs it (its lesson). A level may come once every concept it teaches or uses is",
           "taught, a concept's levels come by rising difficulty, and of the levels that may come the easiest",
           "comes first. Difficulty is the mean of a level's ranks on the figures below. The skills cut that",
           f"order into four runs of at least {MIN_SKILL} levels where every figure's median rises from one skill",
           "to the next (`order --dry-run` prints the order with the reason for each place).", "",
           "The median board is at most 60 % brick and none is over 85 %; a board over 60 % is listed in",
           "`docs/level-walls.tsv` with the reason it stays that small. The skills' medians are taken over",
           "every level but the tutorial, which teaches by its messages rather than by a puzzle.",
           "Every recording `KvryNNNN.rec` is a shortest solution" +
           (f" (all {n} exactly as short)." if exact == n else
            f" ({exact} of {n} exactly as short, the others within 10 %)."), ""]
    if chart_path:
        rel = os.path.relpath(os.path.abspath(chart_path), os.path.dirname(os.path.abspath(path)))
        out += [f"![States explored per level, coloured by skill]({rel})", ""]
    for title, group in (("Per-skill medians of all levels:", rows),
                         ("Per-skill medians of the levels that count (all but the tutorial):",
                          [r for r in rows if measured(r)])):
        out += [title, ""]
        for k in range(4):
            g = [r for r in group if r["skill"] == k]
            if g:
                m = medians(g)
                out.append(f"- {SKILLS[k]}: {len(g)} levels, " + ", ".join(
                    f"{label} {'-' if m[key] is None else format(m[key], '.1%' if key == 'dead' else 'g')}"
                    for key, label in FIGURES))
        out.append("")
    out += [f"Wall share: median {statistics.median(r['walls'] for r in rows):.0%}, "
            f"{sum(r['walls'] > WALL_MOST for r in rows)} boards over 85 %, "
            f"{sum(bool(r['wall_mark']) for r in rows)} listed in docs/level-walls.tsv. "
            f"The shortest solutions enter a median {statistics.median(r['entered'] for r in rows):.0%} "
            f"of their boards' open cells; {sum(r['heights'] > 1 for r in rows)} of {n} stand at more than "
            "one height."]
    out += ["",
            "How to read the columns: *Recording* and *Shortest* are key counts (turn-arounds count), *States*",
            "the positions the solver found, *s* its time on the build machine, *P/D/R* pick-ups/drops/rides",
            "of the shortest solution, and *Its shortest solution uses* what `campaign_report.py` saw happen",
            "while replaying it (\"carries X\" = X was picked up). The *Idea* is the lesson; the last column",
            "confirms that the shortest solution goes through it. Where the lesson is an object to keep clear",
            "of, the idea says what it costs: the shortest solution with the object and without it.",
            "*Lesson* is the level's line of `docs/level-lessons.tsv`: the board cells (row,column=code of the",
            "text form) that take the lesson away, and *Without it* what the solver finds on that variant. The",
            "variant must be unsolvable, or at least 20 % and 4 keys longer, and its own shortest solution must",
            "not win the real level.",
            "*Concept* is the level's line of `docs/level-concepts.tsv`, *Dead* the share of the positions",
            "the search reached that lose the level at once, *Rules* the concepts its shortest solution",
            "combines, *Wall* the plain brick cells of the 300 (* listed in `docs/level-walls.tsv`), *Entered*",
            "the share of the open cells (not brick, not shaft) Ivo and what he carries take up on the",
            "shortest solution (where he stands, falls through and the cell over him while he carries) and",
            "*Heights* the rows he stands on.", "",
            "| # | Skill | Title | Concept | Idea | Recording | Shortest | States | s | P/D/R | Dead | Rules "
            "| Wall | Entered | Heights | Its shortest solution uses | Lesson | Without it |",
            "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    concepts = read_concepts()
    for r in rows:
        dead = "-" if r["dead"] is None else f"{r['dead']:.1%}"
        out.append(f"| {r['number']} | {SKILLS[r['skill']]} | {r['title']} | {concepts.get(r['title'], '')} | "
                   f"{ideas.get(r['title'], '')} | "
                   f"{r['rec']} | {r['shortest']} | {r['states']} | {r['seconds']:.2f} | "
                   f"{r['picks']}/{r['drops']}/{r['rides']} | {dead} | {r['rules']} | "
                   f"{r['walls']:.0%}{'*' if r['wall_mark'] else ''} | {r['entered']:.0%} | {r['heights']} | "
                   f"{', '.join(r['used'])} | {r['lesson'].replace(';', '; ')} | {r['without']} |")
    where = []
    for rule in RULES:
        levels = [str(r["number"]) for r in rows if rule in r["used"]]
        where.append(f"{rule}: {', '.join(levels) if levels else 'none'}")
    out += ["", "Where each rule is needed (from the last column): " + "; ".join(where) + ".", ""]
    if pictures_dir:
        out += gallery(rows, path, pictures_dir)
    out += [
            "`scripts/campaign_report.py report --chart docs/campaign_chart.svg --markdown docs/levels.md "
            "--pictures docs/levels`",
            "regenerates this page, the chart and the pictures from a build (`build/bin/kelvory-cli`), and fails when a",
            "recording is more than 10 % over the shortest length, a title repeats, the numbering has a gap,",
            "two boards differ in fewer than 30 of their 300 cells, a level has no idea or concept written down,",
            "a level can be won about as fast without its lesson, a piece has no job (without it the level is",
            "won in as few keys, and the idea does not name it as a trap), the board changes as the level loads,",
            "a concept first appears in a level of another concept, beside another new one or without its",
            "lesson needed, an unlisted board is over 60 % wall",
            "(or a listed one no longer is), or a skill's medians do not rise above the skill before on every",
            "figure."]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def figures(solve, c):
    """A level's measured row: what classify saw, with the figures of its
    difficulty and the concepts its shortest solution uses."""
    return {**c, "steps": c["picks"] + c["drops"] + c["rides"], "dead": dead_share(solve),
            "concepts": concepts_of(c["used"]), "rules": len(concepts_of(c["used"]))}


def measured(r):
    """Whether a level counts in the skills' medians: every level but the
    tutorial, whose messages walk the player through it."""
    return r["number"] != 1


def report(args):
    rows = []
    lessons, marks, ideas = read_lessons(), read_wall_marks(), read_ideas()
    with tempfile.TemporaryDirectory() as tmp:
        levels, failures = measure(args.cli, level_texts(args.folder or FOLDER), tmp)
        for level in levels:
            n = level["level"]
            if not level["ok"]:
                failures.append(f"level {n}: {level['problem']}")
            s = solution(level)
            if not s or "recording" not in level:
                continue  # its problem is above
            c = classify(args.cli, level["lev"], s["keys"])
            if not c:
                failures.append(f"level {n}: its shortest solution does not play")
                continue
            # Every level but the tutorial has a lesson, needed to win it.
            lesson, pending, without = lessons.get(level["title"], (None, ""))[0], "", ""
            if n > 1 and lesson is None:
                failures.append(f"level {n}: no lesson for {level['title']!r} in docs/level-lessons.tsv")
            elif n > 1:
                pending = lessons[level["title"]][1]
                without, problem = lesson_cost(args.cli, level, lesson, tmp)
                if problem and not pending:
                    failures.append(f"level {n} ({level['title']}): {problem}")
                elif pending and not problem:
                    failures.append(f"level {n} ({level['title']}): its lesson is needed now, "
                                    "take the mark off its line in docs/level-lessons.tsv")
                elif pending:
                    print(f"level {n} ({level['title']}) still to be reworked: {problem}")
            if changed := changed_at_load(level["text"], c["board"]):
                failures.append(f"level {n} ({level['title']}): the board changes as it loads, at " +
                                "; ".join(f"{r},{col}" for r, col in changed))
            failures += [f"level {n} ({level['title']}): {p}"
                         for p in idle_pieces(args.cli, level, ideas.get(level["title"], ""), tmp)]
            rows.append({"number": n, "lev": level["lev"], "skill": level["skill"], "title": level["title"],
                         "author": level["author"], "hint": level["hint"],
                         "rec": level["recording"]["length"], "shortest": s["length"],
                         "states": s["states"], "seconds": s["seconds"],
                         "lesson": ";".join(f"{r},{c}={x}" for r, c, x in lesson or []),
                         "without": (without or "") + (" (to be reworked)" if pending else ""),
                         "wall_mark": marks.get(level["title"], ""), **figures(s, c)})
        # Drawn while the packed levels are still there.
        if args.pictures and rows:
            failures += pictures(args.cli, rows, args.pictures)
    print("| # | Skill | Title | Recording | Shortest | States | s | Pick-ups/drops/rides | Rules its shortest solution uses | Without its lesson |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        print(f"| {r['number']} | {SKILLS[r['skill']]} | {r['title']} | {r['rec']} | {r['shortest']} | "
              f"{r['states']} | {r['seconds']:.2f} | {r['picks']}/{r['drops']}/{r['rides']} | "
              f"{', '.join(r['used'])} | {r['without']} |")
    print()
    for s in range(4):
        g = [r for r in rows if r["skill"] == s]
        if g:
            print(f"{SKILLS[s]}: {len(g)} levels, median states {statistics.median(x['states'] for x in g)}, "
                  f"median pick-ups+drops+rides "
                  f"{statistics.median(x['picks'] + x['drops'] + x['rides'] for x in g)}, "
                  f"median shortest {statistics.median(x['shortest'] for x in g)}")
    # Checks of the campaign's own rules.
    numbers = [r["number"] for r in rows]
    if numbers != list(range(1, len(rows) + 1)):
        failures.append(f"levels are not numbered 1..{len(rows)} without gaps")
    titles = [r["title"] for r in rows]
    for t in set(titles):
        if titles.count(t) > 1:
            failures.append(f"title used twice: {t}")
    for r in rows:
        if r["rec"] > r["shortest"] * 1.1:
            failures.append(f"level {r['number']}: recording {r['rec']} is more than 10 % over {r['shortest']}")
        if r["author"] != "Kelvory Team" or not r["hint"]:
            failures.append(f"level {r['number']}: author or hint")
    # The difficulty rises from each skill to the next on every figure, over
    # the levels that count (see measured), and the skills follow the numbers.
    failures += median_problems([r for r in rows if measured(r)], lambda r: r["skill"])
    for k, name in enumerate(SKILLS):
        size = sum(r["skill"] == k for r in rows)
        if len(rows) >= 4 * MIN_SKILL and size < MIN_SKILL:
            failures.append(f"{name} holds {size} levels, fewer than {MIN_SKILL}")
    for a, b in zip(rows[1:], rows[2:]):
        if b["skill"] < a["skill"]:
            failures.append(f"level {b['number']} (skill {b['skill']}) comes after "
                            f"level {a['number']} (skill {a['skill']})")
    for i, a in enumerate(rows):
        for b in rows[i + 1:]:
            d = sum(x != y for ra, rb in zip(a["board"], b["board"]) for x, y in zip(ra, rb))
            if d < 30:
                failures.append(f"levels {a['number']} and {b['number']} differ in {d} cells")
    # Each concept first appears alone, in its own level, needed; the walls
    # keep their limits.
    concepts = read_concepts()
    failures += [f"level {r['number']}: no concept for {r['title']!r} in docs/level-concepts.tsv"
                 for r in rows if r["number"] > 1 and r["title"] not in concepts]
    pending = {t for t, (_, why) in lessons.items() if why}
    problems, waiting = concept_problems(rows, concepts, pending)
    failures += problems
    for w in waiting:
        print(f"still to be reworked: {w}")
    failures += wall_problems(rows, read_wall_marks())
    if args.chart and rows:
        chart(rows, args.chart)
    ideas = read_ideas()
    failures += [f"level {r['number']}: no idea for {r['title']!r} in docs/level-ideas.tsv"
                 for r in rows if r["title"] not in ideas]
    if args.markdown:
        markdown(rows, args.markdown, args.chart, args.pictures)
    for f in failures:
        print("PROBLEM:", f)
    return 1 if failures else 0


def difficulty(rows):
    """Sets each row's "difficulty": the mean over the figures of its rank among
    the rows, from 0 (the easiest) to 1 (the hardest); ties share a rank."""
    for r in rows:
        ranks = []
        for key, _ in FIGURES:
            values = sorted(x[key] for x in rows if x[key] is not None)
            if r[key] is None or len(values) < 2:
                continue
            below = sum(v < r[key] for v in values)
            same = sum(v == r[key] for v in values)
            ranks.append((below + (same - 1) / 2) / (len(values) - 1))
        r["difficulty"] = sum(ranks) / len(ranks) if ranks else 0.0


def plan(rows, concepts, pending):
    """The campaign's order. Level 1, the tutorial, first: what its solution
    uses is taught. Then the concepts open in teaching order, each with the
    easiest level of its own that uses it as the only new thing and whose
    lesson is needed (a concept without such a level is taught without one,
    and campaign_rules says so). Each concept's levels queue by rising
    difficulty; a level may come once every concept it teaches or uses is
    taught, and of the levels that may come (and the next concept's opening
    level) the easiest comes first. Gives the rows in order, each with the
    "reason" for its place."""
    difficulty(rows)
    ordered = [r for r in rows if r["number"] == 1]
    for r in ordered:
        r["reason"] = "the guided tutorial stays first"
    basics = set().union(*(r["concepts"] for r in ordered))
    known = set(basics)
    queues = {c: sorted((r for r in rows if r["number"] != 1 and concepts[r["title"]] == c),
                        key=lambda r: (r["difficulty"], r["number"])) for c in CONCEPT_NAMES}
    to_teach = [c for c in CONCEPT_NAMES if c not in known]
    while any(queues.values()):
        opener = None
        while to_teach and opener is None:
            c = to_teach[0]
            fits = [r for r in queues[c] if c in r["concepts"] and r["title"] not in pending
                    and r["concepts"] - known <= {c}]
            if fits:
                opener = fits[0]
            else:
                known.add(to_teach.pop(0))  # nothing teaches it alone: taught without
        ready = [q[0] for c, q in queues.items() if q and c in known and q[0]["concepts"] <= known]
        pick = min(ready + ([opener] if opener else []), key=lambda r: (r["difficulty"], r["number"]))
        c = concepts[pick["title"]]
        queues[c].remove(pick)
        if pick is opener:
            known.add(to_teach.pop(0))
            pick["reason"] = f"teaches {c} alone, and its lesson is needed"
        else:
            others = sorted(pick["concepts"] - {c} - basics, key=CONCEPT_NAMES.index)
            pick["reason"] = (f"{c} with {', '.join(others) or 'nothing new'}: the easiest level whose "
                              f"concepts are taught (difficulty {pick['difficulty']:.2f})")
        ordered.append(pick)
    return ordered


MIN_SKILL = 14  # levels a skill holds at least


def cut_skills(ordered):
    """Each level's skill: the ordered levels cut into four runs of at least
    MIN_SKILL (of equal size when there are fewer), where the medians of the
    levels that count rise on the most figures, the runs as even as can be."""
    n = len(ordered)
    least = MIN_SKILL if n >= 4 * MIN_SKILL else n // 4
    best = None
    for a in range(least, n - 3 * least + 1):
        for b in range(least, n - a - 2 * least + 1):
            for c in range(least, n - a - b - least + 1):
                sizes = [a, b, c, n - a - b - c]
                if n - a - b - c < least:
                    continue
                skills = [k for k in range(4) for _ in range(sizes[k])]
                for r, k in zip(ordered, skills):
                    r["new_skill"] = k
                flat = median_problems([r for r in ordered if measured(r)], lambda r: r["new_skill"])
                key = (sum(p.count("against") for p in flat), max(sizes) - min(sizes))
                if best is None or key < best[0]:
                    best = (key, skills)
    return best[1]


def renumber_catalogue(path, numbers):
    """Moves each level's lines of a LevelTexts catalogue (keyed "level N") to
    its new number (numbers: old -> new), in the new order; the header stays."""
    text = open(path, encoding="utf-8").read()
    parts = re.split(r"^(?=level \d+$)", text, flags=re.M)
    header, blocks = parts[0], parts[1:]
    moved = []
    for block in blocks:
        old = int(block.split("\n", 1)[0].split()[1])
        body = block.split("\n", 1)[1].rstrip("\n")
        new = numbers.get(old, old)
        moved.append((new, f"level {new}\n{body}\n"))
    with open(path, "w", encoding="utf-8") as f:
        f.write(header + "\n".join(b for _, b in sorted(moved)))


def rename_levels(folder, ordered, skills, pictures_dir):
    """Renames each level's text, recording and picture to its new number in
    two passes through temporary names, so that no rename overwrites a level
    not yet moved, and rewrites the text's file and skill lines."""
    moves = []
    for new, (r, skill) in enumerate(zip(ordered, skills), start=1):
        old = os.path.basename(r["text"])[:-4]
        moves.append((r, old, f"Kvry{new:04d}", skill))
    places = [(folder, ".txt"), (folder, ".rec")] + ([(pictures_dir, ".png")] if pictures_dir else [])
    for _, old, _, _ in moves:
        for where, ext in places:
            if os.path.exists(os.path.join(where, old + ext)):
                os.rename(os.path.join(where, old + ext), os.path.join(where, old + ext + ".moving"))
    for r, old, name, skill in moves:
        moving = os.path.join(folder, old + ".txt.moving")
        text = open(moving, encoding="utf-8").read()
        text = re.sub(r"^file: .*$", f"file: {name}.lev", text, count=1, flags=re.M)
        text = re.sub(r"^skill: .*$", f"skill: {skill} ({SKILLS[skill]})", text, count=1, flags=re.M)
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(text)
        os.remove(moving)
        for where, ext in places[1:]:
            src = os.path.join(where, old + ext + ".moving")
            if os.path.exists(src):
                os.rename(src, os.path.join(where, name + ext))
                # A rename keeps the old time, which a build would take for "unchanged".
                os.utime(os.path.join(where, name + ext))


def order(args):
    """Renumbers the folder's levels by concept (see plan) and cuts them into
    skills (see cut_skills). Renames text, recording and picture together,
    rewrites the text's file and skill lines and moves the levels' lines in
    the LevelTexts catalogues. --dry-run prints the order and changes nothing."""
    folder = args.folder or FOLDER
    problems, rows = [], []
    concepts, marks = read_concepts(args.concepts), read_wall_marks(args.walls)
    pending = {t for t, (_, why) in read_lessons(args.lessons).items() if why}
    with tempfile.TemporaryDirectory() as tmp:
        levels, problems = measure(args.cli, level_texts(folder), tmp)
        for level in levels:
            s = solution(level)
            c = classify(args.cli, level["lev"], s["keys"]) if s else None
            if not c:
                problems.append(f"level {level['level']}: {level.get('problem') or 'its solution does not play'}")
                continue
            if level["level"] != 1 and level["title"] not in concepts:
                problems.append(f"level {level['level']}: no concept for {level['title']!r}")
                continue
            rows.append({"text": level["text"], "number": level["level"], "title": level["title"],
                         "states": s["states"], "shortest": s["length"],
                         "wall_mark": marks.get(level["title"], ""), **figures(s, c)})
    if problems:
        for p in problems:
            print("PROBLEM:", p)
        print("nothing renumbered")
        return 1
    ordered = plan(rows, concepts, pending)
    skills = cut_skills(ordered)
    for new, (r, skill) in enumerate(zip(ordered, skills), start=1):
        dead = "-" if r["dead"] is None else f"{r['dead']:.1%}"
        print(f"{new:2} (was {r['number']:2}) {SKILLS[skill]:12} {r['title']} [{concepts.get(r['title'], '-')}]: "
              f"states {r['states']}, {r['shortest']} keys, {r['steps']} steps, dead {dead}, "
              f"{r['rules']} concepts, {r['walls']:.0%} wall; {r['reason']}")
    old_numbers = {r["number"]: new for new, r in enumerate(ordered, start=1)}
    for r in ordered:
        r["number"], r["skill"] = old_numbers[r["number"]], skills[old_numbers[r["number"]] - 1]
    problems, waiting = concept_problems(ordered, concepts, pending)
    for p in problems + median_problems([r for r in ordered if measured(r)], lambda r: r["skill"]):
        print("STILL:", p)
    for w in waiting:
        print("TO BE REWORKED:", w)
    if args.dry_run:
        return 0
    renumber = {old: new for old, new in old_numbers.items()}
    shipped = os.path.join(ROOT, "docs", "levels") if not args.folder else None
    rename_levels(folder, ordered, skills, args.pictures or shipped)
    for language in sorted(os.listdir(folder)):
        if re.fullmatch(r"LevelTexts\.\w+\.txt", language):
            renumber_catalogue(os.path.join(folder, language), renumber)
    return 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cli", default=os.path.join(ROOT, "build", "bin", "kelvory-cli"))
    sub = p.add_subparsers(dest="command", required=True)
    a = sub.add_parser("analyse")
    a.add_argument("texts", nargs="+")
    r = sub.add_parser("rec")
    r.add_argument("texts", nargs="+")
    rep = sub.add_parser("report")
    rep.add_argument("--chart")
    rep.add_argument("--folder", help="level texts to measure (default: the shipped campaign)")
    rep.add_argument("--markdown", help="write the campaign's page (docs/levels.md) here")
    rep.add_argument("--pictures", help="draw every level's start into this folder (docs/levels)")
    o = sub.add_parser("order")
    o.add_argument("--folder", help="level texts to renumber (default: the shipped campaign)")
    o.add_argument("--dry-run", action="store_true", help="print the new order and change nothing")
    o.add_argument("--concepts", help="the concept of each title (default: docs/level-concepts.tsv)")
    o.add_argument("--lessons", help="the lesson of each title (default: docs/level-lessons.tsv)")
    o.add_argument("--walls", help="the titles known to break a wall limit (default: docs/level-walls.tsv)")
    o.add_argument("--pictures", help="the levels' pictures, renamed with them "
                                      "(default: docs/levels for the shipped campaign)")
    args = p.parse_args()
    try:
        run_command(args)
    except ValueError as e:  # a fault in one of the docs/level-*.tsv files
        sys.exit(f"campaign_report.py: {e}")


def run_command(args):
    if args.command == "analyse":
        analyse(args)
    elif args.command == "rec":
        write_rec(args)
    elif args.command == "order":
        sys.exit(order(args))
    else:
        sys.exit(report(args))


if __name__ == "__main__":
    main()
