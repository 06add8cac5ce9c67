#!/usr/bin/env python3
"""Start-up benchmark: the game's start-up to its first presented frame, whole process, against the
floor (startup_floor: SDL2 opening the same 720x1280 window and presenting one frame).

The two programs run alternately, in pairs (the order flips every pair so that neither always runs
on a warmer cache); each pair gives a wall-time ratio and the median of those ratios is reported,
with the peak resident memory of both (from the kernel's rusage of each child, as /usr/bin/time -v
reports it). Without a display the script runs itself again under xvfb-run.

    bench/startup/startup_bench.py --game build/talisman --floor build/bench/startup_floor
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from window_display import ensure_display  # noqa: E402

WALL_TARGET = 1.2
MEMORY_TARGET = 1.1


def measure(command, env):
    """Runs COMMAND to its end; returns (wall seconds, peak resident KiB)."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"startup_bench: {' '.join(command)} exited with {proc.returncode}")
    return wall, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default="build/talisman")
    parser.add_argument("--floor", default="build/bench/startup_floor")
    parser.add_argument("--pairs", type=int, default=30, help="measured pairs (default 30)")
    parser.add_argument("--warmup", type=int, default=3, help="pairs run first and not counted")
    parser.add_argument("--game-args", default="", help="extra flags for the game (for example --assets DIR)")
    parser.add_argument("--floor-args", default="", help="flags for the floor (--fill: draw one rectangle)")
    parser.add_argument("--check", action="store_true", help="exit 1 when a ratio is above its target")
    args = parser.parse_args()

    ensure_display("startup_bench")

    data_dir = tempfile.mkdtemp(prefix="talisman-bench-")
    game = [args.game, "--frames", "1", "--data-dir", data_dir] + args.game_args.split()
    floor = [args.floor] + args.floor_args.split()
    env = dict(os.environ)

    walls = {"game": [], "floor": []}
    memory = {"game": [], "floor": []}
    ratios = []
    for i in range(args.warmup + args.pairs):
        order = [("game", game), ("floor", floor)] if i % 2 == 0 else [("floor", floor), ("game", game)]
        pair = {name: measure(command, env) for name, command in order}
        if i < args.warmup:
            continue
        for name, (wall, rss) in pair.items():
            walls[name].append(wall)
            memory[name].append(rss)
        ratios.append(pair["game"][0] / pair["floor"][0])
    shutil.rmtree(data_dir, ignore_errors=True)

    wall_ratio = statistics.median(ratios)
    memory_ratio = statistics.median(memory["game"]) / statistics.median(memory["floor"])
    print(f"{args.pairs} alternating pairs on display {os.environ.get('DISPLAY', '?')}"
          f" (SDL_AUDIODRIVER={os.environ.get('SDL_AUDIODRIVER', 'default')}); "
          f"game: {' '.join(game[1:])}; floor: {' '.join(floor[1:]) or 'no flags'}")
    print(f"{'':8}{'wall median':>14}{'wall min':>12}{'peak RSS':>12}")
    for name in ("floor", "game"):
        print(f"{name:8}{statistics.median(walls[name]) * 1000:11.1f} ms{min(walls[name]) * 1000:9.1f} ms"
              f"{statistics.median(memory[name]) / 1024:8.1f} MiB")
    print(f"game / floor: wall {wall_ratio:.2f}x (median of pairwise ratios; target {WALL_TARGET}x), "
          f"peak memory {memory_ratio:.2f}x (target {MEMORY_TARGET}x)")
    if args.check and (wall_ratio > WALL_TARGET or memory_ratio > MEMORY_TARGET):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
