"""A display for the window benchmarks: when there is none, the benchmark runs itself again under Xvfb."""

import os
import shutil
import sys


def ensure_display(name):
    """Returns when a display is there; otherwise replaces this process with itself under xvfb-run."""
    if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"):
        return
    xvfb = shutil.which("xvfb-run")
    if not xvfb:
        sys.exit(f"{name}: no display and no xvfb-run")
    os.execv(xvfb, [xvfb, "-a", "-s", "-screen 0 720x1280x24", sys.executable] + sys.argv)
