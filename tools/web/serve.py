#!/usr/bin/env python3
"""Serves the browser build's site on 127.0.0.1 for development and the page test.

Answers with the .br or .gz file that ./web wrote beside a file when the browser accepts that
encoding, sends .wasm as application/wasm (so that the browser compiles it while it arrives), and
sends cache headers: a file whose name carries its content's hash is kept for a year, every other
file (the page, the service worker, the asset files) is revalidated by its ETag on each use, so a
new version is always picked up and an unchanged file is not sent again.

usage: serve.py [--quiet] SITE PORT    (PORT 0 picks a free one; the address is printed first)
"""
import argparse
import http.server
import os
import re
import sys

# quilvane.0123456789ab.wasm: named by ./web after the first 12 hex digits of its SHA-256.
HASHED_NAME = re.compile(r"\.[0-9a-f]{12}\.[A-Za-z0-9]+$")
KEPT_FOR_A_YEAR = "public, max-age=31536000, immutable"
# Tried in this order when the browser accepts both.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".wav": "audio/wav",
    ".ogg": "audio/ogg",
    ".ttf": "font/ttf",
}


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Keeps connections open between requests: a page asks for many files at once.
    protocol_version = "HTTP/1.1"
    quiet = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?", 1)[0] + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None

        served, encoding = path, None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        variants = [(name, path + suffix) for name, suffix in ENCODINGS if os.path.isfile(path + suffix)]
        for name, variant in variants:
            if name in accepted:
                served, encoding = variant, name
                break
        try:
            body = open(served, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        stat = os.fstat(body.fileno())
        etag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, encoding or "identity")
        cache = KEPT_FOR_A_YEAR if HASHED_NAME.search(path) else "no-cache"

        if etag in [tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")]:
            body.close()
            self.send_response(304)
            self.send_common_headers(etag, cache, variants)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_common_headers(etag, cache, variants)
        self.end_headers()
        return body

    def send_common_headers(self, etag, cache, variants):
        self.send_header("ETag", etag)
        self.send_header("Cache-Control", cache)
        if variants:
            self.send_header("Vary", "Accept-Encoding")
        # Browsers take each file as the type sent, never as one they guess.
        self.send_header("X-Content-Type-Options", "nosniff")

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if not self.quiet:
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A reload or a closed tab drops its downloads half-way: nothing to report.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build on 127.0.0.1.")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    parser.add_argument("site", help="the site folder (build-web/site)")
    parser.add_argument("port", type=int, help="the port; 0 picks a free one")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.site, "index.html")):
        parser.error("no index.html in " + options.site)
    if not 0 <= options.port <= 65535:
        parser.error("the port must be from 0 to 65535")
    site = os.path.abspath(options.site)

    class Handler(SiteHandler):
        quiet = options.quiet

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

    with SiteServer(("127.0.0.1", options.port), Handler) as server:
        print("serving on http://127.0.0.1:%d/" % server.server_address[1], flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
