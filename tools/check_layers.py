#!/usr/bin/env python3
"""Fails on an include that climbs the layers: a file in one layer's folder may include headers of its
own layer and of the layers before it, never of one after it.

usage: check_layers.py ROOT LAYER...   (the layers' folders, lowest first)
       check_layers.py --self-test     (shows that a climbing include is found)
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def climbs(root, layers):
    rank = {layer: i for i, layer in enumerate(layers)}
    found = []
    for layer in layers:
        top = os.path.join(root, layer)
        for folder, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) in rank and rank[m.group(1)] > rank[layer]:
                            found.append(f'{os.path.relpath(path, root)}:{number}: {layer}/ includes '
                                         f'{m.group(1)}/, a layer above it')
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        for folder, text in [('low', '#include "low/a.h"\n'), ('high', '#include "low/a.h"\n')]:
            os.makedirs(os.path.join(root, folder))
            with open(os.path.join(root, folder, 'a.h'), 'w') as f:
                f.write(text)
        if climbs(root, ['low', 'high']):
            return 'an include of a lower layer was reported'
        with open(os.path.join(root, 'low', 'b.cpp'), 'w') as f:
            f.write('#include "low/a.h"\n  #include "high/a.h"\n')
        found = climbs(root, ['low', 'high'])
        if found != ['low/b.cpp:2: low/ includes high/, a layer above it']:
            return f'a climbing include was not reported as expected: {found}'
    return None


def main():
    if sys.argv[1:] == ['--self-test']:
        problem = self_test()
        if problem:
            print(problem)
            return 1
        print('check_layers: a climbing include is found')
        return 0
    if len(sys.argv) < 3:
        print(__doc__.strip())
        return 2
    found = climbs(sys.argv[1], sys.argv[2:])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
