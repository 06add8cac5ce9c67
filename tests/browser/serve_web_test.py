"""The page server: right types for what the page loads, compressed copies and caching as a laid-out
page needs them, nothing outside its folder, loopback only."""
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import unittest

import page_headers

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER = os.path.join(ROOT, 'tools', 'serve_web.py')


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
        cls.server = subprocess.Popen([sys.executable, SERVER, '--dir', cls.page, '--port', '0', '--quiet'],
                                      stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.split('http://127.0.0.1:')[1].split('/')[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=10)
        cls.server.stdout.close()
        cls.scratch.cleanup()

    def get(self, path, method='GET'):
        conn = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        conn.putrequest(method, path, skip_accept_encoding=True)  # sent as written, not normalised
        conn.endheaders()
        response = conn.getresponse()
        body = response.read()
        conn.close()
        return response.status, response.getheader('Content-Type'), body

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
            server = subprocess.Popen([sys.executable, SERVER, '--dir', page, '--port', '0', '--quiet'],
                                      stdout=subprocess.PIPE, text=True)
            try:
                port = int(server.stdout.readline().split('http://127.0.0.1:')[1].split('/')[0])
                page_headers.check_page_headers(self, port)
            finally:
                server.terminate()
                server.wait(timeout=10)
                server.stdout.close()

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


if __name__ == '__main__':
    unittest.main()
