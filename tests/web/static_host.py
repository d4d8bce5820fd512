# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""A static host on 127.0.0.1 for the page's tests: it serves a folder, as
a fan site's server does, keeps the request line of every request, and can
be stopped and started again on its port, as such a server goes away and
comes back. Stopped, it answers nothing more, not even on a connection
that a browser opened before, as browsers open one ahead of need.

It behaves as one of the kinds of host that fan sites use. Each answers a
folder named without its slash with a 301 to the folder. Beside the
folder, it serves the tests' own pages, by path."""

import email.utils
import functools
import hashlib
import http
import http.server
import io
import pathlib
import socket
import threading
import urllib.parse

# kind: how it differs from a plain host
KINDS = {
    "plain": "serves each file as it is, with its time",
    "index-301": "answers …/index.html with a 301 to its folder, as hosts with pretty addresses do",
    "index-308": "answers …/index.html with a 308 to its folder",
    "cdn": "lets any cache keep each file for a day, with an ETag, and answers 304 to a matching If-None-Match",
}
CDN_CACHE_CONTROL = "public, max-age=86400"


class Host:
    def __init__(self, folder, kind="plain", pages=None):
        if kind not in KINDS:
            raise ValueError(f"no kind of host {kind!r}")
        self.folder = folder
        self.kind = kind
        self.pages = pages or {}
        self.port = 0
        self.requests = []
        self.server = None
        # The connections open to the running server.
        self.connections = set()
        self.connections_lock = threading.Lock()

    def start(self):
        host = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".webmanifest": "application/manifest+json"}

            # Each request once: an error is logged a second time.
            def log_request(self, code="-", size="-"):
                host.requests.append(self.requestline)

            def log_message(self, format, *arguments):
                pass

            def send_head(self):
                path = urllib.parse.urlsplit(self.path).path
                if path in host.pages:
                    body = host.pages[path].encode()
                    self.send_response(http.HTTPStatus.OK)
                    self.send_header("Content-Type", "text/html; charset=utf-8")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    return io.BytesIO(body)
                if host.kind in ("index-301", "index-308") and path.endswith("/index.html"):
                    self.send_response(int(host.kind[-3:]))
                    self.send_header("Location", path.removesuffix("index.html"))
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return None
                if host.kind == "cdn":
                    return self.send_cdn_head(path)
                return super().send_head()

            def send_cdn_head(self, path):
                file = pathlib.Path(self.translate_path(path))
                if file.is_dir() and path.endswith("/"):
                    file = file / "index.html"
                elif file.is_dir():
                    return super().send_head()
                if not file.is_file():
                    self.send_error(http.HTTPStatus.NOT_FOUND)
                    return None
                body = file.read_bytes()
                tag = f'"{hashlib.sha256(body).hexdigest()[:32]}"'
                unchanged = tag in (part.strip() for part in self.headers.get("If-None-Match", "").split(","))
                self.send_response(http.HTTPStatus.NOT_MODIFIED if unchanged else http.HTTPStatus.OK)
                self.send_header("ETag", tag)
                self.send_header("Cache-Control", CDN_CACHE_CONTROL)
                self.send_header("Last-Modified", email.utils.formatdate(file.stat().st_mtime, usegmt=True))
                if unchanged:
                    self.end_headers()
                    return None
                self.send_header("Content-Type", self.guess_type(str(file)))
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                return io.BytesIO(body)

        class Server(http.server.ThreadingHTTPServer):
            def process_request(self, request, client_address):
                with host.connections_lock:
                    host.connections.add(request)
                super().process_request(request, client_address)

            def shutdown_request(self, request):
                with host.connections_lock:
                    host.connections.discard(request)
                super().shutdown_request(request)

        self.server = Server(("127.0.0.1", self.port), functools.partial(Handler, directory=str(self.folder)))
        self.port = self.server.server_port
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None
            with self.connections_lock:
                for connection in self.connections:
                    try:
                        connection.shutdown(socket.SHUT_RDWR)
                    except OSError:
                        pass  # already closed by the browser
                self.connections.clear()
