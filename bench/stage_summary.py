#!/usr/bin/env python3
"""Reads stage_bench's JSON output (standard input) and prints, for the stage change and the stage
frame, the slowest stage with its time against the target, then each benchmark's slowest stage.
Exits 1 with --check when a target is missed."""
import json
import sys

TARGETS_US = {"BM_StageChange": 2000.0, "BM_StageFrame": 50.0}


def main():
    runs = json.load(sys.stdin)["benchmarks"]
    slowest = {}
    for run in runs:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        family, _, arg = run["run_name"].partition("/")
        us = run["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[run["time_unit"]]
        if family not in slowest or us > slowest[family][0]:
            slowest[family] = (us, arg)
    missed = False
    for family, (us, arg) in sorted(slowest.items()):
        target = TARGETS_US.get(family)
        verdict = ""
        if target is not None:
            met = us <= target
            missed |= not met
            verdict = f"  target {target:g} us: {'met' if met else 'NOT met'} ({us / target:.3f}x of it)"
        print(f"{family:<30} slowest {arg:<10} {us:10.3f} us{verdict}")
    return 1 if missed and "--check" in sys.argv else 0


if __name__ == "__main__":
    sys.exit(main())
