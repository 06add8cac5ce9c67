#!/usr/bin/env python3
"""Keeps the JSON under assets/ in one compact layout that people can read and diff.

Every .json file under assets/ is formatted: the templates (Prefabs/**, Demo/*.json), the scenes
(Scenes/**, {"objects": [...]}), animation clips, and the config and text files, which are plain data
and only get the general rules.

    python3 tools/format_assets.py                 # rewrite every file in place
    python3 tools/format_assets.py --check         # print each file not in the layout; exit 1 if any
    python3 tools/format_assets.py FILE_OR_DIR...  # only these

The layout:
- a value goes on one line when it fits in 100 columns (short arrays such as "pos": [2.7, 4.5],
  colours, a component with a few fields, a keyframe); otherwise it is opened, indented by 2, and
  its short scalar entries share lines ("name": "jar", "tag": "drop1", "pos": [1.9, -1.7], ...)
  while longer or nested ones get a line each;
- an object of the scene tree that has children never shares a line with them, and sibling objects
  are one per line;
- keys of a scene object come in a fixed order (see NODE_KEYS), then components, then children;
  a component starts with "type"; every other key and every array keeps its order;
- a string table (Text/<language>.json: a flat object of dotted ids to strings) has one entry a
  line, sorted by id, so that two people adding strings rarely touch the same line.

The loader reads objects into sorted maps, so key order is for people only. Numbers are written as
Python reads them back (3.0 stays a float, 3 an integer), so each file parses to the same value.
"""

import argparse
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
WIDTH = 100
INDENT = 2
SHORT = 40  # a longer entry of a broken object has a line of its own

NODE_KEYS = ["name", "active", "tag", "pos", "size", "sprite", "scale", "rotation", "opacity", "comment"]
NODE_LAST = ["components", "children"]
STRING_ID = re.compile(r"^[a-z][A-Za-z0-9]*(\.[A-Za-z0-9]+)+$")


def text_components(node):
    """Yields the Text components of NODE (an object of a scene or template) and of all below it."""
    if not isinstance(node, dict):
        return
    for comp in node.get("components", []):
        if isinstance(comp, dict) and comp.get("type") == "Text":
            yield comp
    for child in node.get("children", []):
        yield from text_components(child)


def _reject_duplicates(pairs):
    keys = [k for k, _ in pairs]
    dupes = sorted({k for k in keys if keys.count(k) > 1})
    if dupes:
        raise ValueError("key repeated in one object: " + ", ".join(dupes))
    return dict(pairs)


def _order_node(node):
    if not isinstance(node, dict):
        return node
    first = [k for k in NODE_KEYS if k in node]
    rest = [k for k in node if k not in NODE_KEYS and k not in NODE_LAST]
    out = {k: node[k] for k in first + rest}
    if "components" in node:
        comps = node["components"]
        out["components"] = [_order_component(c) for c in comps] if isinstance(comps, list) else comps
    if "children" in node:
        kids = node["children"]
        out["children"] = [_order_node(c) for c in kids] if isinstance(kids, list) else kids
    return out


def _order_component(comp):
    if not isinstance(comp, dict) or "type" not in comp:
        return comp
    return {"type": comp["type"], **{k: v for k, v in comp.items() if k != "type"}}


def _is_scene(doc):
    return isinstance(doc, dict) and isinstance(doc.get("objects"), list)


def _is_template(doc):
    if not isinstance(doc, dict) or _is_scene(doc) or "tracks" in doc or "length" in doc:
        return False
    return any(k in doc for k in ("name", "components", "children"))


def _is_string_table(doc):
    return (isinstance(doc, dict) and bool(doc)
            and all(isinstance(v, str) and STRING_ID.match(k) for k, v in doc.items()))


def _ordered(doc):
    if _is_string_table(doc):
        return dict(sorted(doc.items()))
    if _is_scene(doc):
        return {**doc, "objects": [_order_node(o) for o in doc["objects"]]}
    if _is_template(doc):
        return _order_node(doc)
    return doc


# Roles: "node" is an object of the scene tree, "nodes" an array of them, None anything else.
def _child_role(role, key):
    if role == "node" and key == "children":
        return "nodes"
    if role == "scene" and key == "objects":
        return "nodes"
    return None


def _must_break(value, role):
    if role == "nodes":
        return bool(value)
    if role == "node" and isinstance(value, dict) and value.get("children"):
        return True
    if isinstance(value, dict):
        return any(_must_break(v, _child_role(role, k)) for k, v in value.items())
    if isinstance(value, list):
        return any(_must_break(v, "node" if role == "nodes" else None) for v in value)
    return False


def _flat(value):
    if isinstance(value, dict):
        return not value
    if isinstance(value, list):
        return not any(isinstance(v, (dict, list)) for v in value)
    return True


def _one_line(value):
    return json.dumps(value, ensure_ascii=False, allow_nan=False, separators=(", ", ": "))


def _emit(lines, value, depth, head, tail, role):
    pad = " " * (INDENT * depth)
    if not isinstance(value, (dict, list)) or not value or not _must_break(value, role):
        line = pad + head + _one_line(value) + tail
        if len(line) <= WIDTH or not isinstance(value, (dict, list)) or not value:
            lines.append(line)
            return
    if isinstance(value, dict):
        lines.append(pad + head + "{")
        items = list(value.items())
        inner = " " * (INDENT * (depth + 1))
        packed = ""  # flat entries share a line while they fit
        for i, (key, item) in enumerate(items):
            comma = "," if i + 1 < len(items) else ""
            entry = _one_line(key) + ": " + _one_line(item) + comma
            if _flat(item) and len(entry) <= SHORT:
                if packed and len(inner + packed + " " + entry) <= WIDTH:
                    packed += " " + entry
                    continue
                if packed:
                    lines.append(inner + packed)
                packed = entry
                continue
            if packed:
                lines.append(inner + packed)
                packed = ""
            _emit(lines, item, depth + 1, _one_line(key) + ": ", comma, _child_role(role, key))
        if packed:
            lines.append(inner + packed)
        lines.append(pad + "}" + tail)
    else:
        lines.append(pad + head + "[")
        for i, item in enumerate(value):
            _emit(lines, item, depth + 1, "", "," if i + 1 < len(value) else "",
                  "node" if role == "nodes" else None)
        lines.append(pad + "]" + tail)


def format_json(doc):
    """Returns the text of DOC (a parsed asset) in the layout, ending with a newline."""
    role = "scene" if _is_scene(doc) else "node" if _is_template(doc) else None
    if _is_string_table(doc):
        entries = [_one_line(k) + ": " + _one_line(v) for k, v in _ordered(doc).items()]
        return "{\n" + ",\n".join(" " * INDENT + e for e in entries) + "\n}\n"
    lines = []
    _emit(lines, _ordered(doc), 0, "", "", role)
    return "\n".join(lines) + "\n"


def format_text(text):
    """Returns TEXT (an asset's JSON) in the layout; raises ValueError when it is not valid JSON."""
    return format_json(json.loads(text, object_pairs_hook=_reject_duplicates))


def asset_files(paths):
    found = []
    for p in paths:
        p = Path(p)
        found.extend(sorted(p.rglob("*.json")) if p.is_dir() else [p])
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only report, write nothing")
    parser.add_argument("paths", nargs="*", help="files or folders (default: assets/)")
    args = parser.parse_args()
    bad = 0
    for path in asset_files(args.paths or [ASSETS]):
        try:
            text = path.read_text(encoding="utf-8")
            body = format_text(text)
        except (OSError, ValueError) as e:
            print(f"{path}: {e}", file=sys.stderr)
            bad += 1
            continue
        if text == body:
            continue
        if args.check:
            print(f"{path}: not in the layout (run tools/format_assets.py)")
            bad += 1
        else:
            path.write_text(body, encoding="utf-8")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
