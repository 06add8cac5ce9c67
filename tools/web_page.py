#!/usr/bin/env python3
"""Lays out the browser page around a built game.

  web_page.py assets --from ASSETS --to DIR --list FILE
      Copies what the game reads as files into DIR (packaged into the wasm's preloaded data):
      templates, scenes, texts, config and the font list. The pictures and sounds stay out, as the
      browser fetches and decodes them itself: FILE lists them, one a line, for the program to take
      as there (the engine only looks that a picture's or a sound's file exists). A sound kept as
      Ogg leaves its WAV out. The font files stay out too: the browser fetches them, and nothing in
      the program looks for them.
  web_page.py page --out DIR --first-screens LIST
      Puts the page files (web/; index.html with web/saved_data_look.js inline), the icons and the
      pictures and sounds the browser decodes beside the built talisman.js/.wasm/.data in DIR, the
      served addresses of the first screens' pictures (LIST, as build-web/first-screens.js prints
      it) in first_screens.json, and writes the service worker with every file of the page and a
      version from their contents. (tools/web_size.py DIR weighs the page.)
"""
import argparse
import hashlib
import json
import os
import shutil
import sys
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WEB = os.path.join(ROOT, 'web')
# Page files copied as they are; the service worker is written from its template, and the page
# (index.html) gets its head's script inline.
PAGE_FILES = ['talisman_page.js', 'manifest.webmanifest']
INLINE_SCRIPT = 'saved_data_look.js'
# What the built game consists of (made by the emscripten link).
GAME_FILES = ['talisman.js', 'talisman.wasm', 'talisman.data']
# What the browser itself reads is served as files next to the page: the pictures and sounds it
# decodes and the fonts it draws text with (folder, the file endings taken). The pictures and sounds
# are listed for the program instead of packaged.
FONT_ENDINGS = ('.ttf', '.otf', '.woff2')
SOUND_ENDINGS = ('.ogg', '.wav')
SERVED_ASSETS = [('Sprites', ('.svg', '.png')), ('Icon', ('.svg',)), ('Fonts', FONT_ENDINGS),
                 ('BGM', SOUND_ENDINGS), ('SE', SOUND_ENDINGS)]
# Where the served assets are, relative to the page (the program's painter is told the same).
SERVED_FOLDER = 'assets'
# Never packaged nor served: notes for people (the font files, FONT_ENDINGS, are served only).
NOTE_ENDING = '.md'


def is_served(rel):
    """True when the asset file REL (below assets/, with / between folders) is served as a file."""
    top = rel.split('/')[0]
    return any(top == folder and rel.endswith(endings) for folder, endings in SERVED_ASSETS)


def asset_files(src):
    """Every asset file the page uses, relative to SRC with / between folders, sorted: notes for
    people are left out, and so is a sound's WAV where it is kept as Ogg."""
    found = []
    for folder, dirs, files in os.walk(src):
        rel = os.path.relpath(folder, src)
        dirs.sort()
        for name in sorted(files):
            stem, ext = os.path.splitext(name)
            if ext == NOTE_ENDING or (ext == '.wav' and stem + '.ogg' in files):
                continue
            found.append(os.path.normpath(os.path.join(rel, name)).replace(os.sep, '/'))
    return found


def copy_assets(src, dst, list_file):
    if os.path.isdir(dst):
        shutil.rmtree(dst)
    listed = []
    for rel in asset_files(src):
        if rel.endswith(FONT_ENDINGS):
            continue
        if is_served(rel):
            listed.append(rel)
            continue
        out = os.path.join(dst, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        shutil.copyfile(os.path.join(src, rel), out)
    with open(list_file, 'w') as f:
        f.write(''.join(rel + '\n' for rel in listed))


def served_url(rel):
    """The address of the served asset REL relative to the page, each part encoded as the painter's
    encodeURIComponent does."""
    return '/'.join([SERVED_FOLDER] + [urllib.parse.quote(part, safe="!'()*") for part in rel.split('/')])


# The entry of the first screens' list that names the preference telling a returning player.
RETURNING_PREFERENCE = 'returning-preference'


def write_first_screens(list_file, out):
    """Writes OUT/first_screens.json: for each first screen, the addresses of its served pictures, and
    the preference that tells which of them a player sees."""
    with open(list_file) as f:
        screens = json.load(f)
    urls = {screen: [served_url(rel) for rel in files if is_served(rel)]
            for screen, files in screens.items() if screen != RETURNING_PREFERENCE}
    urls[RETURNING_PREFERENCE] = screens[RETURNING_PREFERENCE]
    with open(os.path.join(out, 'first_screens.json'), 'w') as f:
        json.dump(urls, f, indent=0, sort_keys=True)


def page_files(out):
    """Every file the page needs, relative to OUT, sorted."""
    found = []
    for folder, dirs, files in os.walk(out):
        dirs.sort()
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), out).replace(os.sep, '/')
            if rel == 'service_worker.js':
                continue
            found.append(rel)
    return sorted(found)


def write_index(out):
    """Writes OUT/index.html from web/index.html with the script INLINE_SCRIPT put inline: it runs as
    soon as the head is read, with no fetch before it."""
    with open(os.path.join(WEB, 'index.html')) as f:
        page = f.read()
    tag = '<script src="%s"></script>' % INLINE_SCRIPT
    if page.count(tag) != 1:
        sys.exit('web_page: web/index.html must load %s once, as %s' % (INLINE_SCRIPT, tag))
    with open(os.path.join(WEB, INLINE_SCRIPT)) as f:
        script = f.read()
    if '</script' in script.lower():
        sys.exit('web_page: web/%s cannot be put inline: it holds "</script"' % INLINE_SCRIPT)
    with open(os.path.join(out, 'index.html'), 'w') as f:
        f.write(page.replace(tag, '<script>\n' + script + '</script>'))


def copy_icons(out):
    # The PNG icons are rendered from the SVG by the native build's render_icon and kept in web/icons
    # (the browser.icons_match_svg test says when they are out of date).
    icons = os.path.join(out, 'icons')
    if os.path.isdir(icons):
        shutil.rmtree(icons)
    shutil.copytree(os.path.join(WEB, 'icons'), icons)
    shutil.copyfile(os.path.join(ROOT, 'assets', 'Icon', 'talisman.svg'), os.path.join(icons, 'talisman.svg'))


def lay_out_page(args):
    out = args.out
    missing = [f for f in GAME_FILES if not os.path.isfile(os.path.join(out, f))]
    if missing:
        sys.exit('web_page: %s: the built game is missing %s' % (out, ', '.join(missing)))
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(WEB, name), os.path.join(out, name))
    write_index(out)
    copy_icons(out)
    served = os.path.join(out, SERVED_FOLDER)
    if os.path.isdir(served):
        shutil.rmtree(served)
    assets = os.path.join(ROOT, 'assets')
    for rel in asset_files(assets):
        if is_served(rel):
            dst = os.path.join(served, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(os.path.join(assets, rel), dst)
    write_first_screens(args.first_screens, out)

    files = page_files(out)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b'\0')
        with open(os.path.join(out, rel), 'rb') as f:
            digest.update(f.read())
    with open(os.path.join(WEB, 'service_worker.js')) as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16])
    worker = worker.replace('@FILES@', json.dumps(['./'] + files, indent=0))
    with open(os.path.join(out, 'service_worker.js'), 'w') as f:
        f.write(worker)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    a = sub.add_parser('assets')
    a.add_argument('--from', dest='src', required=True)
    a.add_argument('--to', dest='dst', required=True)
    a.add_argument('--list', required=True)
    p = sub.add_parser('page')
    p.add_argument('--out', required=True)
    p.add_argument('--first-screens', required=True)
    args = parser.parse_args()
    if args.command == 'assets':
        copy_assets(args.src, args.dst, args.list)
    else:
        lay_out_page(args)


if __name__ == '__main__':
    main()
