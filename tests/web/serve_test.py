#!/usr/bin/env python3
"""The browser build's server (tools/web/serve.py) against a small site of its own: which file and
encoding it answers with, the types, the cache headers, revalidation and what it refuses."""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import unittest

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web", "serve.py")

# Each file of the site, and beside some of them their compressed forms (marked, so a test sees
# which one was sent).
SITE = {
    "index.html": b"<!doctype html><title>page</title>",
    "game.0123456789ab.wasm": b"\0asm plain",
    "game.0123456789ab.wasm.br": b"BROTLI",
    "game.0123456789ab.wasm.gz": gzip.compress(b"\0asm plain"),
    "sw.js": b"self.addEventListener('fetch', () => {});",
    "sw.js.gz": gzip.compress(b"self.addEventListener('fetch', () => {});"),
    "assets/level/level1.jpg": b"\xff\xd8 picture",
    "manifest.webmanifest": b"{}",
}


class ServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.site = os.path.join(cls.folder.name, "site")
        for name, body in SITE.items():
            os.makedirs(os.path.dirname(os.path.join(cls.site, name)), exist_ok=True)
            with open(os.path.join(cls.site, name), "wb") as file:
                file.write(body)
        with open(os.path.join(cls.folder.name, "secret.txt"), "wb") as file:
            file.write(b"outside the site")
        cls.server = subprocess.Popen([sys.executable, SERVER, "--quiet", cls.site, "0"], stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        if not line.startswith("serving on http://127.0.0.1:"):
            cls.server.kill()
            raise RuntimeError("the server said: " + line)
        cls.port = int(line.rsplit(":", 1)[1].strip(" /\n"))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.folder.cleanup()

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        connection.request("GET", path, headers=headers or {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_answers_with_the_encoding_the_browser_accepts(self):
        wasm = "/game.0123456789ab.wasm"
        cases = [
            # path, Accept-Encoding, the body expected, Content-Encoding
            (wasm, "gzip, deflate, br", b"BROTLI", "br"),
            (wasm, "br;q=0, gzip", SITE["game.0123456789ab.wasm.gz"], "gzip"),
            (wasm, "gzip;q=0.5", SITE["game.0123456789ab.wasm.gz"], "gzip"),
            (wasm, "", SITE["game.0123456789ab.wasm"], None),
            (wasm, "identity", SITE["game.0123456789ab.wasm"], None),
            ("/sw.js", "br, gzip", SITE["sw.js.gz"], "gzip"),
            ("/", "br, gzip", SITE["index.html"], None),
        ]
        for path, accepted, body, encoding in cases:
            with self.subTest(path=path, accepted=accepted):
                response, got = self.get(path, {"Accept-Encoding": accepted})
                self.assertEqual(response.status, 200)
                self.assertEqual(got, body)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(int(response.getheader("Content-Length")), len(body))
                if path == wasm:
                    self.assertEqual(response.getheader("Vary"), "Accept-Encoding")

    def test_types_and_cache_headers(self):
        cases = [
            # path, Content-Type, Cache-Control
            ("/game.0123456789ab.wasm", "application/wasm", "public, max-age=31536000, immutable"),
            ("/", "text/html; charset=utf-8", "no-cache"),
            ("/sw.js", "text/javascript; charset=utf-8", "no-cache"),
            ("/manifest.webmanifest", "application/manifest+json", "no-cache"),
            ("/assets/level/level1.jpg", "image/jpeg", "no-cache"),
        ]
        for path, kind, cache in cases:
            with self.subTest(path=path):
                response, _ = self.get(path, {"Accept-Encoding": "br, gzip"})
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Cache-Control"), cache)

    def test_an_unchanged_file_is_not_sent_again(self):
        first, _ = self.get("/sw.js", {"Accept-Encoding": "gzip"})
        tag = first.getheader("ETag")
        again, body = self.get("/sw.js", {"Accept-Encoding": "gzip", "If-None-Match": tag})
        self.assertEqual(again.status, 304)
        self.assertEqual(body, b"")
        # The plain file is another representation: its tag differs.
        plain, _ = self.get("/sw.js", {"If-None-Match": tag})
        self.assertEqual(plain.status, 200)
        self.assertNotEqual(plain.getheader("ETag"), tag)

    def test_a_changed_file_is_sent_anew(self):
        path = os.path.join(self.site, "manifest.webmanifest")
        first, _ = self.get("/manifest.webmanifest")
        with open(path, "wb") as file:
            file.write(b'{"name": "new"}')
        os.utime(path, ns=(1, 2))
        again, body = self.get("/manifest.webmanifest", {"If-None-Match": first.getheader("ETag")})
        self.assertEqual(again.status, 200)
        self.assertEqual(body, b'{"name": "new"}')

    def test_refuses_what_is_not_in_the_site(self):
        for path in ["/missing.js", "/../secret.txt", "/%2e%2e/secret.txt", "/assets/../../secret.txt"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside the site", body)
        folder, _ = self.get("/assets")
        self.assertEqual(folder.status, 301)
        self.assertEqual(folder.getheader("Location"), "/assets/")


if __name__ == "__main__":
    unittest.main()
