# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""A static host on 127.0.0.1 for the page's tests: it serves a folder, as
a fan site's server does, keeps the request line of every request, and can
be stopped and started again on its port, as such a server goes away and
comes back."""

import functools
import http.server
import threading


class Host:
    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.requests = []
        self.server = None

    def start(self):
        host = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".webmanifest": "application/manifest+json"}

            def log_message(self, format, *arguments):
                host.requests.append(self.requestline)

        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", self.port), functools.partial(Handler, directory=str(self.folder)))
        self.port = self.server.server_port
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None
