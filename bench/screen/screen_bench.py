#!/usr/bin/env python3
"""Screen benchmark: the CPU time the game's window costs on a screen, over a stretch of wall time,
against the floor (screen_floor: SDL2 alone redrawing a full-view picture and 60 sprites every frame).

For each screen the game runs a play script that reaches it (bench/screen/*.play) and then goes on
running frames; after a settling time the script reads the process's CPU time (user and system, all
threads, from /proc) at the start and the end of the measured stretch, then ends the process. The
floor is measured the same way right after it, so each ratio comes from one run side by side.
Without a display the script runs itself again under xvfb-run.

    bench/screen/screen_bench.py --game build/talisman --floor build/bench/screen_floor
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from window_display import ensure_display  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TICKS = os.sysconf("SC_CLK_TCK")

# name, script, extra flags, target as a multiple of the floor
SCREENS = [
    ("title screen (pulsing button)", "title.play", [], 1.0),
    ("stage select at rest", "select.play", ["--pref", "clear=5"], 0.1),
    ("room at rest (stage 1 sheet 2)", "room.play", [], 0.1),
    ("room, looping ghost (stage 1)", "room-ghost.play", [], 1.0),
]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def measure(command, settle, seconds, env):
    """Runs COMMAND; returns the CPU seconds it spent during SECONDS of wall time after SETTLE."""
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        time.sleep(settle)
        if proc.poll() is not None:
            sys.exit(f"screen_bench: {' '.join(command)} ended early ({proc.returncode}): "
                     f"{proc.stderr.read().decode(errors='replace')}")
        before = cpu_seconds(proc.pid)
        time.sleep(seconds)
        after = cpu_seconds(proc.pid)
        if proc.poll() is not None:
            sys.exit(f"screen_bench: {' '.join(command)} ended before the stretch did")
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    return after - before


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default="build/talisman")
    parser.add_argument("--floor", default="build/bench/screen_floor")
    parser.add_argument("--seconds", type=float, default=10, help="measured wall time per run (default 10)")
    parser.add_argument("--settle", type=float, default=8, help="wall time before the measurement starts")
    parser.add_argument("--check", action="store_true", help="exit 1 when a ratio is above its target")
    args = parser.parse_args()

    ensure_display("screen_bench")

    env = dict(os.environ)
    frames = str(int((args.settle + args.seconds + 30) * 60))  # more than the run needs
    floor_run = [args.floor, "--seconds", str(args.settle + args.seconds + 30)]
    failed = False
    print(f"{'screen':<32} {'floor CPU':>10} {'game CPU':>10} {'ratio':>7}  target")
    for name, script, flags, target in SCREENS:
        data_dir = tempfile.mkdtemp(prefix="talisman-screen-")
        game = [args.game, "--script", os.path.join(HERE, script), "--frames", frames, "--data-dir", data_dir,
                "--pref", "OPON=1", "--ads", "ready"] + flags
        game_cpu = measure(game, args.settle, args.seconds, env)
        floor_cpu = measure(floor_run, args.settle, args.seconds, env)
        ratio = game_cpu / floor_cpu if floor_cpu > 0 else float("inf")
        met = ratio <= target
        failed |= not met
        print(f"{name:<32} {floor_cpu:>9.2f}s {game_cpu:>9.2f}s {ratio:>6.2f}x  <= {target}x: "
              f"{'met' if met else 'NOT met'}", flush=True)
        shutil.rmtree(data_dir, ignore_errors=True)
    if args.check and failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
