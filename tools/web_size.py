#!/usr/bin/env python3
"""Prints what the web version downloads, gzipped, and checks it against a budget.

    python3 tools/web_size.py build-web/talisman-headless.wasm build-web/talisman-headless.js assets
    python3 tools/web_size.py --budget 2000000 FILE_OR_FOLDER...

Each file counts as a server sends it with gzip (level 9); a folder counts every file in it, grouped
by extension (README.md files are left out: nothing loads them, and so are the compressed copies a
page's layout puts beside a file, NAME.gz and NAME.br, and its offline/ packages, which hold the
pictures and sounds it has one by one too). Exit status 1 when the total is over --budget bytes.
"""

import argparse
import collections
import gzip
import os
import sys


def shipped_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path, os.path.basename(path)
            continue
        if not os.path.isdir(path):
            raise SystemExit("web_size: no such file or folder: " + path)
        for folder, _, names in sorted(os.walk(path)):
            if "offline" in os.path.relpath(folder, path).split(os.sep):
                continue
            for name in sorted(names):
                copy_of = os.path.splitext(name)[0] if name.endswith((".gz", ".br")) else None
                if name != "README.md" and not (copy_of and copy_of in names):
                    ext = os.path.splitext(name)[1] or name
                    yield os.path.join(folder, name), "%s/*%s" % (os.path.basename(path.rstrip("/")), ext)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="+", help="files and folders the page downloads")
    parser.add_argument("--budget", type=int, help="the most the whole download may weigh, gzipped, in bytes")
    args = parser.parse_args()

    groups = collections.OrderedDict()
    for file, group in shipped_files(args.paths):
        with open(file, "rb") as f:
            data = f.read()
        count, raw, packed = groups.get(group, (0, 0, 0))
        groups[group] = (count + 1, raw + len(data), packed + len(gzip.compress(data, 9, mtime=0)))

    print("| download | files | bytes | gzipped |")
    print("|---|---:|---:|---:|")
    for group, (count, raw, packed) in groups.items():
        print("| %s | %d | %d | %d |" % (group, count, raw, packed))
    count = sum(g[0] for g in groups.values())
    raw = sum(g[1] for g in groups.values())
    packed = sum(g[2] for g in groups.values())
    print("| total | %d | %d | %d |" % (count, raw, packed))
    if args.budget is not None:
        verdict = "within" if packed <= args.budget else "OVER"
        print("%s the budget of %d bytes gzipped (%d bytes to spare)" % (verdict, args.budget, args.budget - packed))
        return 0 if packed <= args.budget else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
