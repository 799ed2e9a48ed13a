"""A served app and fake clients talking to it."""

from __future__ import annotations

import asyncio
import contextlib
import inspect
from pathlib import Path
from typing import Any, AsyncIterator, Callable

import dorvo
from sdk_fake_client import FakeClient


class Served:
    def __init__(self, server: dorvo.AppServer, path: str) -> None:
        self.server, self.path = server, path
        self.pages: asyncio.Queue[dorvo.Page] = asyncio.Queue()

    async def client(self) -> FakeClient:
        return await FakeClient.connect(self.path)

    async def registered(self) -> tuple[FakeClient, dorvo.Page]:
        """A new client with a new session, after main() has run."""
        client = await self.client()
        await client.register()
        return client, await self.pages.get()


@contextlib.asynccontextmanager
async def serving(tmp_path: Path, main: Callable[[dorvo.Page], Any] | None = None,
                  linger: float | None = None) -> AsyncIterator[Served]:
    """Serves `main` (by default: one that does nothing) on a socket in tmp_path;
    each page main() received is put on `pages` once main() has returned."""
    holder: list[Served] = []

    async def record(page: dorvo.Page) -> None:
        if main is not None:
            result = main(page)
            if inspect.isawaitable(result):
                await result
        holder[0].pages.put_nowait(page)

    server = dorvo.AppServer(record, linger=linger)
    path = str(tmp_path / "app.sock")
    await server.start(path)
    holder.append(Served(server, path))
    try:
        yield holder[0]
    finally:
        await server.close()
