#!/usr/bin/env python3
"""Makes bench/web/level12.txt, the scripted input of the page bench's play
at level 12: the built-in player (--autoplay 1, every throw aimed) plays the
main game headless on the emulated phone's screen from seed 1, and each of
its throws, as its log gives it in the scripted input's words, becomes a line
at the frame it began. Played back with the same seed and screen, the input
is the same game: the same throws land, the level climbs to 12, and the
player goes on throwing there.

    make-level12-input.py BINARY [OUT]     BINARY: a desktop build (build/ringtoss)
"""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SEED, CLOCK = "1", "2026-01-05 10:00:00"
SIZE = "886x1920"  # the emulated phone's game screen (393 x 852 at 3, at most 1920 tall)
FRAMES = 12000                # time enough for level 12 and a long play there
THROW = re.compile(r"AutoPlayer: frame (\d+): .*: (swipe [-\d. ]+)$")


def run(binary, data_dir, extra):
    """The run's state file and what it said on the terminal (everything, at info level)."""
    state = os.path.join(data_dir, "state.json")
    said = subprocess.run([binary, "--headless", "--seed", SEED, "--clock", CLOCK, "--size", SIZE, "--scene", "MainGame",
                           "--data-dir", data_dir, "--state", state, "--log-level", "info", *extra],
                          check=True, capture_output=True, text=True)
    with open(state) as f:
        return json.load(f), said.stdout + said.stderr


def main():
    binary = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "level12.txt")
    with tempfile.TemporaryDirectory() as played:
        _, said = run(binary, played, ["--autoplay", "1", "--frames", str(FRAMES)])
        throws = [m.groups() for m in map(THROW.search, said.splitlines()) if m]
    lines = ["# The page bench's play at level 12 (bench/web/make-level12-input.py made it):",
             "# the built-in player's throws, main game, seed %s, clock %s, screen %s." % (SEED, CLOCK, SIZE)]
    lines += ["%s %s" % (frame, swipe.strip()) for frame, swipe in throws]
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    with tempfile.TemporaryDirectory() as replayed:
        state, _ = run(binary, replayed, ["--input", out, "--frames", str(FRAMES)])
    manager = state.get("MainGameManager") or {}
    print("%d throws; played back: level %s, score %s" % (len(throws), manager.get("Difficulty"), manager.get("Score")))
    if manager.get("Difficulty") != 12 or manager.get("IsGameEnd"):
        sys.exit("the input does not keep the play at level 12: make it again with another seed or more frames")


if __name__ == "__main__":
    main()
