"""The hosting example of docs/web.md, run by Debian's nginx as written there (on a loopback port, over a
small laid-out page), answers as the project's server does: compressed copies, Vary, caching."""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

import page_headers

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DOC = os.path.join(ROOT, 'docs', 'web.md')
NGINX = shutil.which('nginx') or '/usr/sbin/nginx'
BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so'


def example_server_block():
    with open(DOC) as f:
        blocks = re.findall(r'```nginx\n(.*?)```', f.read(), re.S)
    if len(blocks) != 1:
        raise AssertionError('docs/web.md should have one nginx example, not %d' % len(blocks))
    return blocks[0]


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class NginxExampleTest(unittest.TestCase):
    def test_example_serves_the_page_as_the_project_does(self):
        block = example_server_block()
        with tempfile.TemporaryDirectory() as base:
            page = os.path.join(base, 'page')
            page_headers.lay_out(page)
            port = free_port()
            for example, here in [('listen 80;', 'listen 127.0.0.1:%d;' % port),
                                  ('root /var/www/talisman;', 'root %s;' % page)]:
                self.assertIn(example, block)
                block = block.replace(example, here)
            conf = os.path.join(base, 'nginx.conf')
            with open(conf, 'w') as f:
                f.write('load_module %s;\ndaemon off;\nmaster_process off;\npid %s/nginx.pid;\n'
                        'error_log %s/error.log;\nevents {}\nhttp {\naccess_log off;\n%s\n}\n'
                        % (BROTLI_MODULE, base, base, block))
            server = subprocess.Popen([NGINX, '-p', base + '/', '-e', base + '/error.log', '-c', conf],
                                      stderr=subprocess.PIPE, text=True)
            try:
                deadline = time.monotonic() + 10
                while True:
                    if server.poll() is not None:
                        self.fail('nginx stopped: ' + server.stderr.read())
                    try:
                        socket.create_connection(('127.0.0.1', port), timeout=1).close()
                        break
                    except OSError:
                        if time.monotonic() > deadline:
                            self.fail('nginx did not listen')
                        time.sleep(0.05)
                page_headers.check_page_headers(self, port)
            finally:
                server.terminate()
                server.wait(timeout=10)
                server.stderr.close()


if __name__ == '__main__':
    unittest.main()
