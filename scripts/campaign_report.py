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
    campaign_report.py order [--folder DIR] number the levels by the states their
                                            search explores (level 1, the
                                            tutorial, stays first) and cut them
                                            into four skills of equal size

The CLI is taken from --cli (default build/bin/kelvory-cli). Level texts are
packed into a temporary folder, so the script works from the sources alone.
Every level is measured once, by one run of `kelvory-cli verify --optimal
--json` over that folder: its header, its recording played back and its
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
    code, out, err = run(cli, "verify", folder, "--optimal", "--json")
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
    for key, before, after in zip(keys, states, states[1:]):
        b, a = before["board"], after["board"]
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
    won = states and states[-1]["levelState"] >= 2
    return {"picks": picks, "drops": drops, "rides": rides + item_rides,
            "ivo_rides": rides, "item_rides": item_rides,
            "used": sorted(used), "won": bool(won), "board": states[0]["board"]}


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
         "false floor breaks", "gate", "one diskette, two computers", "carries pirate"]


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


def read_lessons():
    """Each title's edits that take its lesson away, as (row, column, code), and
    the reason why the lesson is known not to be needed yet ("" when it is)."""
    lessons = {}
    for number, line in enumerate(open(LESSONS, encoding="utf-8"), start=1):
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


def lesson_cost(cli, level, edits, folder):
    """Solves the level again with its lesson taken away. Gives what that costs
    ("unsolvable" or "N keys") and the problem when the lesson is not needed:
    the variant must be unsolvable or LESSON_SHARE and LESSON_KEYS longer, and
    its own shortest solution must not win the real level."""
    shortest = level["solve"]["length"]
    try:
        text = without_lesson(open(level["text"], encoding="utf-8").read(), edits)
    except ValueError as e:
        return None, str(e)
    variant = os.path.join(folder, "lesson-" + os.path.basename(level["text"]))
    with open(variant, "w", encoding="utf-8") as f:
        f.write(text)
    lev, problem = pack(cli, variant, folder)
    if problem:
        return None, problem
    code, out, err = run(cli, "solve", lev, "--seconds", "120")
    lines = out.strip().splitlines()
    s = json.loads(lines[-1]) if lines else {"result": err.strip()}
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


def markdown(rows, path, chart_path, pictures_dir=None):
    """Writes the campaign's page: the medians, the chart and a line per level
    with its idea (from docs/level-ideas.tsv, by title) beside what was measured."""
    ideas = read_ideas()
    n = len(rows)
    exact = sum(r["rec"] == r["shortest"] for r in rows)
    out = ["# The RivuRavu01 campaign", "",
           f"{n} levels of our own, numbered 1 to {n}, in four skills. Every number below is measured:",
           "`kelvory-cli verify --optimal` replays each recording and solves each level from its start",
           "by a breadth-first search, and `scripts/campaign_report.py report` replays the solver's",
           "shortest solution to count its pick-ups, drops and rides (Ivo riding a shaft, or a carried",
           "diskette riding alone) and to name the rules it sets off. The skill of a level follows what",
           "the solver measures: `campaign_report.py order` numbers the levels by the positions the search",
           "explores, level 1 (the guided tutorial) first, and cuts them into four skills of equal size.",
           "Every recording `KvryNNNN.rec` is a shortest solution" +
           (f" (all {n} exactly as short)." if exact == n else
            f" ({exact} of {n} exactly as short, the others within 10 %)."), ""]
    if chart_path:
        rel = os.path.relpath(os.path.abspath(chart_path), os.path.dirname(os.path.abspath(path)))
        out += [f"![States explored per level, coloured by skill]({rel})", ""]
    out += ["Per-skill medians:", ""]
    for k in range(4):
        g = [r for r in rows if r["skill"] == k]
        if g:
            out.append(f"- {SKILLS[k]}: {len(g)} levels, median states "
                       f"{statistics.median(x['states'] for x in g):g}, median pick-ups+drops+rides "
                       f"{statistics.median(x['picks'] + x['drops'] + x['rides'] for x in g):g}, "
                       f"median shortest {statistics.median(x['shortest'] for x in g):g}")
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
            "not win the real level.", "",
            "| # | Skill | Title | Idea | Recording | Shortest | States | s | P/D/R | Its shortest solution uses "
            "| Lesson | Without it |",
            "|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append(f"| {r['number']} | {SKILLS[r['skill']]} | {r['title']} | {ideas.get(r['title'], '')} | "
                   f"{r['rec']} | {r['shortest']} | {r['states']} | {r['seconds']:.2f} | "
                   f"{r['picks']}/{r['drops']}/{r['rides']} | {', '.join(r['used'])} | "
                   f"{r['lesson'].replace(';', '; ')} | {r['without']} |")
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
            "two boards differ in fewer than 30 of their 300 cells, a level has no idea written down, or a",
            "level can be won about as fast without its lesson."]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def report(args):
    rows = []
    lessons = read_lessons()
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
            rows.append({"number": n, "lev": level["lev"], "skill": level["skill"], "title": level["title"],
                         "author": level["author"], "hint": level["hint"],
                         "rec": level["recording"]["length"], "shortest": s["length"],
                         "states": s["states"], "seconds": s["seconds"],
                         "lesson": ";".join(f"{r},{c}={x}" for r, c, x in lesson or []),
                         "without": (without or "") + (" (to be reworked)" if pending else ""), **c})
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
    # The difficulty rises: from each skill to the next in states explored and in
    # pick-ups+drops+rides, and the skills follow the numbers. Within a skill a level
    # may explore fewer states than the one before: a board reworked so that its
    # lesson is needed keeps its number and its place among its concept's levels.
    medians = []
    for k in range(4):
        g = [r for r in rows if r["skill"] == k]
        if g:
            medians.append((SKILLS[k], statistics.median(x["states"] for x in g),
                            statistics.median(x["picks"] + x["drops"] + x["rides"] for x in g)))
    for (lo, s1, m1), (hi, s2, m2) in zip(medians, medians[1:]):
        if s2 <= s1 or m2 <= m1:
            failures.append(f"{hi} medians (states {s2:g}, pick-ups+drops+rides {m2:g}) do not rise "
                            f"above {lo} (states {s1:g}, {m1:g})")
    for a, b in zip(rows[1:], rows[2:]):
        if b["skill"] < a["skill"]:
            failures.append(f"level {b['number']} (skill {b['skill']}) comes after "
                            f"level {a['number']} (skill {a['skill']})")
    for i, a in enumerate(rows):
        for b in rows[i + 1:]:
            d = sum(x != y for ra, rb in zip(a["board"], b["board"]) for x, y in zip(ra, rb))
            if d < 30:
                failures.append(f"levels {a['number']} and {b['number']} differ in {d} cells")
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


def order(args):
    """Renumbers the folder's levels from easier to harder by what the solver
    explores, and gives each quarter its skill. Renames text and recording
    together and rewrites the text's file and skill lines."""
    folder = args.folder or FOLDER
    with tempfile.TemporaryDirectory() as tmp:
        levels, problems = measure(args.cli, level_texts(folder), tmp)
    infos = []
    for level in levels:
        s = solution(level)
        if not s:
            problems.append(f"level {level['level']}: {level['problem']}")
            continue
        infos.append({"path": level["text"], "number": level["level"], "title": level["title"],
                      "states": s["states"], "length": s["length"]})
    if problems:
        for p in problems:
            print("PROBLEM:", p)
        print("nothing renumbered")
        return 1
    first = [i for i in infos if i["number"] == 1]
    rest = sorted((i for i in infos if i["number"] != 1), key=lambda i: (i["states"], i["length"]))
    ordered = first + rest
    n = len(ordered)
    sizes = [n // 4 + (1 if k < n % 4 else 0) for k in range(4)]
    skills = [k for k in range(4) for _ in range(sizes[k])]
    # Two passes through temporary names, so that no rename overwrites a level not yet moved.
    for info in ordered:
        for ext in (".txt", ".rec"):
            src = info["path"][:-4] + ext
            if os.path.exists(src):
                os.rename(src, src + ".moving")
    for new, (info, skill) in enumerate(zip(ordered, skills), start=1):
        name = f"Kvry{new:04d}"
        text = open(info["path"] + ".moving", encoding="utf-8").read()
        text = re.sub(r"^file: .*$", f"file: {name}.lev", text, count=1, flags=re.M)
        text = re.sub(r"^skill: .*$", f"skill: {skill} ({SKILLS[skill]})", text, count=1, flags=re.M)
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(text)
        os.remove(info["path"] + ".moving")
        rec = info["path"][:-4] + ".rec.moving"
        if os.path.exists(rec):
            os.rename(rec, os.path.join(folder, name + ".rec"))
            # A rename keeps the old time, which a build would take for "unchanged".
            os.utime(os.path.join(folder, name + ".rec"))
        if new != info["number"]:
            print(f"{info['title']}: {info['number']} -> {new} ({SKILLS[skill]}, {info['states']} states)")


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
    args = p.parse_args()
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
