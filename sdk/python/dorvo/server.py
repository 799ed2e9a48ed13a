"""The app server: listens where the client connects, keeps sessions, runs the app."""

from __future__ import annotations

import asyncio
import inspect
import os
import stat
import sys
import uuid
from typing import Any, Awaitable, Callable, Union

from .page import Page
from .session import Connection, Session
from .wire import decode_message, read_frame

Main = Callable[[Page], Union[None, Awaitable[None]]]
Address = Union[str, int]

# The client sets this to the Unix socket (relative to the working directory)
# it will connect to; it wins over the address the app names.
SOCKET_ENV = "DORVO_SERVER_UDS_PATH"
DEFAULT_SOCKET = "dorvo.sock"


def resolve_address(address: Address | None, *, nested: bool = False) -> tuple[str, Any]:
    """("unix", path) or ("tcp", (host, port)). A port number or "host:port"
    (optionally "tcp://host:port") means TCP; any other text is a socket path.
    The client's socket wins, except for a `nested` app's server (one a
    `DorvoApp` control connects to), which listens where it is told."""
    from_env = os.environ.get(SOCKET_ENV)
    if from_env and not nested:
        return "unix", from_env
    if address is None:
        return "unix", DEFAULT_SOCKET
    if isinstance(address, int):
        return "tcp", ("127.0.0.1", address)
    text = address.removeprefix("tcp://")
    host, sep, port = text.rpartition(":")
    if sep and port.isdigit() and "/" not in text:
        return "tcp", (host or "127.0.0.1", int(port))
    return "unix", address


class AppServer:
    """Serves `main` to clients: each new session gets its own page and one call
    of `main(page)`; a client that reconnects with a known session id resumes it.

    `linger` is how long the server waits for a client to come back after the
    last one left before it stops (None: never stops by itself).
    """

    def __init__(self, main: Main, *, linger: float | None = 5.0) -> None:
        self.main = main
        self.linger = linger
        self.sessions: dict[str, Session] = {}
        self.connections: set[Connection] = set()
        self.address: tuple[str, Any] | None = None
        self._server: asyncio.AbstractServer | None = None
        self._done: asyncio.Future[None] | None = None
        self._tasks: set[asyncio.Task[Any]] = set()
        self._idle_timer: asyncio.TimerHandle | None = None

    async def start(self, address: Address | None = None, *, nested: bool = False) -> None:
        """Listens on `address`; see `resolve_address` for `nested`."""
        kind, where = resolve_address(address, nested=nested)
        self._done = asyncio.get_running_loop().create_future()
        if kind == "unix":
            self._server = await asyncio.start_unix_server(self._serve, path=where)
            self.address = ("unix", where)
        else:
            self._server = await asyncio.start_server(self._serve, *where)
            self.address = ("tcp", self._server.sockets[0].getsockname()[:2])

    async def wait(self) -> None:
        """Until the clients are gone (see `linger`); raises what `main` raised."""
        assert self._done is not None, "start() first"
        await self._done

    async def close(self) -> None:
        if self._idle_timer:
            self._idle_timer.cancel()
        if self._server is not None:
            self._server.close()
        for conn in list(self.connections):
            conn.writer.close()
        for session in self.sessions.values():
            session.close()
        for task in list(self._tasks):
            task.cancel()
        await asyncio.gather(*self._tasks, return_exceptions=True)
        if self.address and self.address[0] == "unix":
            _remove_socket_file(self.address[1])

    # ---- connections ---------------------------------------------------------------

    async def _serve(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter) -> None:
        conn = Connection(writer)
        self.connections.add(conn)
        if self._idle_timer:
            self._idle_timer.cancel()
            self._idle_timer = None
        try:
            while (body := await read_frame(reader)) is not None:
                message = decode_message(body)
                if message is None:
                    continue  # not an envelope: dropped, like the client does
                action, payload = message
                if action == "registerWebClient":
                    self._register(conn, payload)
                elif conn.session is not None:
                    conn.session.handle(action, payload)
                if conn.congested():
                    # Read no more from a client that does not read what it caused.
                    await conn.drain()
        except (ConnectionError, asyncio.IncompleteReadError):
            pass
        finally:
            self.connections.discard(conn)
            if conn.session is not None:
                conn.session.detach(conn)
            writer.close()
            if not self.connections and self.linger is not None:
                loop = asyncio.get_running_loop()
                self._idle_timer = loop.call_later(self.linger, self._stop_if_idle)

    def _register(self, conn: Connection, request: Any) -> None:
        if not isinstance(request, dict):
            return
        session = self.sessions.get(request.get("sessionId") or "")
        resumed = session is not None
        if session is None:
            session = Session(uuid.uuid4().hex)
            self.sessions[session.id] = session
        try:
            session.attach(conn, request)
        except Exception as e:
            self._fail(e)
            return
        if not resumed:
            self._spawn(self._run_main(session))

    async def _run_main(self, session: Session) -> None:
        result = self.main(session.page)
        if inspect.isawaitable(result):
            await result

    # ---- lifetime --------------------------------------------------------------------

    def _spawn(self, work: Awaitable[None]) -> None:
        task = asyncio.ensure_future(work)
        self._tasks.add(task)
        task.add_done_callback(self._task_done)

    def _task_done(self, task: asyncio.Task[Any]) -> None:
        self._tasks.discard(task)
        if not task.cancelled() and task.exception() is not None:
            self._fail(task.exception())  # type: ignore[arg-type]

    def _fail(self, error: BaseException) -> None:
        if self._done is not None and not self._done.done():
            self._done.set_exception(error)

    def _stop_if_idle(self) -> None:
        self._idle_timer = None
        if not self.connections and self._done is not None and not self._done.done():
            self._done.set_result(None)


def _remove_socket_file(path: str) -> None:
    try:
        if stat.S_ISSOCK(os.stat(path).st_mode):
            os.unlink(path)
    except OSError:
        pass


async def serve(main: Main, address: Address | None = None, *, linger: float | None = 5.0) -> None:
    """Serve `main` until the clients are gone; raises what `main` raised."""
    server = AppServer(main, linger=linger)
    await server.start(address)
    if SOCKET_ENV not in os.environ:
        kind, where = server.address  # type: ignore[misc]
        shown = where if kind == "unix" else f"tcp://{where[0]}:{where[1]}"
        print(f"Dorvo app listening on {shown}", file=sys.stderr)
    try:
        await server.wait()
    finally:
        await server.close()


def run(main: Main, address: Address | None = None, *, linger: float | None = 5.0) -> None:
    """Run a Dorvo app: `main(page)` is called (or awaited) for every new session.

    Returns when the client has gone; an exception raised by `main` ends the
    server and propagates, so the program ends with it.
    """
    asyncio.run(serve(main, address, linger=linger))


app = run
