"""What a server of the laid-out page must answer, checked for the project's server and for the hosting
example of docs/web.md alike: the compressed copy the browser takes, Vary, files named after their
contents kept for good, the others asked for again (ETag, 304)."""
import http.client
import os

# A small laid-out page: files named after their contents (NAME.HASH.EXT), the fixed names, and the
# compressed copies beside some of them (their bytes marked, so that the test sees which was sent).
NAMED = 'talisman.0123456789.wasm'
PICTURE = 'assets/Sprites/a%20b.0123456789.svg'
SOUND = 'assets/BGM/m.0123456789.ogg'
FILES = {
    'index.html': b'<!doctype html>',
    'index.html.br': b'BR<!doctype html>',
    'index.html.gz': b'GZ<!doctype html>',
    'service_worker.js': b'//',
    'manifest.webmanifest': b'{}',
    NAMED: b'\0asm',
    NAMED + '.br': b'BR\0asm',
    NAMED + '.gz': b'GZ\0asm',
    'assets/Sprites/a b.0123456789.svg': b'<svg/>',
    'assets/Sprites/a b.0123456789.svg.gz': b'GZ<svg/>',
    SOUND: b'OggS',
}
KEPT_FOR_GOOD = 'public, max-age=31536000, immutable'


def lay_out(page):
    for name, body in FILES.items():
        path = os.path.join(page, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(body)


def request(port, path, headers=None, method='GET'):
    conn = http.client.HTTPConnection('127.0.0.1', port, timeout=10)
    conn.putrequest(method, path, skip_accept_encoding=True)  # sent as written, not normalised
    for name, value in (headers or {}).items():
        conn.putheader(name, value)
    conn.endheaders()
    response = conn.getresponse()
    body = response.read()
    conn.close()
    return response, body


def check_page_headers(test, port):
    # (path, Accept-Encoding, the encoding sent or None, the bytes sent)
    cases = [
        ('/' + NAMED, 'gzip, deflate, br', 'br', b'BR\0asm'),
        ('/' + NAMED, 'gzip', 'gzip', b'GZ\0asm'),
        ('/' + NAMED, None, None, b'\0asm'),
        ('/' + NAMED, 'gzip;q=0, br', 'br', b'BR\0asm'),
        ('/' + NAMED, 'br;q=0, identity', None, b'\0asm'),
        ('/' + PICTURE, 'gzip, deflate, br', 'gzip', b'GZ<svg/>'),
        ('/' + SOUND, 'gzip, deflate, br', None, b'OggS'),
        ('/', 'br', 'br', b'BR<!doctype html>'),
    ]
    for path, accepted, encoding, body in cases:
        with test.subTest(path=path, accepted=accepted):
            response, got = request(port, path, {'Accept-Encoding': accepted} if accepted else {})
            test.assertEqual(response.status, 200)
            test.assertEqual(response.getheader('Content-Encoding'), encoding)
            test.assertEqual(got, body)
            if encoding:
                test.assertIn('Accept-Encoding', response.getheader('Vary') or '')
    for path, kind in [('/' + NAMED, 'application/wasm'), ('/' + PICTURE, 'image/svg+xml'), ('/', 'text/html'),
                       ('/manifest.webmanifest', 'application/manifest+json')]:
        with test.subTest(path=path):
            response, _ = request(port, path, {'Accept-Encoding': 'br'})
            test.assertTrue(response.getheader('Content-Type', '').startswith(kind), response.getheader('Content-Type'))

    # Named after their contents: kept for good. The rest: asked for again, answered 304 when unchanged.
    for path in ['/' + NAMED, '/' + PICTURE, '/' + SOUND]:
        with test.subTest(path=path):
            response, _ = request(port, path)
            test.assertEqual(response.getheader('Cache-Control'), KEPT_FOR_GOOD)
    for path in ['/', '/service_worker.js', '/manifest.webmanifest']:
        with test.subTest(path=path):
            response, _ = request(port, path, {'Accept-Encoding': 'br'})
            test.assertEqual(response.getheader('Cache-Control'), 'no-cache')
            tag = response.getheader('ETag')
            test.assertTrue(tag)
            again, body = request(port, path, {'Accept-Encoding': 'br', 'If-None-Match': tag})
            test.assertEqual((again.status, body), (304, b''))
            changed, _ = request(port, path, {'Accept-Encoding': 'br', 'If-None-Match': '"not-it"'})
            test.assertEqual(changed.status, 200)
