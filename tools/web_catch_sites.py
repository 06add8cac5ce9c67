#!/usr/bin/env python3
"""Checks the web build's list of the functions that may handle exceptions.

    tools/web_catch_sites.py BUILD_WEB_DIR

The WebAssembly build lets only the functions that cmake/web_catch_sites.cmake lists catch, or run
their destructors when an exception passes: a catch anywhere else would not catch on the web. Fails,
naming what is wrong, unless
- every catch in the code the web build compiles (BUILD_WEB_DIR/compile_commands.json, and the
  headers beside those sources) is in a main or in a function marked CATCH_SITE,
- the functions marked CATCH_SITE or CLEANUP_SITE are those listed, name for name,
- and every name listed is a function that the build's objects define.
"""
import collections
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = ROOT / 'cmake' / 'web_catch_sites.cmake'
MARKS = ('CATCH_SITE', 'CLEANUP_SITE')
CATCH = re.compile(r'\bcatch\s*\(')
# What starts a line at the left margin without starting a function: the header is looked for above.
NOT_A_HEADER = re.compile(r'(\}|#|//|/\*|\*|namespace\b|template\b|extern\b|using\b|$)')


def listed_names():
    text = LIST.read_text()
    body = re.search(r'set\(web_catch_sites\n(.*?)\n\)', text, re.S).group(1)
    return [line.strip() for line in body.splitlines() if line.strip() and not line.strip().startswith('#')]


def llvm_tool(name):
    root = subprocess.run(['em-config', 'LLVM_ROOT'], capture_output=True, text=True, check=True).stdout.strip()
    return str(pathlib.Path(root) / name)


def defined_functions(build):
    objects = [str(p) for p in build.rglob('*.o')]
    out = subprocess.run([llvm_tool('llvm-nm'), '--defined-only', *objects], capture_output=True, text=True).stdout
    return {parts[2] for parts in (line.split() for line in out.splitlines()) if len(parts) == 3 and parts[1] in 'Tt'}


def function_name(declaration):
    """The last part of the name of the function a declaration or demangled symbol names."""
    head = declaration.split('(', 1)[0]
    return re.split(r'::|\s', head.strip())[-1]


def demangled(symbols):
    out = subprocess.run([llvm_tool('llvm-cxxfilt')], input='\n'.join(symbols), capture_output=True, text=True,
                         check=True).stdout
    return out.splitlines()


def sources(build):
    commands = json.loads((build / 'compile_commands.json').read_text())
    files = {pathlib.Path(c['file']).resolve() for c in commands}
    files = {f for f in files if ROOT in f.parents and build not in f.parents}
    headers = {h for f in files for h in f.parent.glob('*.h')}
    return sorted(files | headers)


def enclosing_header(lines, at):
    """The line that starts the function holding line AT: the nearest one above at the left margin."""
    for i in range(at, -1, -1):
        line = lines[i]
        if line and not line[0].isspace() and not NOT_A_HEADER.match(line):
            return i
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    problems = []
    marked = collections.Counter()
    for path in sources(build):
        lines = path.read_text(errors='replace').splitlines()
        where = path.relative_to(ROOT)
        for i, line in enumerate(lines):
            if line.startswith(MARKS):
                marked[function_name(line.split(None, 1)[1])] += 1
            code = line.split('//', 1)[0]
            if not CATCH.search(code):
                continue
            header = enclosing_header(lines, i)
            text = lines[header] if header is not None else ''
            if text.startswith(MARKS) or re.match(r'int main\s*\(', text):
                continue
            problems.append(f'{where}:{i + 1}: a catch outside a function marked CATCH_SITE ({text.strip() or "?"}); '
                            'on the web it would not catch')
    names = listed_names()
    symbols = [n for n in names if n != 'main']
    known = defined_functions(build)
    for symbol in symbols:
        if symbol not in known:
            problems.append(f'{LIST.relative_to(ROOT)}: {symbol}: no object of {build} defines it')
    listed = collections.Counter(function_name(d) for d in demangled(symbols))
    for name in sorted((marked - listed).keys()):
        problems.append(f'{name}: marked in the source but not listed in {LIST.relative_to(ROOT)}')
    for name in sorted((listed - marked).keys()):
        problems.append(f'{name}: listed in {LIST.relative_to(ROOT)} but not marked in the source')
    for p in problems:
        print(p)
    print(f'{len(symbols)} functions listed, {sum(marked.values())} marked: '
          f'{"the list holds" if not problems else str(len(problems)) + " problems"}')
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
