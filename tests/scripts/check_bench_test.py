#!/usr/bin/env python3
"""Feeds scripts/check_bench.py good and bad benchmark lines and checks what it says of each."""
import copy
import json
import pathlib
import subprocess
import sys
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_bench.py"

BATTLE = {
    "load_s": 0.77, "frame_ms": {"mean": 0.66, "p99": 1.45, "max": 4.94}, "rss_mb": 72.0, "rss_growth_mb": 0.03,
    "deaths": 47, "captures": 7, "longest_death_s": 15.9, "respawn_wait_s": 16.0, "alive_share": 0.9046,
    "stuck_share": 0.0024, "metres": {"car": 1605, "tank": 1034, "helicopter": 2226, "boat": 1377},
    "errors": 0, "hash": "8e1816a7ae9eb550",
}
DRAWN = {**BATTLE, "draw_ms": {"mean": 16.0, "p99": 29.0}, "draw_calls": {"mean": 181, "max": 240},
         "triangles": {"mean": 48210, "max": 61876}}
ROOM = {
    "frame_ms": {"mean": 0.5, "p99": 1.0, "max": 2.0}, "rss_mb": 80.0, "errors": 0,
    "room": {"rate": 2000, "sent": 10000, "score_lag_s": 0.03, "network_error": False},
}


REMOVED = object()


def changed(record, path, value):
    """A copy of the record with the field at the dotted path set to the value, or left out for REMOVED."""
    record = copy.deepcopy(record)
    *parents, key = path.split(".")
    place = record
    for parent in parents:
        place = place[parent]
    if value is REMOVED:
        del place[key]
    else:
        place[key] = value
    return record


# Kind, line, and what the checker must say of it: nothing for a line it passes.
CASES = [
    ("battle", BATTLE, None),
    ("drawn", DRAWN, None),
    ("room", ROOM, None),
    ("battle", changed(BATTLE, "errors", 2), "2 error lines were logged"),
    ("room", changed(ROOM, "errors", 1), "1 error lines were logged"),
    ("battle", changed(BATTLE, "errors", REMOVED), "unreadable: errors is missing"),
    ("battle", changed(BATTLE, "captures", 0), "no point was taken"),
    ("battle", changed(BATTLE, "captures", REMOVED), "unreadable: captures is missing"),
    ("battle", changed(BATTLE, "deaths", 0), "nobody died"),
    # Bots kept dead after half a minute: the alive share passes by a hair, the longest death does not.
    ("battle", changed(changed(BATTLE, "longest_death_s", 94.8), "alive_share", 0.7542),
     "longest_death_s 94.8 is beyond the respawn wait of 16.0 s"),
    ("battle", changed(BATTLE, "longest_death_s", 17.1), "longest_death_s 17.1 is beyond"),
    ("battle", changed(BATTLE, "longest_death_s", 16.9), None),
    ("battle", changed(BATTLE, "respawn_wait_s", REMOVED), "unreadable: respawn_wait_s is missing"),
    ("battle", changed(BATTLE, "alive_share", 0.742), "alive_share 0.742 is outside 0.75 to 1.0"),
    ("battle", changed(BATTLE, "stuck_share", 0.06), "stuck_share 0.06 is above 0.05"),
    ("battle", changed(BATTLE, "frame_ms.p99", 9.0), "frame_ms is not ordered"),
    ("battle", changed(BATTLE, "metres.boat", -1), "metres.boat is negative"),
    ("battle", changed(BATTLE, "hash", ""), "hash is missing"),
    ("battle", changed(BATTLE, "captures", True), "unreadable: captures is not a number"),
    ("battle", DRAWN, "draw_ms is given though nothing was drawn"),
    ("drawn", BATTLE, "unreadable: draw_ms.mean is missing"),
    ("drawn", changed(DRAWN, "draw_calls.max", 120), "draw_calls is not ordered 0 < mean <= max"),
    ("drawn", changed(DRAWN, "triangles", REMOVED), "unreadable: triangles.mean is missing"),
    ("battle", {**BATTLE, "triangles": DRAWN["triangles"]}, "triangles is given though nothing was drawn"),
    ("room", changed(ROOM, "room.network_error", True), "the network error is shown"),
    ("room", changed(ROOM, "room.sent", 0), "the room sent nothing"),
    ("room", changed(ROOM, "room.score_lag_s", None), "the score sent behind the messages was never applied"),
]


def check(kind, text):
    return subprocess.run([sys.executable, CHECKER, kind], input=text, capture_output=True, text=True, check=False)


class CheckBenchTest(unittest.TestCase):
    def test_each_line_passes_or_fails_with_its_fault(self):
        for kind, record, fault in CASES:
            with self.subTest(kind=kind, fault=fault):
                result = check(kind, json.dumps(record))
                self.assertEqual(result.returncode, 0 if fault is None else 1, result.stderr)
                if fault is None:
                    self.assertEqual(result.stderr, "")
                else:
                    self.assertIn(f"{kind}: {fault}", result.stderr)

    def test_a_line_that_is_no_object_fails(self):
        for text in ("", "[1, 2]", "{\"errors\": 0"):
            with self.subTest(text=text):
                result = check("battle", text)
                self.assertEqual(result.returncode, 1)
                self.assertIn("battle: unreadable", result.stderr)


if __name__ == "__main__":
    unittest.main()
