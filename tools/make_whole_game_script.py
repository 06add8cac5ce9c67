#!/usr/bin/env python3
"""Writes tests/play/whole-game.play: the game played from an empty data folder as a new player would.

The opening, the tutorial (taken from tests/play/tutorial-walkthrough.play), then every stage in turn,
each played as its own clear script plays it (tests/play/stageNN-clear.play, the last stage's
stageNN-ending.play) and left through the stage-clear overlay's next-stage button, to the game-clear
overlay and back to the stage select. A stage's moves are copied from its script up to its overlay;
its trace checks are left out (they look at the whole run, or at what came since the last check) and
the run's own progression checks are written instead. Edit the stage scripts, then rerun:

    python3 tools/make_whole_game_script.py          # rewrite the script
    python3 tools/make_whole_game_script.py --check  # exit 1 if the script differs from what it would write
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "tests" / "play"
OUT = PLAY / "whole-game.play"
TABLE = ROOT / "stages" / "stage_table.cpp"

# A clear script has reached its overlay at one of these lines.
CLEAR_OVERLAY = {"expect active StageClear(Clone)", "expect trace spawn Prefabs/RESULT/StageClear"}
# The interstitial stays up for 3 s after an overlay opens; the overlay's buttons are under it.
AFTER_OVERLAY = "wait 3.2"


def stage_rows():
    """(number, stage-select handler) of every stage, from the stage table."""
    rows = re.findall(r'StageInfo\{(\d+), "[^"]*", "[^"]*", "[^"]*", "[^"]*", \d, \d, "([^"]*)"',
                      TABLE.read_text(encoding="utf-8"))
    return [(int(n), handler) for n, handler in rows]


def moves(path, start, stops):
    """The lines of the script at PATH after the line START, up to the first line of STOPS (a stop
    that checks the trace is left out with the other trace checks)."""
    lines = [l.rstrip() for l in path.read_text(encoding="utf-8").splitlines()]
    try:
        first = lines.index(start) + 1
    except ValueError:
        sys.exit(f"{path}: no line '{start}'")
    out = []
    for line in lines[first:]:
        is_trace_check = line.startswith("expect trace") or line.startswith("expect no-trace")
        if line and not line.startswith("#") and not is_trace_check:
            out.append(line)
        if line in stops:
            return out
    sys.exit(f"{path}: none of {sorted(stops)} after '{start}'")


def script():
    rows = stage_rows()
    last = rows[-1][0]
    out = [
        "# The whole game from a first launch, as a new player plays it: the opening, the tutorial, then",
        "# every stage in turn through the stage-clear overlay's next-stage button, to the game-clear",
        "# overlay and back to the stage select. Written by tools/make_whole_game_script.py from the",
        "# tutorial's and each stage's own clear script: edit those and rerun it.",
        "# args: --ads ready",
        "expect trace analytics design CommonEvent:FirstOpen",
        "wait 8.5",
        "expect inactive opening",
        "press StartScreenDEL",
        "expect trace analytics design CommonEvent:OpeningViewFinish",
        "# the tutorial",
    ]
    out += moves(PLAY / "tutorial-walkthrough.play", "press StartScreenDEL", {"press NEXTstage"})
    out += ["expect active stage1(Clone)", "expect no-trace analytics progression"]
    for number, _ in rows:
        name = f"stage{number:02d}"
        out.append(f"# stage {number}")
        if number < last:
            out += moves(PLAY / f"{name}-clear.play", _select_line(rows, number), CLEAR_OVERLAY)
            out += [
                "expect active StageClear(Clone)",
                f"expect pref clear {number}",
                "expect no-trace analytics progression Fail",
                f"expect trace analytics progression Complete Stage{number}",
                AFTER_OVERLAY,
                "press ClearNextStage",
                f"expect trace analytics progression Start Stage{number + 1}",
                f"expect active stage{number + 1}(Clone)",
            ]
        else:
            out += moves(PLAY / f"{name}-ending.play", _select_line(rows, number), {"expect active GameClear(Clone)"})
            out += [
                f"expect pref clear {number}",
                "expect no-trace analytics progression Fail",
                f"expect trace analytics progression Complete Stage{number}",
                "press GameClearStageSelect",
                "expect active stageselectscleen",
                f"expect active ClearMark{number}",
            ]
            # Page back to the first page of the stage select; every page shows its stages cleared.
            for page in range(4, 0, -1):
                out += [f"press stageido{page - 1}"]
            out += ["expect active ClearMark1", f"expect pref clear {number}"]
    return "\n".join(out) + "\n"


def _select_line(rows, number):
    return "press " + dict(rows)[number]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the script is not up to date")
    args = parser.parse_args()
    text = script()
    if args.check:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            print(f"{OUT.relative_to(ROOT)} is not what tools/make_whole_game_script.py writes; rerun it")
            return 1
        return 0
    OUT.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
