"""The page's asset package: what the program reads is packaged, what the browser fetches is listed."""
import os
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


if __name__ == '__main__':
    unittest.main()
