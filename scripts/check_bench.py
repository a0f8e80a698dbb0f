#!/usr/bin/env python3
"""Checks the one JSON line that anvilfront-bench printed, read from standard input.

    check_bench.py battle   an offline battle
    check_bench.py drawn    an offline battle drawn at every frame
    check_bench.py room     an online run against the loopback room (--room-rate)

Prints the line and what is wrong with it, and ends with status 1 if anything is.
"""
import json
import math
import sys

# The bots' mean alive share stays near 0.9 while they respawn; with dead bots kept dead it falls below 0.75.
ALIVE_SHARE = (0.75, 1.0)
MAX_STUCK_SHARE = 0.05
# Seconds beyond a full respawn wait that a soldier may stay dead: a frame's rounding, with room to spare.
DEATH_MARGIN = 1


def number(record, *path):
    value = record
    for key in path:
        if not isinstance(value, dict) or key not in value:
            raise KeyError(".".join(path) + " is missing")
        value = value[key]
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise KeyError(".".join(path) + " is not a number")
    return value


def check_frames(record, faults):
    mean, p99, longest = (number(record, "frame_ms", key) for key in ("mean", "p99", "max"))
    if not 0 < mean <= p99 <= longest:
        faults.append(f"frame_ms is not ordered 0 < mean <= p99 <= max: {mean}, {p99}, {longest}")
    if number(record, "rss_mb") <= 0:
        faults.append("rss_mb is not positive")


def check_battle(record, faults, drawn):
    check_frames(record, faults)
    if number(record, "load_s") <= 0:
        faults.append("load_s is not positive")
    if number(record, "deaths") <= 0:
        faults.append("nobody died")
    if number(record, "captures") <= 0:
        faults.append("no point was taken")
    # A soldier who dies just after a wave waits out the least time dead, then the next wave.
    longest, wait = number(record, "longest_death_s"), number(record, "respawn_wait_s")
    if not 0 <= longest <= wait + DEATH_MARGIN:
        faults.append(f"longest_death_s {longest} is beyond the respawn wait of {wait} s")
    low, high = ALIVE_SHARE
    if not low <= number(record, "alive_share") <= high:
        faults.append(f"alive_share {record['alive_share']} is outside {low} to {high}")
    if not 0 <= number(record, "stuck_share") <= MAX_STUCK_SHARE:
        faults.append(f"stuck_share {record['stuck_share']} is above {MAX_STUCK_SHARE}")
    for vehicle in ("car", "tank", "helicopter", "boat"):
        if number(record, "metres", vehicle) < 0:
            faults.append(f"metres.{vehicle} is negative")
    if not isinstance(record.get("hash"), str) or not record["hash"]:
        faults.append("hash is missing")
    if drawn:
        if not 0 < number(record, "draw_ms", "mean") <= number(record, "draw_ms", "p99"):
            faults.append("draw_ms is not ordered 0 < mean <= p99")
        for count in ("draw_calls", "triangles"):
            if not 0 < number(record, count, "mean") <= number(record, count, "max"):
                faults.append(f"{count} is not ordered 0 < mean <= max")
    else:
        for field in ("draw_ms", "draw_calls", "triangles"):
            if field in record:
                faults.append(f"{field} is given though nothing was drawn")


def check_room(record, faults):
    check_frames(record, faults)
    if record.get("room", {}).get("network_error") is not False:
        faults.append("the network error is shown")
    if number(record, "room", "sent") <= 0:
        faults.append("the room sent nothing")
    if record.get("room", {}).get("score_lag_s") is None:
        faults.append("the score sent behind the messages was never applied")
    elif number(record, "room", "score_lag_s") <= 0:
        faults.append("score_lag_s is not positive")


def main():
    kinds = {"battle", "drawn", "room"}
    if len(sys.argv) != 2 or sys.argv[1] not in kinds:
        sys.exit(f"usage: {sys.argv[0]} {'|'.join(sorted(kinds))} < LINE")
    kind = sys.argv[1]
    text = sys.stdin.read()
    print(text.strip())
    faults = []
    try:
        record = json.loads(text)
        if not isinstance(record, dict):
            raise ValueError("not an object")
        if number(record, "errors") != 0:
            faults.append(f"{record['errors']} error lines were logged")
        if kind == "room":
            check_room(record, faults)
        else:
            check_battle(record, faults, drawn=kind == "drawn")
    except (ValueError, KeyError) as fault:
        faults.append(f"unreadable: {fault.args[0] if fault.args else fault}")
    for fault in faults:
        print(f"{kind}: {fault}", file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
