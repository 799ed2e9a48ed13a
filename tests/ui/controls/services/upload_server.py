#!/usr/bin/python3
"""An HTTP endpoint for the file picker's upload tests and benchmark.

Takes PUT and POST. Each request's body is written to a file in the folder given as the first
argument, and a line of JSON about it (method, path, headers, announced and received length,
SHA-256 of the body) is appended to requests.jsonl there before the answer goes out. A path
under /status/<code> is answered with that status and the body "<code> from the endpoint";
anything else with 200 and "stored". The port it listens on (on 127.0.0.1) is the first line
it prints.
"""
import hashlib
import http.server
import json
import os
import sys


class Handler(http.server.BaseHTTPRequestHandler):
    counter = 0

    def store(self):
        Handler.counter += 1
        folder = self.server.folder
        length = int(self.headers.get("Content-Length", "0"))
        digest = hashlib.sha256()
        received = 0
        with open(os.path.join(folder, "body-%d" % Handler.counter), "wb") as out:
            while received < length:
                chunk = self.rfile.read(min(1 << 20, length - received))
                if not chunk:
                    break
                out.write(chunk)
                digest.update(chunk)
                received += len(chunk)
        record = {
            "method": self.command,
            "path": self.path,
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "length": length,
            "received": received,
            "sha256": digest.hexdigest(),
        }
        with open(os.path.join(folder, "requests.jsonl"), "a") as log:
            log.write(json.dumps(record) + "\n")
        parts = self.path.split("?")[0].split("/")
        if len(parts) >= 3 and parts[1] == "status":
            code = int(parts[2])
            body = ("%d from the endpoint" % code).encode()
        else:
            code = 200
            body = b"stored"
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_PUT = store
    do_POST = store

    def log_message(self, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.folder = sys.argv[1]
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
