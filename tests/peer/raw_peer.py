#!/usr/bin/env python3
"""A minimal server peer speaking the raw Dorvo protocol (standard library only).

It plays the Python side for host and end-to-end tests:
  * listens on a Unix socket (--unix PATH), a TCP port (--tcp PORT) or, with the
    `websockets` package, a WebSocket endpoint (--ws PORT, path /ws);
  * prints every received message as one JSON line on stdout: {"conn": n, "msg": {...}};
  * answers "registerWebClient" with a session: a new id ("s1", "s2", ...) or the
    client's own "sessionId" when it sends a known one; the tree comes from --controls
    (a JSON file holding a control map) or is a bare page;
  * after each registration, sends the messages of --after-register (a JSON file holding a
    list of envelopes), then, with --drop-after-register N, closes the first N connections;
  * reads commands on stdin, one JSON line each: {"send": envelope} sends to the newest
    connection, {"drop": true} closes it, {"quit": true} ends the peer.
"""
import argparse
import asyncio
import itertools
import json
import struct
import sys

SESSIONS = set()
_ids = itertools.count(1)


def out(obj):
    sys.stdout.write(json.dumps(obj) + "\n")
    sys.stdout.flush()


def register_answer(request, controls):
    session_id = request.get("sessionId") or ""
    if session_id not in SESSIONS:
        session_id = f"s{next(_ids)}"
        SESSIONS.add(session_id)
    return {
        "action": "registerWebClient",
        "payload": {"session": {"id": session_id, "controls": controls}, "appInactive": False, "error": None},
    }


class Peer:
    def __init__(self, args):
        self.args = args
        self.controls = {"page": {"i": "page", "p": "", "t": "page", "c": []}}
        if args.controls:
            with open(args.controls) as f:
                self.controls = json.load(f)
        self.after = []
        if args.after_register:
            with open(args.after_register) as f:
                self.after = json.load(f)
        self.drops_left = args.drop_after_register
        self.connections = []  # (send coroutine, close function)
        self.conn_ids = itertools.count(1)

    async def on_text(self, conn, text, send, close):
        msg = json.loads(text)
        out({"conn": conn, "msg": msg})
        if msg.get("action") == "registerWebClient":
            await send(json.dumps(register_answer(msg["payload"], self.controls)))
            for envelope in self.after:
                await send(json.dumps(envelope))
            if self.drops_left > 0:
                self.drops_left -= 1
                await asyncio.sleep(0.05)
                close()

    async def serve_stream(self, reader, writer):
        conn = next(self.conn_ids)
        out({"conn": conn, "event": "connected"})

        async def send(text):
            data = text.encode()
            writer.write(struct.pack(">I", len(data)) + data)
            await writer.drain()

        self.connections.append((send, writer.close))
        try:
            while True:
                header = await reader.readexactly(4)
                (n,) = struct.unpack(">I", header)
                body = await reader.readexactly(n) if n else b""
                if n:
                    await self.on_text(conn, body.decode(), send, writer.close)
        except (asyncio.IncompleteReadError, ConnectionError):
            pass
        out({"conn": conn, "event": "closed"})

    async def serve_ws(self, ws):
        conn = next(self.conn_ids)
        out({"conn": conn, "event": "connected", "path": getattr(ws, "path", "")})

        async def send(text):
            await ws.send(text)

        def close():
            asyncio.ensure_future(ws.close())

        self.connections.append((send, close))
        try:
            async for text in ws:
                await self.on_text(conn, text, send, close)
        except Exception:
            pass
        out({"conn": conn, "event": "closed"})

    async def commands(self):
        loop = asyncio.get_running_loop()
        while True:
            line = await loop.run_in_executor(None, sys.stdin.readline)
            if not line:
                return
            cmd = json.loads(line)
            if cmd.get("quit"):
                return
            if not self.connections:
                continue
            send, close = self.connections[-1]
            if "send" in cmd:
                await send(json.dumps(cmd["send"]))
            if cmd.get("drop"):
                close()

    async def main(self):
        a = self.args
        if a.unix:
            server = await asyncio.start_unix_server(self.serve_stream, path=a.unix)
        elif a.tcp is not None:
            server = await asyncio.start_server(self.serve_stream, host="127.0.0.1", port=a.tcp)
        else:
            import websockets

            server = await websockets.serve(self.serve_ws, "127.0.0.1", a.ws)
        out({"event": "listening"})
        await self.commands()
        server.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--unix")
    p.add_argument("--tcp", type=int)
    p.add_argument("--ws", type=int)
    p.add_argument("--controls")
    p.add_argument("--after-register")
    p.add_argument("--drop-after-register", type=int, default=0)
    asyncio.run(Peer(p.parse_args()).main())


if __name__ == "__main__":
    main()
