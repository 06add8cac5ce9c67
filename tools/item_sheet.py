#!/usr/bin/env python3
"""Draws every item of the catalogue on one contact sheet, as the pickup dialog and the item bar show it.

    /usr/bin/python3 tools/item_sheet.py [--lang en|ja|zh-Hans] [--size 274] OUT.png

Each item is rasterised by build/render_icon (the game's own SVG rasteriser) at the dialog's picture
size and at the bar's, on the dialog's panel colour, with its catalogue name and its name in the chosen
language under it. It is a tool to look at the pictures with, not a test: a picture that does not read
at these sizes is redrawn. Needs Pillow (Debian's python3-pil) and a build of render_icon in build/.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    sys.exit("item_sheet.py needs Pillow: apt-get install python3-pil, and run it with /usr/bin/python3")

ROOT = Path(__file__).resolve().parent.parent
ITEMS = ROOT / "assets" / "Sprites" / "Items"
CATALOGUE = ROOT / "items" / "item_catalogue.h"
RENDER = ROOT / "build" / "render_icon"
PANEL = (255, 248, 234, 255)   # the dialog's panel colour
SLOT = (255, 248, 234, 255)
INK = (59, 42, 38, 255)
BAR_SIZE = 96                  # an item-bar slot's picture
COLUMNS = 6


def catalogue_names():
    text = CATALOGUE.read_text(encoding="utf-8")
    body = text[text.index("kItemNames"):text.index("};", text.index("kItemNames"))]
    return [part.split('"')[1] for part in body.split(",") if '"' in part]


def rasterise(svg, size, folder):
    out = Path(folder) / f"{svg.stem}-{size}.png"
    subprocess.run([str(RENDER), str(svg), str(size), str(out)], check=True)
    return Image.open(out).convert("RGBA")


def label_font(language, size):
    fonts = json.loads((ROOT / "assets" / "Fonts" / "fonts.json").read_text(encoding="utf-8"))
    return ImageFont.truetype(str(ROOT / "assets" / fonts[language]["regular"]), size)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--lang", default="en")
    parser.add_argument("--size", type=int, default=274, help="the dialog picture's size in pixels")
    args = parser.parse_args()
    if not RENDER.exists():
        sys.exit(f"no {RENDER}: build the game first (cmake --build build --target render_icon)")
    table = json.loads((ROOT / "assets" / "Text" / f"{args.lang}.json").read_text(encoding="utf-8"))
    names = catalogue_names()
    size = args.size
    cell_w, cell_h = size + BAR_SIZE + 30, size + 70
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGBA", (cell_w * COLUMNS, cell_h * rows), (200, 190, 175, 255))
    draw = ImageDraw.Draw(sheet)
    small, big = label_font("en", 16), label_font(args.lang, 24)
    with tempfile.TemporaryDirectory() as folder:
        for i, name in enumerate(names):
            x, y = (i % COLUMNS) * cell_w, (i // COLUMNS) * cell_h
            draw.rectangle([x + 4, y + 4, x + cell_w - 4, y + cell_h - 4], fill=PANEL)
            svg = ITEMS / f"{name}.svg"
            picture = rasterise(svg, size, folder)
            sheet.alpha_composite(picture, (x + 10, y + 10))
            slot = Image.new("RGBA", (BAR_SIZE, BAR_SIZE), SLOT)
            slot.alpha_composite(rasterise(svg, BAR_SIZE, folder))
            sheet.alpha_composite(slot, (x + size + 20, y + 10))
            draw.text((x + 10, y + size + 14), f"{i} {name}", font=small, fill=INK)
            draw.text((x + 10, y + size + 34), table.get(f"item.{name}", "(no name)"), font=big, fill=INK)
    sheet.convert("RGB").save(args.out)
    print(args.out)


if __name__ == "__main__":
    main()
