#!/usr/bin/env python3
"""Serves the built page as a web server in front of it would: each file's
brotli or gzip copy (made by make-page.py) when the browser takes it, the
packs (whose names carry their hash) as never changing, everything else
checked again on every load. Used by `make serve-web`, the page's test and
its benchmark.

    page_server.py DIR HOST PORT
"""
import functools
import http.server
import os
import sys
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".pack": "application/octet-stream",
                      ".js": "text/javascript"}
    is_quiet = True

    def log_message(self, *args):
        if not self.is_quiet:
            super().log_message(*args)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            return super().send_head()
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        # A tag of the copy sent, so a check of a cached copy (the worker's
        # install after a first visit) costs no second download.
        stat = os.stat(encoded)
        tag = '"%s-%x-%x"' % (encoding, stat.st_mtime_ns, stat.st_size)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        with open(encoded, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("ETag", tag)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Body(body)

    def end_headers(self):
        immutable = "/packs/" in self.path
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        super().end_headers()


class _Body:
    """What send_head returns for copyfile to read."""

    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


class PageServer:
    """Serves a folder on 127.0.0.1 at a free port (or the one given), in a thread."""

    def __init__(self, folder, port=0):
        handler = functools.partial(PageHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    folder, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    PageHandler.is_quiet = False
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer((host, port), handler) as httpd:
        httpd.serve_forever()


if __name__ == "__main__":
    main()
