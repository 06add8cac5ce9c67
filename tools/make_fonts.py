#!/usr/bin/env python3
"""Cuts the label fonts down to the characters the string tables use, into assets/Fonts/.

    python3 tools/make_fonts.py          # write the subsets and assets/Fonts/fonts.json
    python3 tools/make_fonts.py --check  # exit 1 when a table uses a character its font lacks, or a
                                         # font holds characters no table uses (rerun the tool)

Each language's labels are set in one family, a regular and a bold face (see FACES): English in
DejaVu Sans, Japanese and Simplified Chinese in the JP and SC faces of Noto Sans CJK. A font keeps
the characters of its language's table, of the English table (which fills ids a table lacks), of
the labels' literal texts (digits, signs) and printable ASCII (numbers the game writes at run time,
such as the version), and nothing else: the whole CJK collection is 20 MB a face, a subset a few
hundred kB, which a start-up can open at once.

Making the subsets needs fontTools (Debian's python3-fonttools) and the source fonts (fonts-dejavu-core,
fonts-noto-cjk); the check needs fontTools only. fonts.json is the list the game and the web build
read: language -> {"regular", "bold"} font files under assets/.
"""

import argparse
import json
import logging
import sys
from pathlib import Path

try:
    from fontTools import subset
    from fontTools.ttLib import TTCollection, TTFont
except ImportError:
    sys.exit("make_fonts.py needs fontTools: apt-get install python3-fonttools, and run it with "
             "/usr/bin/python3 if another python3 comes first on PATH")

from format_assets import format_json, text_components

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
TEXT_DIR = ASSETS / "Text"
FONT_DIR = ASSETS / "Fonts"
FONT_LIST = FONT_DIR / "fonts.json"
ENGLISH = "en"
DEJAVU = Path("/usr/share/fonts/truetype/dejavu")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto")

# language -> weight -> (source file, face name within a collection or None, output file name)
FACES = {
    "en": {
        "regular": (DEJAVU / "DejaVuSans.ttf", None, "DejaVuSans.ttf"),
        "bold": (DEJAVU / "DejaVuSans-Bold.ttf", None, "DejaVuSans-Bold.ttf"),
    },
    "ja": {
        "regular": (NOTO_CJK / "NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", "NotoSansCJKjp-Regular.otf"),
        "bold": (NOTO_CJK / "NotoSansCJK-Bold.ttc", "Noto Sans CJK JP", "NotoSansCJKjp-Bold.otf"),
    },
    "zh-Hans": {
        "regular": (NOTO_CJK / "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC", "NotoSansCJKsc-Regular.otf"),
        "bold": (NOTO_CJK / "NotoSansCJK-Bold.ttc", "Noto Sans CJK SC", "NotoSansCJKsc-Bold.otf"),
    },
}
ASCII = {chr(c) for c in range(0x20, 0x7F)}
NOT_DRAWN = {"\n", "\u2060"}


def table(language):
    path = TEXT_DIR / f"{language}.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}


def literal_texts():
    """The literal (not looked up) texts of the labels in the game's scenes and templates."""
    found = []
    for folder in ("Prefabs", "Scenes"):
        for path in sorted((ASSETS / folder).rglob("*.json")):
            doc = json.loads(path.read_text(encoding="utf-8"))
            for root in doc["objects"] if isinstance(doc, dict) and "objects" in doc else [doc]:
                found += [c["text"] for c in text_components(root) if isinstance(c.get("text"), str)]
    return found


def characters(language, literals):
    """Every character LANGUAGE's labels can show, each with a string that shows it (for messages)."""
    where = {}
    sources = [(f"Text/{language}.json", table(language))]
    if language != ENGLISH:
        sources.append((f"Text/{ENGLISH}.json", table(ENGLISH)))
    for name, strings in sources:
        for string_id, text in strings.items():
            for ch in text:
                where.setdefault(ch, f"{name} '{string_id}'")
    for text in literals:
        for ch in text:
            where.setdefault(ch, f"the label text \"{text}\"")
    for ch in ASCII:
        where.setdefault(ch, "printable ASCII")
    # Line breaks and word joiners (U+2060, which keeps a word of Chinese or Japanese on one line) are
    # read by the line breaker and never drawn.
    for ch in NOT_DRAWN:
        where.pop(ch, None)
    return where


def open_face(source, face_name):
    if face_name is None:
        return TTFont(source)
    for font in TTCollection(source).fonts:
        if font["name"].getDebugName(1) == face_name:
            return font
    raise SystemExit(f"{source} has no face '{face_name}'")


def make(language, weight, chars):
    source, face_name, out_name = FACES[language][weight]
    font = open_face(source, face_name)
    cmap = font.getBestCmap()
    lacking = sorted(ch for ch in chars if ord(ch) not in cmap)
    if lacking:
        raise SystemExit(f"{source} ({face_name or weight}) has no glyph for "
                         + ", ".join(f"'{ch}' (U+{ord(ch):04X}, {chars[ch]})" for ch in lacking))
    options = subset.Options()
    options.name_IDs = ["*"]  # the names and the licence notice stay
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(ch) for ch in chars])
    subsetter.subset(font)
    # The source's own timestamp, not the time of the run: the same tables make the same bytes.
    font.recalcTimestamp = False
    FONT_DIR.mkdir(parents=True, exist_ok=True)
    font.save(FONT_DIR / out_name)


def font_list():
    return {language: {weight: f"Fonts/{face[2]}" for weight, face in faces.items()}
            for language, faces in FACES.items()}


def check(language, weight, chars):
    """Problems of one subset: characters it lacks, characters nothing shows."""
    out = FONT_DIR / FACES[language][weight][2]
    if not out.exists():
        return [f"{out.relative_to(ROOT)} is missing"]
    have = {chr(c) for c in TTFont(out, lazy=True).getBestCmap()}
    problems = [f"{out.relative_to(ROOT)} has no glyph for '{ch}' (U+{ord(ch):04X}), used by {chars[ch]}"
                for ch in sorted(set(chars) - have)]
    extra = sorted(have - set(chars))
    if extra:
        problems.append(f"{out.relative_to(ROOT)} holds {len(extra)} characters no label shows: "
                        + "".join(extra[:20]) + ("..." if len(extra) > 20 else ""))
    return problems


def main():
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # "FFTM NOT subset; dropped" and the like
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    args = parser.parse_args()
    literals = literal_texts()
    problems = []
    for language, faces in FACES.items():
        chars = characters(language, literals)
        for weight in faces:
            if args.check:
                problems += check(language, weight, chars)
            else:
                make(language, weight, chars)
    listed = format_json(font_list())
    if args.check:
        if not FONT_LIST.exists() or FONT_LIST.read_text(encoding="utf-8") != listed:
            problems.append(f"{FONT_LIST.relative_to(ROOT)} is out of date")
    else:
        FONT_LIST.write_text(listed, encoding="utf-8")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("rerun tools/make_fonts.py", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
