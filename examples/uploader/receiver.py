"""A small HTTP server on this machine that takes uploaded files, so that the uploader has
somewhere to send them: PUT or POST /upload/<name> writes the body to <folder>/<name>."""

from __future__ import annotations

import shutil
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote


class Receiver:
    def __init__(self, folder: Path) -> None:
        self.folder = folder
        receiver = self

        class Handler(BaseHTTPRequestHandler):
            def do_PUT(self) -> None:
                receiver._store(self)

            do_POST = do_PUT

            def log_message(self, format: str, *args: object) -> None:  # quiet
                pass

        self._server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def url(self) -> str:
        host, port = self._server.server_address[:2]
        return f"http://{host!s}:{port}/upload/"

    def _store(self, request: BaseHTTPRequestHandler) -> None:
        # Only a plain file name: never a path that could leave the folder.
        name = unquote(request.path.removeprefix("/upload/"))
        length = int(request.headers.get("Content-Length") or 0)
        if not request.path.startswith("/upload/") or not name or name != Path(name).name or name in (".", ".."):
            self._answer(request, 400, b"bad file name")
            return
        self.folder.mkdir(parents=True, exist_ok=True)
        with open(self.folder / name, "wb") as out:
            remaining = length
            while remaining > 0:
                chunk = request.rfile.read(min(remaining, 1 << 20))
                if not chunk:
                    break
                out.write(chunk)
                remaining -= len(chunk)
        self._answer(request, 200, b"stored")

    @staticmethod
    def _answer(request: BaseHTTPRequestHandler, status: int, body: bytes) -> None:
        request.send_response(status)
        request.send_header("Content-Length", str(len(body)))
        request.end_headers()
        request.wfile.write(body)

    def close(self) -> None:
        self._server.shutdown()
        self._server.server_close()
