#!/usr/bin/env python3
"""Lays out the browser page around a built game.

  web_page.py assets --from ASSETS --to DIR --list FILE
      Copies what the game reads as files into DIR (packaged into the wasm's preloaded data):
      templates, scenes, texts, config and the font list. The pictures and sounds stay out, as the
      browser fetches and decodes them itself: FILE lists them, one a line, for the program to take
      as there (the engine only looks that a picture's or a sound's file exists). A sound kept as
      Ogg leaves its WAV out. The font files stay out too: the browser fetches them, and nothing in
      the program looks for them.
  web_page.py page --game GAME_DIR --out DIR --first-screens LIST [--assets ASSETS]
      Lays the page out in DIR (emptied first): the built talisman.js/.wasm/.data from GAME_DIR, the
      page files (web/; index.html with web/saved_data_look.js and the served files' list inline),
      the icons, and the pictures, sounds and fonts the browser fetches (from ASSETS, the source
      tree's assets/ by default); the served addresses of the first screens' pictures (LIST, as
      build-web/first-screens.js prints it) in first_screens.json. Every file but the page, its
      manifest, icons and service worker is named after its contents (NAME.HASH.EXT), so that a
      server may let browsers keep it for good; the pictures and the sounds are also put in one
      package each, for the service worker to keep for offline play in two requests. Each file that
      compresses is written beside itself compressed (.gz, and .br when the brotli tool is there),
      for the server to send as it is. The service worker is written with what it keeps and a
      version from the contents. (tools/web_size.py DIR weighs the page.)
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WEB = os.path.join(ROOT, 'web')
# Page files copied as they are; the service worker is written from its template, and the page
# (index.html) gets its head's script inline.
PAGE_FILES = ['talisman_page.js', 'manifest.webmanifest']
INLINE_SCRIPTS = ['served_files.js', 'saved_data_look.js']
# Asked for by these names (the address, the browser's update check, the manifest and its icons):
# they keep them, and a server has browsers ask again each time whether they changed. Everything else
# is named after its contents.
FIXED_NAMES = ('index.html', 'service_worker.js', 'manifest.webmanifest')
FIXED_FOLDERS = ('icons/',)
HASH_LENGTH = 10
# Sent compressed (the server picks .br or .gz by what the browser accepts); the rest are compressed
# formats already.
COMPRESSED_ENDINGS = ('.html', '.js', '.wasm', '.data', '.json', '.svg', '.webmanifest', '.ttf', '.otf', '.txt',
                      '.pack')
# Offline play needs every picture and sound: the service worker takes each group as one package
# (a file of the files one after another) instead of hundreds of requests. The fonts are kept once
# the page has fetched them: a player needs only the language's.
PACKS = [('pictures', ('assets/Sprites/', 'assets/Icon/')), ('sounds', ('assets/BGM/', 'assets/SE/'))]
LAZY_FOLDERS = ('assets/Fonts/',)
# The page's first paint: the title's backdrop and emblem, put inline in its style (index.html's marks),
# and the bar of the bytes received of the files the program needs to start (their sizes inline).
SPLASH_PICTURES = [('@BACKDROP@', 'Sprites/Common/room_back.svg'), ('@EMBLEM@', 'Sprites/UI/title_emblem.svg')]
LOADING_FILES = ['talisman.wasm', 'talisman.data']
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


# The entry of the first screens' list that names the preference telling a returning player.
RETURNING_PREFERENCE = 'returning-preference'


def write_first_screens(list_file, out, digests):
    """Writes OUT/first_screens.json: for each first screen, the addresses of its served pictures, and
    the preference that tells which of them a player sees."""
    with open(list_file) as f:
        screens = json.load(f)
    urls = {screen: [served(SERVED_FOLDER + '/' + rel, digests) for rel in files if is_served(rel)]
            for screen, files in screens.items() if screen != RETURNING_PREFERENCE}
    urls[RETURNING_PREFERENCE] = screens[RETURNING_PREFERENCE]
    with open(os.path.join(out, 'first_screens.json'), 'w') as f:
        json.dump(urls, f, indent=0, sort_keys=True)


def page_files(out):
    """Every file laid out in OUT, relative to it with / between folders, sorted."""
    found = []
    for folder, dirs, files in os.walk(out):
        for name in files:
            found.append(os.path.relpath(os.path.join(folder, name), out).replace(os.sep, '/'))
    return sorted(found)


def is_fixed(rel):
    return rel in FIXED_NAMES or rel.startswith(FIXED_FOLDERS)


def content_hash(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()[:HASH_LENGTH]


def hashed_name(rel, digest):
    """REL with DIGEST put before its ending: assets/Sprites/a.svg -> assets/Sprites/a.DIGEST.svg."""
    folder, name = rel.rsplit('/', 1) if '/' in rel else ('', rel)
    stem, ext = os.path.splitext(name)
    return (folder + '/' if folder else '') + stem + '.' + digest + ext


def name_by_contents(out, rels):
    """Renames each file REL of OUT after its contents; returns {rel: its digest}."""
    digests = {}
    for rel in rels:
        digest = content_hash(os.path.join(out, rel))
        os.rename(os.path.join(out, rel), os.path.join(out, hashed_name(rel, digest)))
        digests[rel] = digest
    return digests


def served(rel, digests):
    """The address relative to the page of the laid-out file REL, each part encoded as the painter's
    encodeURIComponent does."""
    name = hashed_name(rel, digests[rel]) if rel in digests else rel
    return '/'.join(urllib.parse.quote(part, safe="!'()*") for part in name.split('/'))


def write_index(out, digests, packs, sizes, assets):
    """Writes OUT/index.html from web/index.html: the scripts INLINE_SCRIPTS put inline (they run as soon
    as the head is read, with no fetch before them; served_files.js with the list of the files named by
    their contents) and every other file it names by its served address."""
    with open(os.path.join(WEB, 'index.html')) as f:
        page = f.read()
    for rel in sorted(digests, key=len, reverse=True):
        page = page.replace('"%s"' % rel, '"%s"' % served(rel, digests))
    for mark, picture in SPLASH_PICTURES:
        with open(os.path.join(assets, picture), 'rb') as f:
            page = page.replace(mark, 'data:image/svg+xml,' + urllib.parse.quote(f.read(), safe=" =:/'-.,"))
    for script_name in INLINE_SCRIPTS:
        tag = '<script src="%s"></script>' % script_name
        if page.count(tag) != 1:
            sys.exit('web_page: web/index.html must load %s once, as %s' % (script_name, tag))
        with open(os.path.join(WEB, script_name)) as f:
            script = f.read()
        if script_name == 'served_files.js':
            script = script.replace('@DIGESTS@', json.dumps(digests, separators=(',', ':'), sort_keys=True))
            script = script.replace('@SOUNDS@', json.dumps(packs.get('sounds'), separators=(',', ':')))
            script = script.replace('@SIZES@', json.dumps(sizes, sort_keys=True))
            with open(os.path.join(assets, 'Fonts', 'fonts.json')) as fonts:
                script = script.replace('@FONTS@', json.dumps(json.load(fonts), separators=(',', ':')))
        if '</script' in script.lower():
            sys.exit('web_page: web/%s cannot be put inline: it holds "</script"' % script_name)
        page = page.replace(tag, '<script>\n' + script + '</script>')
    with open(os.path.join(out, 'index.html'), 'w') as f:
        f.write(page)


def copy_icons(out):
    # The PNG icons are rendered from the SVG by the native build's render_icon and kept in web/icons
    # (the browser.icons_match_svg test says when they are out of date).
    icons = os.path.join(out, 'icons')
    shutil.copytree(os.path.join(WEB, 'icons'), icons)
    shutil.copyfile(os.path.join(ROOT, 'assets', 'Icon', 'talisman.svg'), os.path.join(icons, 'talisman.svg'))


def write_packs(out, digests):
    """Writes each of PACKS (its files one after another) and returns what the service worker and the
    page need to take them apart: {name: {url, files: [[address, type, length], ...]}}."""
    packs = {}
    for name, folders in PACKS:
        members = sorted(rel for rel in digests if rel.startswith(folders))
        if not members:
            continue
        rel = 'offline/%s.pack' % name
        os.makedirs(os.path.join(out, 'offline'), exist_ok=True)
        files = []
        with open(os.path.join(out, rel), 'wb') as pack:
            for member in members:
                with open(os.path.join(out, hashed_name(member, digests[member])), 'rb') as f:
                    data = f.read()
                pack.write(data)
                files.append([served(member, digests), content_type(member), len(data)])
        digests.update(name_by_contents(out, [rel]))
        packs[name] = {'url': served(rel, digests), 'files': files}
    return packs


TYPES = {'.svg': 'image/svg+xml', '.png': 'image/png', '.ogg': 'audio/ogg', '.wav': 'audio/wav'}


def content_type(rel):
    return TYPES.get(os.path.splitext(rel)[1].lower(), 'application/octet-stream')


def compress(out):
    """Writes a .gz (and with the brotli tool a .br) beside each file of OUT that compresses, when it is
    smaller: the server sends it as it is."""
    rels = [rel for rel in page_files(out) if rel.endswith(COMPRESSED_ENDINGS)]
    for rel in rels:
        path = os.path.join(out, rel)
        with open(path, 'rb') as f:
            data = f.read()
        packed = gzip.compress(data, 9, mtime=0)
        if len(packed) < len(data):
            with open(path + '.gz', 'wb') as f:
                f.write(packed)
    brotli = shutil.which('brotli')
    if not brotli:
        return
    paths = [os.path.join(out, rel) for rel in rels]
    for start in range(0, len(paths), 200):
        subprocess.run([brotli, '--best', '--keep', '--force'] + paths[start:start + 200], check=True)
    for path in paths:
        if os.path.getsize(path + '.br') >= os.path.getsize(path):
            os.remove(path + '.br')


def lay_out_page(args):
    out, game = args.out, args.game
    missing = [f for f in GAME_FILES if not os.path.isfile(os.path.join(game, f))]
    if missing:
        sys.exit('web_page: %s: the built game is missing %s' % (game, ', '.join(missing)))
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    for name in GAME_FILES:
        shutil.copyfile(os.path.join(game, name), os.path.join(out, name))
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(WEB, name), os.path.join(out, name))
    copy_icons(out)
    assets = args.assets or os.path.join(ROOT, 'assets')
    for rel in asset_files(assets):
        if is_served(rel):
            dst = os.path.join(out, SERVED_FOLDER, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(os.path.join(assets, rel), dst)

    digests = name_by_contents(out, [rel for rel in page_files(out) if not is_fixed(rel)])
    write_first_screens(args.first_screens, out, digests)
    digests.update(name_by_contents(out, ['first_screens.json']))
    packs = write_packs(out, digests)
    sizes = {name: os.path.getsize(os.path.join(out, hashed_name(name, digests[name]))) for name in LOADING_FILES}
    write_index(out, digests, packs, sizes, assets)

    # The service worker keeps the page, the program and its files one by one, the pictures and sounds
    # by their packages, and the fonts once fetched; its version changes with any of them.
    pack_members = {f[0] for pack in packs.values() for f in pack['files']}
    lazy = sorted(served(rel, digests) for rel in digests if rel.startswith(LAZY_FOLDERS))
    whole = sorted(served(rel, {}) for rel in page_files(out)
                   if rel != 'service_worker.js' and not rel.startswith('offline/'))
    kept = [url for url in whole if url not in pack_members and url not in lazy and url != 'index.html']
    fresh = ['./'] + [url for url in kept if is_fixed(url)]
    named = [url for url in kept if not is_fixed(url)]
    # The version: every file's name (a name made from the contents says what they are) and the
    # contents of those with a fixed name.
    digest = hashlib.sha256()
    for rel in page_files(out):
        digest.update(rel.encode() + b'\0')
        if is_fixed(rel):
            with open(os.path.join(out, rel), 'rb') as f:
                digest.update(f.read())
    version = digest.hexdigest()[:16]
    with open(os.path.join(WEB, 'service_worker.js')) as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', version)
    worker = worker.replace('@FRESH@', json.dumps(fresh, indent=0))
    worker = worker.replace('@FILES@', json.dumps(named, indent=0))
    worker = worker.replace('@PACKS@', json.dumps(list(packs.values()), separators=(',', ':')))
    worker = worker.replace('@LAZY@', json.dumps(lazy, indent=0))
    with open(os.path.join(out, 'service_worker.js'), 'w') as f:
        f.write(worker)
    compress(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    a = sub.add_parser('assets')
    a.add_argument('--from', dest='src', required=True)
    a.add_argument('--to', dest='dst', required=True)
    a.add_argument('--list', required=True)
    p = sub.add_parser('page')
    p.add_argument('--game', required=True)
    p.add_argument('--out', required=True)
    p.add_argument('--first-screens', required=True)
    p.add_argument('--assets')
    args = parser.parse_args()
    if args.command == 'assets':
        copy_assets(args.src, args.dst, args.list)
    else:
        lay_out_page(args)


if __name__ == '__main__':
    main()
