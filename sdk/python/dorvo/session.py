"""One session: a page, the record of what its client holds, and the client's messages."""

from __future__ import annotations

import asyncio
import inspect
import json
import sys
import traceback
import uuid
from typing import Any, Iterable

from .control import Control, Handler
from .events import ControlEvent
from .flow import WRITE_BUFFER_LIMIT, Sent
from .page import MethodError, Page
from .sync import TreeSync
from .wire import encode_frame, envelope, handler_key, to_wire


class Connection:
    """One client connection; the session it serves, once registered."""

    def __init__(self, writer: asyncio.StreamWriter) -> None:
        self.writer = writer
        self.session: Session | None = None
        # drain() waits from this size down to a quarter of it.
        writer.transport.set_write_buffer_limits(high=WRITE_BUFFER_LIMIT)

    def send(self, message: dict[str, Any]) -> None:
        if not self.writer.is_closing():
            self.writer.write(encode_frame(message))

    def congested(self) -> bool:
        """More is waiting to be sent than the client should be given at once."""
        return (not self.writer.is_closing()
                and self.writer.transport.get_write_buffer_size() > WRITE_BUFFER_LIMIT)

    async def drain(self) -> None:
        """Until the write buffer is low again (or the connection is gone)."""
        try:
            await self.writer.drain()
        except ConnectionError:
            pass


class Session:
    """A page and its client. Survives reconnects: a client that registers again
    with this session's id gets the same page back."""

    def __init__(self, session_id: str) -> None:
        self.id = session_id
        self.page = Page(self)
        self.known: dict[str, Control] = {}
        self.connection: Connection | None = None
        self._pending: dict[str, asyncio.Future[dict[str, Any]]] = {}
        self._tasks: set[asyncio.Task[Any]] = set()
        self.closed = False
        # While the client is slow: the controls to update once it has caught up,
        # and the future that says it has.
        self._deferred: dict[int, Control] = {}
        self._caught_up: asyncio.Future[None] | None = None

    # ---- connection ----------------------------------------------------------

    def attach(self, connection: Connection, request: dict[str, Any]) -> None:
        """Serve `connection` and answer its registration with the whole tree."""
        if self.connection is not connection:
            if self.connection is not None:
                self.connection.session = None
            self._fail_pending()
            self._end_catch_up()  # the answer below holds the whole tree
        self.connection = connection
        connection.session = self
        self.page._apply_registration(request)
        try:
            controls = TreeSync(self.known).snapshot(self.page)
        except Exception as e:
            self.send(envelope("registerWebClient",
                               {"session": None, "appInactive": False, "error": str(e)}))
            raise
        self.send(envelope("registerWebClient", {
            "session": {"id": self.id, "controls": controls},
            "appInactive": False,
            "error": None,
        }))

    def detach(self, connection: Connection) -> None:
        if self.connection is connection:
            self.connection = None
            self._fail_pending()
            self._end_catch_up()  # a later registration sends the whole tree

    def send(self, message: dict[str, Any]) -> bool:
        if self.connection is None:
            return False
        self.connection.send(message)
        return True

    def close(self) -> None:
        """End the session: no handler of it runs any more, nothing more is sent."""
        self.closed = True
        for task in list(self._tasks):
            task.cancel()
        self._fail_pending()
        self._end_catch_up()
        if self.connection is not None:
            self.connection.session = None
            self.connection = None

    # ---- server -> client ------------------------------------------------------

    def sync(self, roots: Iterable[Control]) -> Sent:
        """Send the changes below `roots`; several messages go as one batch. While the
        client is slow the roots wait, and the returned `Sent` with them."""
        connection = self.connection
        if connection is None or self.closed:
            return Sent()  # the next registration sends the whole tree
        if self._caught_up is not None:
            self._deferred.update((id(r), r) for r in roots)
            return Sent(self._caught_up)
        self._send_changes(roots)
        if connection.congested():
            caught_up: asyncio.Future[None] = asyncio.get_running_loop().create_future()
            self._caught_up = caught_up
            self._spawn(self._catch_up(connection, caught_up))
            return Sent(caught_up)
        return Sent()

    async def _catch_up(self, connection: Connection, caught_up: asyncio.Future[None]) -> None:
        """Wait for the client to read, then send what was deferred meanwhile. A tree
        that cannot be sent fails here (reported like a failing handler) and ends the wait."""
        try:
            while self._caught_up is caught_up and connection is self.connection:
                await connection.drain()
                if self._caught_up is not caught_up or connection is not self.connection:
                    return  # ended by a new connection or by close()
                roots, self._deferred = list(self._deferred.values()), {}
                if roots:
                    self._send_changes(roots)
                if not connection.congested():
                    break
        finally:
            if self._caught_up is caught_up:
                self._end_catch_up()

    def _end_catch_up(self) -> None:
        """Forget deferred roots (the caller sends the whole tree, or nothing ever
        again) and release those waiting on them."""
        self._deferred.clear()
        if self._caught_up is not None and not self._caught_up.done():
            self._caught_up.set_result(None)
        self._caught_up = None

    def _send_changes(self, roots: Iterable[Control]) -> None:
        sync = TreeSync(self.known)
        try:
            sync.run(roots)
        finally:
            # What was recorded as sent must be sent, even when the run failed.
            messages = sync.finish()
            if len(messages) == 1:
                self.send(messages[0])
            elif messages:
                self.send(envelope("pageControlsBatch", messages))

    async def invoke_method(self, method: str, arguments: dict[str, Any], control_id: str,
                            wait_for_result: bool, timeout: float | None) -> str | None:
        if self.connection is None:
            raise ConnectionError("no client is connected")
        method_id = uuid.uuid4().hex
        wire_args = {k: t for k, v in arguments.items() if (t := to_wire(v)) is not None}
        message = envelope("invokeMethod", {
            "methodId": method_id, "methodName": method,
            "controlId": control_id, "arguments": wire_args,
        })
        if not wait_for_result:
            self.send(message)
            return None
        reply: asyncio.Future[dict[str, Any]] = asyncio.get_running_loop().create_future()
        self._pending[method_id] = reply
        try:
            self.send(message)
            result = await asyncio.wait_for(reply, timeout)
        finally:
            self._pending.pop(method_id, None)
        if result.get("error") is not None:
            raise MethodError(str(result["error"]))
        value = result.get("result")
        return value if isinstance(value, str) else None

    def _fail_pending(self) -> None:
        for reply in self._pending.values():
            if not reply.done():
                reply.set_exception(ConnectionError("the client disconnected"))
        self._pending.clear()

    # ---- client -> server --------------------------------------------------------

    def handle(self, action: str, payload: Any) -> None:
        if action == "pageEventFromWeb":
            self._on_event(payload)
        elif action == "updateControlProps":
            self._on_client_values(payload)

    def _on_event(self, payload: Any) -> None:
        if not isinstance(payload, dict) or self.closed:
            return
        target, name, data = (payload.get(k) for k in ("eventTarget", "eventName", "eventData"))
        if not (isinstance(target, str) and isinstance(name, str) and isinstance(data, str)):
            return
        if target == "page" and name == "invoke_method_result":
            self._on_method_result(data)
            return
        control = self.known.get(target)
        if control is None:
            return
        key = handler_key(name)
        handler = control._handler(key)
        if handler is not None:
            self.run_handler(handler, control._event_class(key).parse(control, name, data))

    def _on_method_result(self, data: str) -> None:
        try:
            result = json.loads(data)
            reply = self._pending.get(result["method_id"])
        except (ValueError, KeyError, TypeError):
            return
        if reply is not None and not reply.done():
            reply.set_result(result)

    def _on_client_values(self, payload: Any) -> None:
        """Values the client changed itself (text typed, window moved...): take them
        into the tree and into the record, so they are not sent back."""
        props = payload.get("props") if isinstance(payload, dict) else None
        for values in props if isinstance(props, list) else []:
            if not isinstance(values, dict):
                continue
            control = self.known.get(values.get("i"))  # type: ignore[arg-type]
            if control is None:
                continue
            for name, value in values.items():
                if name == "i" or not isinstance(value, str):
                    continue
                name = name.lower()
                for target in (control._props, control._client_props):
                    if value:
                        target[name] = value
                    else:
                        target.pop(name, None)

    # ---- handlers ------------------------------------------------------------------

    def run_handler(self, handler: Handler, event: ControlEvent[Any]) -> None:
        """Run an event handler; a coroutine handler runs as its own task so that it
        may await method results, which arrive on this same connection."""
        if self.closed:
            return
        try:
            result = handler(event)
        except Exception as e:
            self.report_crash(e)
            return
        if inspect.isawaitable(result):
            self._spawn(result)

    def _spawn(self, work: Any) -> None:
        task = asyncio.ensure_future(work)
        self._tasks.add(task)
        task.add_done_callback(self._handler_done)

    def _handler_done(self, task: asyncio.Task[Any]) -> None:
        self._tasks.discard(task)
        if not task.cancelled() and task.exception() is not None:
            self.report_crash(task.exception())  # type: ignore[arg-type]

    def report_crash(self, error: BaseException) -> None:
        """An event handler failed: print the traceback (the program's log) and
        show it on the client in place of the page."""
        text = "".join(traceback.format_exception(error))
        print(text, file=sys.stderr, end="")
        self.send(envelope("sessionCrashed", {"message": text}))
