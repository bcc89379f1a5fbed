#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The campaign's order and rules as scripts/campaign_report.py keeps them:
its checks on small tables, and `order` on a folder of three small levels
measured by the kelvory-cli given as the first argument."""
import hashlib
import json
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "campaign_report.py")
spec = importlib.util.spec_from_file_location("campaign_report", SCRIPT)
report = importlib.util.module_from_spec(spec)
spec.loader.exec_module(report)
# The kelvory-cli to measure with, the first argument; without it the tests
# of order are skipped.
CLI = sys.argv.pop(1) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else None


def row(number, title, concepts, **figures):
    return {"number": number, "title": title, "concepts": set(concepts), **figures}


class ConceptOrder(unittest.TestCase):
    BASICS = {"falling", "climbing", "carrying", "freezing", "installing"}

    def test_each_concept_first_appears_alone_in_its_own_level_with_its_lesson_needed(self):
        concepts = {"Lift": "lift", "Trap": "trapdoors", "Both": "trapdoors", "Mouse": "mouse"}
        cases = [
            ("taught one by one", [("Lift", {"lift"}), ("Trap", {"trapdoors"}), ("Both", {"lift", "trapdoors"})],
             set(), []),
            ("a concept's first use in a level of another concept",
             [("Lift", {"lift", "mouse"})], set(), ["level 2 (Lift) is the first to use mouse, but its concept is lift"]),
            ("two new things at once", [("Both", {"lift", "trapdoors"})], set(),
             ["level 2 (Both) is the first to use lift, but its concept is trapdoors"]),
            ("a later level may combine freely, even with its lesson pending",
             [("Trap", {"trapdoors"}), ("Both", {"trapdoors"})], {"Both"}, []),
            ("a level need not use its own concept (a hazard to keep clear of)",
             [("Mouse", set()), ("Lift", {"lift"})], set(), []),
        ]
        for name, levels, pending, expected in cases:
            with self.subTest(name):
                self.assertEqual(report.concept_problems(self.campaign(levels), concepts, pending),
                                 (expected, []))

    def test_a_first_use_whose_lesson_is_known_not_to_be_needed_waits_for_its_rework(self):
        self.assertEqual(report.concept_problems(self.campaign([("Trap", {"trapdoors"})]),
                                                 {"Trap": "trapdoors"}, {"Trap"}),
                         ([], ["level 2 (Trap) is the first to use trapdoors, but its lesson is not needed yet"]))

    def campaign(self, levels):
        return [row(1, "Tutorial", self.BASICS)] + [
            row(n, title, self.BASICS | used) for n, (title, used) in enumerate(levels, start=2)]

    def test_the_tutorial_teaches_whatever_it_uses(self):
        rows = [row(1, "Tutorial", {"lift", "carrying"}), row(2, "Lift", {"lift", "carrying"})]
        self.assertEqual(report.concept_problems(rows, {"Lift": "lift"}, set()), ([], []))

    def test_a_solution_names_its_concepts_from_the_rules_it_set_off(self):
        self.assertEqual(report.concepts_of(["carries navy computer", "carries mouse", "question gate", "gate",
                                             "diskette rides", "one diskette, two computers"]),
                         {"carrying", "mouse", "gates with a clue", "diskette riding alone", "installing"})


class EnteredCells(unittest.TestCase):
    def test_a_key_enters_where_he_stands_falls_through_and_carries(self):
        def at(row, column, carrying=False):
            return {"player": [row, column], "carrying": carrying}
        cases = [
            ("a step", at(5, 3), at(5, 4), {(5, 4)}),
            ("a step with a load", at(5, 3, True), at(5, 4, True), {(5, 4), (4, 4)}),
            ("a straight fall", at(2, 6), at(5, 6), {(2, 6), (3, 6), (4, 6), (5, 6)}),
            ("a fall with a load", at(3, 6, True), at(5, 6, True), {(2, 6), (3, 6), (4, 6), (5, 6)}),
            ("a step off a ledge", at(2, 6), at(5, 7), {(2, 7), (3, 7), (4, 7), (5, 7)}),
            # Only where a climb or a ride ends: the cells between are not known.
            ("a climb", at(5, 3), at(4, 4), {(4, 4)}),
            ("a ride up", at(9, 2), at(3, 2), {(3, 2)}),
            ("a load put down", at(5, 3, True), at(5, 3), {(5, 3)}),
            ("a load on the top row", at(1, 3, True), at(1, 3, True), {(1, 3)}),
        ]
        for name, before, after, expected in cases:
            with self.subTest(name):
                entered = set()
                report.enter(entered, before, after)
                self.assertEqual(entered, expected)


class WallLimits(unittest.TestCase):
    def test_a_board_over_the_limit_is_marked_and_a_mark_goes_when_it_is_not(self):
        cases = [
            ("open boards", [0.40, 0.60], {}, []),
            ("unmarked over the median limit", [0.61], {},
             ["level 1 (L1) is 61% wall, over 60 % for the median board"]),
            ("unmarked over the most", [0.90], {}, ["level 1 (L1) is 90% wall, over 85 % for any board"]),
            ("marked and over", [0.90, 0.50], {"L1": "walled in"}, []),
            ("marked but opened up", [0.55], {"L1": "walled in"},
             ["level 1 (L1) is 55% wall now: take it out of docs/level-walls.tsv"]),
        ]
        for name, walls, marks, expected in cases:
            with self.subTest(name):
                rows = [{"number": n, "title": f"L{n}", "walls": w} for n, w in enumerate(walls, start=1)]
                self.assertEqual(report.wall_problems(rows, marks), expected)


class SkillMedians(unittest.TestCase):
    def rows(self, *skills):
        """Rows of the given figures per skill: (states, shortest, steps, dead, rules)."""
        out = []
        for k, levels in enumerate(skills):
            for states, shortest, steps, dead, rules in levels:
                out.append({"skill": k, "states": states, "shortest": shortest, "steps": steps,
                            "dead": dead, "rules": rules})
        return out

    def test_every_figure_rises_from_one_skill_to_the_next(self):
        rising = self.rows([(10, 10, 2, 0.1, 3)], [(20, 12, 4, 0.2, 4)], [(30, 14, 6, 0.3, 5)])
        self.assertEqual(report.median_problems(rising, lambda r: r["skill"]), [])

        flat = self.rows([(10, 10, 2, 0.1, 3), (12, 10, 2, 0.1, 3)], [(20, 10, 4, 0.05, 4)])
        self.assertEqual(report.median_problems(flat, lambda r: r["skill"]),
                         ["Intermediate medians do not rise above Beginner in shortest keys (10 against 10), "
                          "share lost at once (0.05 against 0.1)"])

    def test_an_empty_skill_is_skipped_and_a_missing_figure_is_not_compared(self):
        rows = self.rows([(10, 10, 2, None, 3)], [], [(30, 14, 6, 0.3, 5)])
        self.assertEqual(report.median_problems(rows, lambda r: r["skill"]), [])


W = "b" * 20


def level_text(number, title, rows):
    board = [W] * (14 - len(rows)) + [r.ljust(20, ".") for r in rows] + [W]
    return (f"file: Kvry{number:04d}.lev\nversion: 1\nskill: 0 (Beginner)\ntitle: {title}\n"
            "author: Kelvory Team\nhint: A hint.\nstate: ne\nboard:\n" + "\n".join(board) +
            "\ngate line: n\nquestions: 0\n")


# Level 1 falls, climbs, carries and installs; level 2 needs a trapdoor and
# level 3 the lift, which the campaign teaches first.
LEVELS = {
    1: ("First Steps", ["", "", "@", "bb", "bb.b.g..ED"]),
    2: ("Trap Floor", ["", "", "@.g", "bbbnbbbbbbbbbbbbbbbb", "..", "DE"]),
    3: ("Up We Go", ["", "....g", ".cbbbbbb", ".c", ".@.......DE"]),
}
CATALOGUE_HEADER = "# SPDX-License-Identifier: CC-BY-SA-4.0\n# The German texts.\n\n"


@unittest.skipUnless(CLI, "needs kelvory-cli")
class Order(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = os.path.join(self.tmp.name, "levels")
        self.pictures = os.path.join(self.tmp.name, "pictures")
        os.makedirs(self.folder)
        os.makedirs(self.pictures)
        for n, (title, rows) in LEVELS.items():
            self.write(f"Kvry{n:04d}.txt", level_text(n, title, rows))
            self.write(f"Kvry{n:04d}.rec", f"recording of {title}")
            with open(os.path.join(self.pictures, f"Kvry{n:04d}.png"), "w") as f:
                f.write(f"picture of {title}")
        self.write("LevelTexts.de.txt", CATALOGUE_HEADER + "".join(
            f"level {n}\ntitle: {title}\n= {title} auf Deutsch\n\n" for n, (title, _) in LEVELS.items()))
        self.files = {}
        for name, text in (("concepts", "Trap Floor\ttrapdoors\nUp We Go\tlift\n"),
                           ("lessons", "Trap Floor\t12,4=b\nUp We Go\t12,2=b;13,2=b\n"),
                           ("walls", "# none\n")):
            self.files[name] = os.path.join(self.tmp.name, name + ".tsv")
            with open(self.files[name], "w") as f:
                f.write(text)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.folder, name), "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, name, where=None):
        with open(os.path.join(where or self.folder, name), encoding="utf-8") as f:
            return f.read()

    def order(self, *extra):
        return subprocess.run([sys.executable, SCRIPT, "--cli", CLI, "order", "--folder", self.folder,
                               "--pictures", self.pictures, "--concepts", self.files["concepts"],
                               "--lessons", self.files["lessons"], "--walls", self.files["walls"], *extra],
                              capture_output=True, text=True)

    def snapshot(self):
        out = {}
        for where in (self.folder, self.pictures):
            for name in sorted(os.listdir(where)):
                with open(os.path.join(where, name), "rb") as f:
                    out[os.path.join(where, name)] = hashlib.sha256(f.read()).hexdigest()
        return out

    def test_renumbers_by_concept_and_moves_text_recording_picture_and_translations_together(self):
        run = self.order()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertNotIn("STILL:", run.stdout)
        self.assertIn("title: Up We Go\n", self.read("Kvry0002.txt"))
        self.assertIn("file: Kvry0002.lev\n", self.read("Kvry0002.txt"))
        self.assertIn("title: Trap Floor\n", self.read("Kvry0003.txt"))
        self.assertIn("file: Kvry0003.lev\n", self.read("Kvry0003.txt"))
        self.assertIn("title: First Steps\n", self.read("Kvry0001.txt"))
        self.assertEqual(self.read("Kvry0002.rec"), "recording of Up We Go")
        self.assertEqual(self.read("Kvry0003.rec"), "recording of Trap Floor")
        self.assertEqual(self.read("Kvry0002.png", self.pictures), "picture of Up We Go")
        self.assertEqual(self.read("Kvry0003.png", self.pictures), "picture of Trap Floor")
        self.assertEqual(self.read("LevelTexts.de.txt"), CATALOGUE_HEADER +
                         "level 1\ntitle: First Steps\n= First Steps auf Deutsch\n\n"
                         "level 2\ntitle: Up We Go\n= Up We Go auf Deutsch\n\n"
                         "level 3\ntitle: Trap Floor\n= Trap Floor auf Deutsch\n")
        self.assertEqual(sorted(os.listdir(self.folder)),
                         ["Kvry0001.rec", "Kvry0001.txt", "Kvry0002.rec", "Kvry0002.txt", "Kvry0003.rec",
                          "Kvry0003.txt", "LevelTexts.de.txt"])
        # Ordered once, the campaign stays as it is.
        before = self.snapshot()
        self.assertEqual(self.order().returncode, 0)
        self.assertEqual(self.snapshot(), before)

    def test_a_dry_run_gives_each_place_its_concept_figures_and_reason_and_changes_nothing(self):
        before = self.snapshot()
        run = self.order("--dry-run")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.snapshot(), before)
        lines = run.stdout.splitlines()
        self.assertRegex(lines[0], r"^ 1 \(was  1\) .* First Steps \[-\]: states \d+, 8 keys, .*the guided tutorial")
        self.assertRegex(lines[1], r"^ 2 \(was  3\) .* Up We Go \[lift\]: states \d+, 11 keys, 3 steps, .* wall; "
                                   r"teaches lift alone, and its lesson is needed$")
        self.assertRegex(lines[2], r"^ 3 \(was  2\) .* Trap Floor \[trapdoors\]: .*teaches trapdoors alone")

    def test_a_level_without_a_concept_stops_the_renumbering(self):
        with open(self.files["concepts"], "w") as f:
            f.write("Trap Floor\ttrapdoors\n")
        before = self.snapshot()
        run = self.order()
        self.assertEqual(run.returncode, 1)
        self.assertIn("PROBLEM: level 3: no concept for 'Up We Go'", run.stdout)
        self.assertIn("nothing renumbered", run.stdout)
        self.assertEqual(self.snapshot(), before)

    def test_an_unknown_concept_is_refused_with_its_line(self):
        with open(self.files["concepts"], "a") as f:
            f.write("Up We Go\televator\n")
        run = self.order("--dry-run")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("concepts.tsv:3: 'elevator' is none of the concepts", run.stderr)



@unittest.skipUnless(CLI, "needs kelvory-cli")
class IdlePieces(unittest.TestCase):
    def test_a_piece_without_a_job_is_one_the_level_is_won_as_fast_without_and_its_idea_does_not_name(self):
        cases = [
            ("the diskette that installs", "bb.b.g..ED", "", []),
            ("a worm far from the work", "bb.b.g..ED........i.", "", ["the worm at 14,19 has no job"]),
            ("a worm the idea names as a trap", "bb.b.g..ED........i.", "keep the worm away", []),
            ("a spare computer", "bb.b.g..ED.......e..", "", ["the computer at 14,18 has no job"]),
        ]
        for name, bottom, idea, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                text = os.path.join(tmp, "Kvry0001.txt")
                with open(text, "w", encoding="utf-8") as f:
                    f.write(level_text(1, "First Steps", ["", "", "@", "bb", bottom]))
                lev, problem = report.pack(CLI, text, tmp)
                self.assertIsNone(problem)
                code, out, err = report.run(CLI, "solve", lev)
                level = {"text": text, "solve": json.loads(out)}
                self.assertEqual(level["solve"]["result"], "solved", out + err)
                problems = report.idle_pieces(CLI, level, idea, tmp)
                self.assertEqual([p.split(":")[0] for p in problems], expected, problems)


@unittest.skipUnless(CLI, "needs kelvory-cli")
class NothingHidden(unittest.TestCase):
    def test_the_board_at_moves_0_is_the_board_as_designed(self):
        cases = [
            ("a level at rest", ["", "", "@", "bb", "bb.b.g..ED"], []),
            # A diskette in mid-air falls while the level loads.
            ("an object in mid-air", ["", "......g", "@", "bb", "bb.b....ED"], [(11, 7), (14, 7)]),
        ]
        for name, rows, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                text = os.path.join(tmp, "Kvry0001.txt")
                with open(text, "w", encoding="utf-8") as f:
                    f.write(level_text(1, "First Steps", rows))
                lev, problem = report.pack(CLI, text, tmp)
                self.assertIsNone(problem)
                code, out, err = report.run(CLI, "play", lev, "--keys", "", "--trace")
                loaded = json.loads(next(l for l in out.splitlines() if '"event":"state"' in l))["board"]
                self.assertEqual(report.changed_at_load(text, loaded), expected)

if __name__ == "__main__":
    unittest.main()
