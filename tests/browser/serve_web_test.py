"""The page server: right types for what the page loads, compressed copies and caching as a laid-out
page needs them, nothing outside its folder, loopback only; a status for every request, one line for a
bad port, idle connections dropped."""
import errno
import http.client
import importlib
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from unittest import mock

import page_headers

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER = os.path.join(ROOT, 'tools', 'serve_web.py')


def start_server(page, *flags):
    """A server subprocess on a free port, and that port."""
    server = subprocess.Popen([sys.executable, SERVER, '--dir', page, '--port', '0', '--quiet', *flags],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    return server, int(line.split('http://127.0.0.1:')[1].split('/')[0])


def stop_server(server):
    server.terminate()
    server.wait(timeout=10)
    server.stdout.close()


def get(port, path, method='GET'):
    conn = http.client.HTTPConnection('127.0.0.1', port, timeout=10)
    conn.putrequest(method, path, skip_accept_encoding=True)  # sent as written, not normalised
    conn.endheaders()
    response = conn.getresponse()
    body = response.read()
    conn.close()
    return response.status, response.getheader('Content-Type'), body


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        base = cls.scratch.name
        cls.page = os.path.join(base, 'page')
        os.makedirs(os.path.join(cls.page, 'assets', 'Sprites'))
        files = {'index.html': '<!doctype html>', 'talisman.wasm': '\0asm', 'talisman.js': '//',
                 'talisman.data': 'x', 'manifest.webmanifest': '{}', 'assets/Sprites/a b.svg': '<svg/>',
                 'service_worker.js': '//'}
        for name, body in files.items():
            with open(os.path.join(cls.page, name), 'w') as f:
                f.write(body)
        with open(os.path.join(base, 'secret.txt'), 'w') as f:
            f.write('outside')
        os.symlink(os.path.join(base, 'secret.txt'), os.path.join(cls.page, 'link.txt'))
        os.symlink(base, os.path.join(cls.page, 'up'))
        cls.server, cls.port = start_server(cls.page)

    @classmethod
    def tearDownClass(cls):
        stop_server(cls.server)
        cls.scratch.cleanup()

    def get(self, path, method='GET'):
        return get(self.port, path, method)

    def test_types_of_what_the_page_loads(self):
        cases = [('/', 'text/html'), ('/index.html', 'text/html'), ('/talisman.wasm', 'application/wasm'),
                 ('/talisman.js', 'text/javascript'), ('/talisman.data', 'application/octet-stream'),
                 ('/manifest.webmanifest', 'application/manifest+json'), ('/service_worker.js', 'text/javascript'),
                 ('/assets/Sprites/a%20b.svg', 'image/svg+xml'), ('/talisman.wasm?v=2', 'application/wasm')]
        for path, kind in cases:
            with self.subTest(path=path):
                status, got, _ = self.get(path)
                self.assertEqual(status, 200)
                self.assertTrue(got.startswith(kind), got)

    def test_nothing_outside_the_folder(self):
        for path in ['/../secret.txt', '/assets/../../secret.txt', '/%2e%2e/secret.txt', '/assets/%2E%2E/%2E%2E/secret.txt',
                     '/link.txt', '/up/secret.txt', '/..%2fsecret.txt', '/%5c..%5csecret.txt', '/a%00b',
                     '//etc/passwd', '/assets/', '/assets/Sprites', '/missing.js', '/%ff']:
            with self.subTest(path=path):
                status, _, body = self.get(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b'outside', body)

    def test_compression_and_caching(self):
        with tempfile.TemporaryDirectory() as page:
            page_headers.lay_out(page)
            server, port = start_server(page)
            try:
                page_headers.check_page_headers(self, port)
            finally:
                stop_server(server)

    def test_head_has_no_body(self):
        status, kind, body = self.get('/talisman.wasm', method='HEAD')
        self.assertEqual((status, body), (200, b''))
        self.assertEqual(kind, 'application/wasm')

    def test_listens_on_loopback_only(self):
        # The kernel's table of listening sockets says which address the server is bound to.
        bound = []
        for table in ('/proc/net/tcp', '/proc/net/tcp6'):
            if not os.path.exists(table):
                continue
            with open(table) as f:
                for row in f.readlines()[1:]:
                    local, state = row.split()[1], row.split()[3]
                    address, port = local.split(':')
                    if int(port, 16) == self.port and state == '0A':  # 0A: listening
                        bound.append(address)
        self.assertEqual(bound, ['0100007F'])  # 127.0.0.1, and no other address

    def test_refuses_a_folder_without_a_page(self):
        with tempfile.TemporaryDirectory() as empty:
            result = subprocess.run([sys.executable, SERVER, '--dir', empty, '--port', '0'], capture_output=True,
                                    text=True, timeout=30)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('holds no built page', result.stderr)

    def test_a_bad_or_busy_port_is_one_line_and_exit_2(self):
        busy = socket.socket()
        busy.bind(('127.0.0.1', 0))
        busy.listen()
        taken = str(busy.getsockname()[1])
        try:
            for port in ['abc', '70000', '-1', '', taken]:
                with self.subTest(port=port):
                    result = subprocess.run([sys.executable, SERVER, '--dir', self.page, '--port', port],
                                            capture_output=True, text=True, timeout=30)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                    self.assertTrue(result.stderr.startswith('serve_web: '), result.stderr)
        finally:
            busy.close()

    def test_idle_and_trickling_connections_are_dropped(self):
        server, port = start_server(self.page, '--idle-timeout', '1')
        try:
            # (what the client sends, how often): silent after half a request line, or a byte at a time
            for name, pause in [('silent', None), ('trickle', 0.3)]:
                with self.subTest(client=name):
                    conn = socket.create_connection(('127.0.0.1', port), timeout=10)
                    conn.sendall(b'GET /index.html HT')
                    started = time.monotonic()
                    closed = False
                    while time.monotonic() - started < 8 and not closed:
                        if pause is None:
                            closed = conn.recv(100) == b''
                            continue
                        time.sleep(pause)
                        try:
                            conn.sendall(b'T')
                        except OSError:
                            closed = True
                    conn.close()
                    self.assertTrue(closed)
                    self.assertLess(time.monotonic() - started, 5)
            self.assertEqual(get(port, '/index.html')[0], 200)  # and it still serves others
        finally:
            stop_server(server)


def load_server_module():
    sys.path.insert(0, os.path.dirname(SERVER))
    try:
        return importlib.import_module('serve_web')
    finally:
        sys.path.pop(0)


class UnreadableFileTest(unittest.TestCase):
    """A file that is there but cannot be read still gets an answer (the server runs in this process
    so that the read can fail as it would for another user, or on a failing disk)."""

    def test_every_failed_read_gets_a_status(self):
        serve_web = load_server_module()
        with tempfile.TemporaryDirectory() as page:
            with open(os.path.join(page, 'index.html'), 'w') as f:
                f.write('<!doctype html>')
            serve_web.PageHandler.root = os.path.realpath(page)
            server = serve_web.http.server.ThreadingHTTPServer(('127.0.0.1', 0), serve_web.PageHandler)
            server.quiet = True
            threading.Thread(target=server.serve_forever, daemon=True).start()
            port = server.server_address[1]
            try:
                for error, status in [(errno.EACCES, 403), (errno.EPERM, 403), (errno.EIO, 500),
                                      (errno.EISDIR, 500), (errno.ENOENT, 404)]:
                    with self.subTest(error=errno.errorcode[error]):
                        failure = OSError(error, os.strerror(error))
                        with mock.patch.object(serve_web, 'read_body', side_effect=failure):
                            self.assertEqual(get(port, '/index.html')[0], status)
                self.assertEqual(get(port, '/index.html')[0], 200)
            finally:
                server.shutdown()
                server.server_close()


if __name__ == '__main__':
    unittest.main()
