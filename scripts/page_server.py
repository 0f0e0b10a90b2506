#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 only, for a person (make serve) or the page's test.

With --test-pages DIR, that folder is served under /test/ (the test's helper pages).
With --inbox DIR the server also takes what a page opened with "report" in its address sends
back: POST /report (the game's JSON reports, appended one per line to DIR/reports.jsonl) and
POST /file/NAME (a file the game offered, written as DIR/NAME; NAME is one plain file name).
Without --inbox every POST is refused. Nothing outside the page's folder is ever served.
"""

import argparse
import functools
import http.server
import os
import re
import sys

MAX_BODY = 64 * 1024 * 1024
FILE_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$")


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def __init__(self, *args, inbox=None, test_pages=None, quiet=False, **kwargs):
        self.inbox = inbox
        self.test_pages = test_pages
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def translate_path(self, path):
        # /test/NAME: one plain file of the test's own pages, nothing below or above it.
        clean = path.split("?", 1)[0].split("#", 1)[0]
        if self.test_pages and clean.startswith("/test/"):
            name = clean[len("/test/"):]
            if FILE_NAME.match(name):
                return os.path.join(self.test_pages, name)
            return os.path.join(self.test_pages, ".missing")
        # The page is the files at the top of its folder; the build's own files below it are not.
        if "/" in clean.lstrip("/") or (clean not in ("", "/") and not FILE_NAME.match(clean.lstrip("/"))):
            return os.path.join(self.directory, ".missing")
        return super().translate_path(path)

    def end_headers(self):
        # Every run of the page takes the files just built, never a cached copy.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.quiet:
            super().log_message(fmt, *args)

    def do_POST(self):
        if self.inbox is None:
            self.send_error(405, "this server takes no uploads")
            return
        length = int(self.headers.get("Content-Length", "0") or 0)
        if length < 0 or length > MAX_BODY:
            self.send_error(413)
            return
        body = self.rfile.read(length)
        path = self.path.split("?", 1)[0]
        if path == "/report":
            with open(os.path.join(self.inbox, "reports.jsonl"), "ab") as f:
                f.write(body.replace(b"\n", b" ") + b"\n")
        elif path.startswith("/file/") and FILE_NAME.match(path[len("/file/"):]):
            name = path[len("/file/"):]
            tmp = os.path.join(self.inbox, name + ".part")
            with open(tmp, "wb") as f:
                f.write(body)
            os.replace(tmp, os.path.join(self.inbox, name))
        else:
            self.send_error(404)
            return
        self.send_response(204)
        self.end_headers()


def make_server(folder, port, inbox=None, test_pages=None, quiet=False):
    handler = functools.partial(PageHandler, directory=folder, inbox=inbox, test_pages=test_pages, quiet=quiet)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("folder", help="the built page (build-web/)")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--inbox", help="where a reporting page's reports and files go")
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"page_server: no index.html in {args.folder}; run make web first")
    server = make_server(args.folder, args.port, args.inbox)
    print(f"Serving the game at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
