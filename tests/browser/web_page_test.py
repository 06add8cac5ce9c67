"""The page's layout: what the program reads is packaged, what the browser fetches is listed; files
named after their contents, compressed copies, the packages and lists the service worker keeps, and a
new version that renames only what changed."""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAYOUT = os.path.join(ROOT, 'tools', 'web_page.py')


class PackageTest(unittest.TestCase):
    def test_reads_are_packaged_and_fetches_listed(self):
        with tempfile.TemporaryDirectory() as base:
            src = os.path.join(base, 'assets')
            files = ['Prefabs/a.json', 'Text/ja.json', 'Text/GLOSSARY.md', 'Fonts/fonts.json', 'Fonts/Sans.ttf', 'Fonts/README.md',
                     'Sprites/UI/lock.svg', 'Sprites/Stage/3/hana.png', 'Icon/game.svg', 'BGM/title.ogg',
                     'SE/tap.ogg', 'SE/tap.wav', 'SE/only.wav', 'README.md']
            for rel in files:
                os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
                with open(os.path.join(src, rel), 'w') as f:
                    f.write(rel)
            dst, listing = os.path.join(base, 'package'), os.path.join(base, 'served.txt')
            os.makedirs(os.path.join(dst, 'Prefabs'))
            with open(os.path.join(dst, 'Prefabs', 'gone.json'), 'w') as f:  # an earlier layout's
                f.write('{}')
            subprocess.run([sys.executable, LAYOUT, 'assets', '--from', src, '--to', dst, '--list', listing],
                           check=True)
            packaged = sorted(os.path.relpath(os.path.join(d, n), dst).replace(os.sep, '/')
                              for d, _, names in os.walk(dst) for n in names)
            self.assertEqual(packaged, ['Fonts/fonts.json', 'Prefabs/a.json', 'Text/ja.json'])
            with open(os.path.join(dst, 'Prefabs', 'a.json')) as f:
                self.assertEqual(f.read(), 'Prefabs/a.json')
            with open(listing) as f:
                listed = f.read().splitlines()
            # A sound kept as Ogg leaves its WAV out; a WAV alone stays.
            self.assertEqual(listed, ['BGM/title.ogg', 'Icon/game.svg', 'SE/only.wav', 'SE/tap.ogg',
                                      'Sprites/Stage/3/hana.png', 'Sprites/UI/lock.svg'])



def write(path, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(body)


def inline_json(text, name):
    """The JSON value the laid-out script assigns to NAME (var NAME = ...;)."""
    return json.loads(re.search(r'var %s = (.*?);(?: +//[^\n]*)?\n' % name, text, re.S).group(1))


class PageLayoutTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        base = self.scratch.name
        self.game, self.assets = os.path.join(base, 'game'), os.path.join(base, 'assets')
        for name in ['talisman.js', 'talisman.wasm', 'talisman.data']:
            write(os.path.join(self.game, name), ('// ' + name + '\n').encode() * 50)
        self.sources = {'Sprites/UI/lock.svg': b'<svg>lock</svg>' * 20, 'Sprites/UI/key.svg': b'<svg>key</svg>' * 20,
                        'Sprites/Common/room_back.svg': b'<svg>#back</svg>', 'Sprites/UI/title_emblem.svg': b'<svg/>',
                        'BGM/title.ogg': b'OggS title', 'SE/tap.ogg': b'OggS tap', 'Fonts/Sans.ttf': b'font' * 100,
                        'Text/en.json': b'{}', 'Fonts/fonts.json': b'{"en": {"regular": "Fonts/Sans.ttf"}}'}
        for rel, body in self.sources.items():
            write(os.path.join(self.assets, rel), body)
        self.screens = os.path.join(base, 'screens.json')
        write(self.screens, json.dumps({'first-run': ['Sprites/UI/lock.svg'], 'returning': [],
                                        'returning-preference': 'OPON'}).encode())

    def tearDown(self):
        self.scratch.cleanup()

    def lay_out(self, out):
        subprocess.run([sys.executable, LAYOUT, 'page', '--game', self.game, '--out', out, '--first-screens',
                        self.screens, '--assets', self.assets], check=True)
        return sorted(os.path.relpath(os.path.join(d, n), out).replace(os.sep, '/')
                      for d, _, names in os.walk(out) for n in names)

    def test_layout(self):
        out = os.path.join(self.scratch.name, 'page')
        files = self.lay_out(out)
        laid = [f for f in files if not f.endswith(('.gz', '.br'))]
        fixed = {'index.html', 'service_worker.js', 'manifest.webmanifest'}
        for rel in laid:
            if rel in fixed or rel.startswith('icons/'):
                continue
            with self.subTest(file=rel):
                m = re.match(r'(.*)\.([0-9a-f]{10})(\.[a-z]+)$', rel)
                self.assertTrue(m, 'not named after its contents: ' + rel)
                with open(os.path.join(out, rel), 'rb') as f:
                    self.assertEqual(m.group(2), hashlib.sha256(f.read()).hexdigest()[:10])
        self.assertFalse([f for f in laid if 'Text/' in f or f.endswith('fonts.json')], 'a file the program reads was served')
        # Compressed copies beside what compresses (the sounds are compressed already).
        with open(os.path.join(out, 'index.html'), 'rb') as f, gzip.open(os.path.join(out, 'index.html.gz')) as g:
            self.assertEqual(f.read(), g.read())
        self.assertFalse([f for f in files if f.endswith('.ogg.gz')])
        if shutil.which('brotli'):
            self.assertIn('index.html.br', files)

        with open(os.path.join(out, 'index.html')) as f:
            page = f.read()
        digests = inline_json(page, 'DIGESTS')
        for name in ['talisman_page.js', 'talisman.js', 'talisman.wasm', 'talisman.data', 'first_screens.json']:
            self.assertIn(name, digests)
            served = name.rsplit('.', 1)[0] + '.' + digests[name] + '.' + name.rsplit('.', 1)[1]
            self.assertIn(served, laid)
            if name != 'talisman_page.js' and name != 'talisman.js':
                continue
            self.assertIn('src="%s"' % served, page)
        self.assertIn('assets/Sprites/UI/lock.svg', digests)
        # The first paint's backdrop inline, as a picture the style can take ('#' encoded).
        self.assertIn('url("data:image/svg+xml,%3Csvg%3E%23back%3C/svg%3E")', page)
        screens_file = [f for f in laid if f.startswith('first_screens.')][0]
        with open(os.path.join(out, screens_file)) as f:
            screens = json.load(f)
        self.assertEqual(screens['first-run'], ['assets/Sprites/UI/lock.%s.svg' % digests['assets/Sprites/UI/lock.svg']])

        # The sounds' package, which the page takes the sounds from: the files one after another.
        sounds = inline_json(page, 'PACK')
        with open(os.path.join(out, sounds['url']), 'rb') as f:
            pack = f.read()
        members = b''
        for address, kind, length in sounds['files']:
            with open(os.path.join(out, address), 'rb') as f:
                body = f.read()
            self.assertEqual((kind, length), ('audio/ogg', len(body)))
            members += body
        self.assertEqual(pack, members)

        # The service worker: the page anew, the program by name, pictures and sounds by package, the
        # fonts once fetched; nothing left out and nothing twice.
        with open(os.path.join(out, 'service_worker.js')) as f:
            worker = f.read()
        self.assertNotIn('@', worker)
        fresh, named, packs, lazy = (inline_json(worker, n) for n in ['FRESH', 'FILES', 'PACKS', 'LAZY'])
        in_packs = [f[0] for p in packs for f in p['files']]
        self.assertEqual(sorted(in_packs), sorted(f for f in laid if f.startswith(('assets/Sprites', 'assets/BGM', 'assets/SE'))))
        self.assertEqual(lazy, [f for f in laid if f.startswith('assets/Fonts/')])
        self.assertEqual(sorted(fresh), sorted(['./', 'manifest.webmanifest'] + [f for f in laid if f.startswith('icons/')]))
        everything = set(fresh + named + in_packs + lazy + [p['url'] for p in packs])
        self.assertEqual(everything - {'./'}, set(laid) - {'index.html', 'service_worker.js'})
        self.assertEqual(len(everything), len(fresh + named + in_packs + lazy + packs))

    def test_a_new_version_renames_only_what_changed(self):
        before = self.lay_out(os.path.join(self.scratch.name, 'one'))
        write(os.path.join(self.assets, 'Sprites/UI/key.svg'), b'<svg>another key</svg>')
        after = self.lay_out(os.path.join(self.scratch.name, 'two'))
        named = lambda files: {f for f in files if re.search(r'\.[0-9a-f]{10}\.[a-z]+$', f)}
        gone, new = named(before) - named(after), named(after) - named(before)
        strip = lambda files: sorted(re.sub(r'\.[0-9a-f]{10}\.', '.', f) for f in files)
        self.assertEqual(strip(gone), ['assets/Sprites/UI/key.svg', 'offline/pictures.pack'])
        self.assertEqual(strip(new), strip(gone))
        def worker(folder):
            with open(os.path.join(self.scratch.name, folder, 'service_worker.js')) as f:
                return f.read()
        version = lambda text: re.search(r"var CACHE = '(.*)';", text).group(1)
        self.assertNotEqual(version(worker('one')), version(worker('two')))


if __name__ == '__main__':
    unittest.main()
