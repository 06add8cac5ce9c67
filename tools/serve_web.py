#!/usr/bin/env python3
"""Serves the built browser page on the loopback address only.

  serve_web.py [--dir build-web/page] [--port 8080] [--idle-timeout 10]

Prints the address once it listens ("--port 0" picks a free port). Only files inside the folder are
served: no listings, and no path, link or escape leads outside it. A file laid out compressed beside
itself (NAME.br, NAME.gz: tools/web_page.py) is sent so to a browser that takes it; a file named after
its contents (NAME.HASH.EXT) may be kept for good, the others are asked for again each time (ETag).
Every request gets a status (403 or 500 for a file that cannot be read); a connection that sends
nothing for --idle-timeout seconds, or has not sent its whole request by then twice over, is dropped.
A bad or busy port is one line on standard error and exit status 2.
"""
import argparse
import errno
import hashlib
import http.server
import os
import re
import socket
import sys
import threading
import urllib.parse

HOST = '127.0.0.1'  # never another interface: this is for playing and testing on this machine
TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ogg': 'audio/ogg',
    '.wav': 'audio/wav',
    '.woff2': 'font/woff2',
    '.ttf': 'font/ttf',
    '.otf': 'font/otf',
    '.txt': 'text/plain; charset=utf-8',
}


# The compressed copies a layout may have beside a file, best first: (encoding, ending).
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]
# A name made from the file's contents (tools/web_page.py): the file under it never changes.
NAMED_BY_CONTENTS = re.compile(r'\.[0-9a-f]{10}\.[A-Za-z0-9]+$')
KEPT_FOR_GOOD = 'public, max-age=31536000, immutable'


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes (those with a weight of 0 left out)."""
    taken = set()
    for part in (header or '').split(','):
        fields = [f.strip() for f in part.split(';')]
        name = fields[0].lower()
        weight = next((f[2:] for f in fields[1:] if f.lower().startswith('q=')), '1')
        try:
            if name and float(weight) > 0:
                taken.add(name)
        except ValueError:
            pass
    return taken


def resolve(root, url_path):
    """The file under ROOT that URL_PATH names, or None when it names nothing inside ROOT."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path, errors='strict')
    if '\0' in path or '\\' in path:
        return None
    parts = [p for p in path.split('/') if p]
    if any(p in ('.', '..') for p in parts):
        return None
    candidate = os.path.join(root, *parts) if parts else root
    if os.path.isdir(candidate):
        candidate = os.path.join(candidate, 'index.html')
    real = os.path.realpath(candidate)
    if real != root and not real.startswith(root + os.sep):
        return None
    return real if os.path.isfile(real) else None


def read_body(path):
    """The bytes of the file at PATH (an OSError when it cannot be read)."""
    with open(path, 'rb') as f:
        return f.read()


def status_for(error):
    """The status that answers a file that resolved but could not be read."""
    if error.errno in (errno.ENOENT, errno.ENOTDIR):
        return 404  # removed between the look-up and the read
    if error.errno in (errno.EACCES, errno.EPERM):
        return 403
    return 500


class PageHandler(http.server.BaseHTTPRequestHandler):
    root = ''
    timeout = 10  # seconds a connection may stay silent (the socket's timeout)

    def version_string(self):
        return 'talisman-page'

    def setup(self):
        super().setup()
        # A client that trickles its request a byte at a time never trips the idle timeout: it gets
        # twice that in all to send the request before the connection is cut.
        self.deadline = threading.Timer(2 * self.timeout, self.cut)
        self.deadline.daemon = True
        self.deadline.start()

    def cut(self):
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass  # already closed

    def finish(self):
        self.deadline.cancel()
        try:
            super().finish()
        except OSError:
            pass  # the client went away, or was cut: nothing more to send

    def do_GET(self):
        self.send_file(head=False)

    def do_HEAD(self):
        self.send_file(head=True)

    def send_file(self, head):
        try:
            path = resolve(self.root, self.path)
        except UnicodeDecodeError:
            path = None
        if not path:
            self.send_error(404)
            return
        self.deadline.cancel()  # the request is in; a slow download is bounded by the idle timeout
        kind = TYPES.get(os.path.splitext(path)[1].lower(), 'application/octet-stream')
        taken = accepted_encodings(self.headers.get('Accept-Encoding'))
        compressed = [(name, path + ending) for name, ending in ENCODINGS if os.path.isfile(path + ending)]
        encoding, sent = next(((name, p) for name, p in compressed if name in taken), (None, path))
        try:
            body = read_body(sent)
        except OSError as error:
            self.log_message('cannot read %s: %s', sent, error.strerror)
            self.send_error(status_for(error))
            return
        kept_for_good = NAMED_BY_CONTENTS.search(os.path.basename(path)) is not None
        tag = None if kept_for_good else '"%s"' % hashlib.sha256(body).hexdigest()[:20]
        if tag and tag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.send_header('Cache-Control', 'no-cache')
            self.end_headers()
            return
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if compressed:
            self.send_header('Vary', 'Accept-Encoding')
        # A file named after its contents is kept for good; any other may change with the next build
        # and is asked for again (a 304 when it has not).
        if kept_for_good:
            self.send_header('Cache-Control', KEPT_FOR_GOOD)
        else:
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('ETag', tag)
        self.send_header('X-Content-Type-Options', 'nosniff')
        self.end_headers()
        if not head:
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the browser went away mid-file (a closed tab): nothing to answer

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            sys.stderr.write('%s\n' % (fmt % args))


class OneLineParser(argparse.ArgumentParser):
    def error(self, message):
        self.exit(2, 'serve_web: %s\n' % message)


def port_number(text):
    if not text.isdigit() or int(text) > 65535:
        raise argparse.ArgumentTypeError('not a port number (0-65535): %r' % text)
    return int(text)


def seconds(text):
    try:
        value = float(text)
    except ValueError:
        value = 0
    if not 0 < value <= 3600:
        raise argparse.ArgumentTypeError('not a number of seconds (up to 3600): %r' % text)
    return value


def main():
    parser = OneLineParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument('--dir', default=os.path.join(here, 'build-web', 'page'))
    parser.add_argument('--port', type=port_number, default=8080)
    parser.add_argument('--idle-timeout', type=seconds, default=PageHandler.timeout)
    parser.add_argument('--quiet', action='store_true', help='do not log each request')
    args = parser.parse_args()
    root = os.path.realpath(args.dir)
    if not os.path.isfile(os.path.join(root, 'index.html')):
        sys.exit('serve_web: %s holds no built page (run tools/build_web.sh)' % args.dir)
    PageHandler.root = root
    PageHandler.timeout = args.idle_timeout
    try:
        server = http.server.ThreadingHTTPServer((HOST, args.port), PageHandler)
    except OSError as error:
        sys.stderr.write('serve_web: cannot listen on %s port %d: %s\n' % (HOST, args.port, error.strerror))
        sys.exit(2)
    server.quiet = args.quiet
    print('Talisman is served on http://%s:%d/ (Ctrl+C stops)' % (HOST, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == '__main__':
    main()
