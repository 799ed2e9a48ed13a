"""Flow control: what `update()` returns, and the wait for a slow client.

A client that stops reading must not make the app's memory grow. The session
sends while the socket's write buffer is below a limit; above it, updates are
not turned into messages but remembered as the controls to update (a set the
size of the tree at most), and sent as one diff once the buffer has drained.
Awaiting what `update()` returns waits for that.
"""

from __future__ import annotations

import asyncio
from typing import Any, Generator

# Bytes a connection may hold unsent before updates wait for the client.
WRITE_BUFFER_LIMIT = 256 * 1024


class Sent:
    """What `update()` returns. ``await control.update()`` returns once the change
    has been handed to the socket (at once unless the client is slow); a plain
    ``control.update()`` needs no await."""

    def __init__(self, future: asyncio.Future[None] | None = None) -> None:
        self._future = future

    @property
    def done(self) -> bool:
        return self._future is None or self._future.done()

    def __await__(self) -> Generator[Any, None, None]:
        if self._future is not None:
            yield from asyncio.shield(self._future).__await__()
