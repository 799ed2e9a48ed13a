"""A client that stops reading: updates wait instead of piling up in memory, then catch up."""

import asyncio
import tracemalloc

import dorvo
from dorvo.flow import WRITE_BUFFER_LIMIT
from sdk_harness import serving

UPDATES = 300
TEXT_BYTES = 64 * 1024  # 300 updates of this would queue about 19 MiB without flow control


async def test_a_slow_reader_bounds_memory_and_makes_update_wait(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        label = dorvo.Text("start")
        page.add(label)
        await client.recv_tree_change()
        (connection,) = app.server.connections
        buffered = []
        waited = 0

        # The client reads nothing from here on.
        tracemalloc.start()
        try:
            for i in range(UPDATES):
                label.value = f"{i:04d}" + "x" * TEXT_BYTES
                if not page.update().done:
                    waited += 1
                buffered.append(connection.writer.transport.get_write_buffer_size())
            _, peak = tracemalloc.get_traced_memory()
        finally:
            tracemalloc.stop()
        last = label.value

        assert waited > UPDATES // 2  # once the buffer is full every update waits
        assert max(buffered) <= WRITE_BUFFER_LIMIT + 2 * TEXT_BYTES
        assert peak < 4 * 1024 * 1024, peak  # not the ~19 MiB of all the updates
        print(f"\nslow reader: {UPDATES} updates of {TEXT_BYTES} bytes; most buffered "
              f"{max(buffered)} bytes, traced peak {peak} bytes")

        # An awaited update returns only once the client has read enough.
        label.italic = True
        pending = asyncio.ensure_future(page.update())
        await asyncio.sleep(0.05)
        assert not pending.done()

        # Reading again: the client catches up with the latest state in few messages.
        messages = 0
        while client.mirror.as_wire()[label.id].get("italic") != "true":
            await client.recv_tree_change()
            messages += 1
        await pending
        assert client.mirror.as_wire()[label.id]["value"] == last
        assert messages < UPDATES // 2
        client.mirror.check_tree()


async def test_a_slow_client_that_reconnects_gets_every_change(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        label = dorvo.Text("start")
        page.add(label)
        await client.recv_tree_change()
        while not page.update().done or label.value == "start":  # fill the buffer; no reading
            label.value = "y" * TEXT_BYTES + str(len(label.value))
        waiting = asyncio.ensure_future(page.update())
        await client.close()
        await waiting  # released when the client goes: the next registration sends all
        label.value, label.size = "final", 20.0
        page.update()  # no client: nothing to send now
        again = await app.client()
        await again.register(session_id=client.session_id)
        sent = again.mirror.as_wire()[label.id]
        assert (sent["value"], sent["size"]) == ("final", "20.0")
        label.italic = True
        await page.update()
        assert await again.recv_tree_change() == (
            "updateControlProps", {"props": [{"i": label.id, "italic": "true"}]})
