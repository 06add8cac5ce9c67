#!/usr/bin/env python3
"""Writes the thirty hint panel templates assets/Prefabs/HINT/Hint1.json ... Hint30.json.

All panels share one layout; only the stage number and the two texts differ, so edit the layout
here and rerun instead of touching the JSON by hand:

    python3 tools/make_hint_panels.py          # rewrite the templates
    python3 tools/make_hint_panels.py --check  # exit 1 if a template differs from what it would write

The files are written in the layout of tools/format_assets.py. Every word on a panel is a string id
of the tables in assets/Text/ (the stage's own texts are "hint.N" and "answer.N"), so one panel
shows in every language; each id must be in the English table.

Each piece of help starts hidden behind its unlock button (a rewarded ad). The revealed piece
("hinton" / "answeron") is an opaque card laid exactly over that button, so once it shows, the
button is neither seen nor pressed.
"""

import argparse
import json
import sys
from pathlib import Path

from format_assets import format_json, text_components

ROOT = Path(__file__).resolve().parent.parent
ENGLISH = ROOT / "assets" / "Text" / "en.json"
OUT_DIR = ROOT / "assets" / "Prefabs" / "HINT"
STAGES = range(1, 31)

# Art guide colours.
PANEL = "#FFF8EA"
PANEL_EDGE = "#7A5238"
BUTTON = "#F0A83C"
TEXT = "#4B3126"
PAPER = "#FFF6E3"
VEIL = "#00000088"

VIEW = [10, 17.78]
CARD_W = 8.0
TEXT_W = 7.5  # the wrapped text keeps a margin inside its card
HELP_FONT = 26


def obj(name, pos, size, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["pos"] = pos
    o["size"] = size
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def text(string_id, size, colour, align="center", args=None):
    label = {"type": "Text", "textId": string_id}
    if args:
        label["args"] = args
    label.update({"fontSize": size, "color": colour, "align": align})
    return label


def heading(name, y, label, icon):
    # A section title: an icon and a word, left-aligned on the panel.
    return obj(name, [0, y], [CARD_W, 0.8], children=[
        obj("icon", [-3.6, 0], [0.75, 0.75], [{"type": "Image", "sprite": icon}]),
        obj("label", [0.35, 0], [7.0, 0.8], [text(label, 32, TEXT, "left")]),
    ])


def unlock_button(name, y, height, method, label):
    return obj(name, [0, y], [CARD_W, height], [
        {"type": "Button", "onClick": [{"target": "HintManager", "method": method}], "color": BUTTON},
    ], [
        obj("lock", [-2.9, 0], [1.3, 1.3], [{"type": "Image", "sprite": "Sprites/UI/lock"}]),
        obj("label", [0.75, 0], [5.6, height - 0.4], [text(label, 30, PAPER)]),
    ])


def revealed(name, y, height, body):
    # Same colour as the panel, so the text reads as printed on it; raycast hides the button below.
    return obj(name, [0, y], [CARD_W, height], [
        {"type": "Image", "color": PANEL, "raycast": True},
    ], [
        obj("text", [0, 0], [TEXT_W, height - 0.2], [text(body, HELP_FONT, TEXT, "left")]),
    ], active=False)


def panel(stage):
    hint_y, hint_h = 3.0, 3.2
    answer_y, answer_h = -1.75, 4.4
    manager = obj("HintManager", [0, 0], VIEW, [
        {"type": "HintManager", "hinton": "HintManager/hinton", "answeron": "HintManager/answeron"},
    ], [
        obj("panel", [0, -0.1], [8.8, 14.0],
            [{"type": "Image", "sprite": "Sprites/UI/panel_menu", "preserveAspect": False, "raycast": True}]),
        obj("titlePlate", [0, 6.3], [6.4, 1.39], [{"type": "Image", "sprite": "Sprites/UI/title_plate"}]),
        obj("title", [0, 6.3], [6.0, 1.2], [text("hintPanel.title", 40, PAPER, args={"stage": str(stage)})]),
        heading("hintHeading", 5.05, "hintPanel.hint", "Sprites/UI/icon_hint"),
        unlock_button("hintlocked", hint_y, hint_h, "HintAddOn", "hintPanel.watchHint"),
        revealed("hinton", hint_y, hint_h, f"hint.{stage}"),
        heading("answerHeading", 0.95, "hintPanel.answer", "Sprites/UI/star"),
        unlock_button("answerlocked", answer_y, answer_h, "AnswerAddOn", "hintPanel.watchAnswer"),
        revealed("answeron", answer_y, answer_h, f"answer.{stage}"),
        obj("closeButton", [0, -5.4], [4.0, 1.3], [
            {"type": "Button", "onClick": [{"target": "HintManager", "method": "HintPanelOFFcall"}],
             "color": PANEL_EDGE},
        ], [obj("label", [0, 0], [4.0, 1.3], [text("common.close", 30, PAPER)])]),
    ])
    # The root is a canvas of its own as well, so the panel is UI even before it is parented under
    # the stage UI; the veil takes every press that misses the panel.
    return obj(f"Hint{stage}", [0, 0], VIEW, [
        {"type": "Canvas"},
        {"type": "InputBlocker", "color": VEIL},
    ], [manager])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    args = parser.parse_args()
    english = json.loads(ENGLISH.read_text(encoding="utf-8"))
    stale = []
    for stage in STAGES:
        path = OUT_DIR / f"Hint{stage}.json"
        template = panel(stage)
        missing = [c["textId"] for c in text_components(template) if c["textId"] not in english]
        if missing:
            print(f"{ENGLISH.relative_to(ROOT)} has no " + ", ".join(missing), file=sys.stderr)
            return 1
        body = format_json(template)
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != body:
                stale.append(path.name)
        else:
            OUT_DIR.mkdir(parents=True, exist_ok=True)
            path.write_text(body, encoding="utf-8")
    if stale:
        print("out of date (rerun tools/make_hint_panels.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
