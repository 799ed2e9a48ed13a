"""Sessions across reconnects, and the server's lifetime."""

import asyncio
import os

import pytest

import dorvo
from dorvo import Text
from dorvo.server import resolve_address
from dorvo.sync import tree_json
from sdk_fake_client import FakeClient
from sdk_harness import serving


async def test_reconnecting_with_the_session_id_resumes_the_same_page(tmp_path):
    calls = []
    async with serving(tmp_path, lambda page: calls.append(page)) as app:
        client, page = await app.registered()
        label = Text("before")
        page.add(label)
        await client.recv()
        await client.close()
        while page._session.connection is not None:
            await asyncio.sleep(0.01)

        label.value = "changed while away"  # not sent: no client
        page.update()
        page.add(Text("added while away"))

        again = await app.client()
        answer = await again.register(session_id=client.session_id, pageWidth="1000.0")
        assert answer["session"]["id"] == client.session_id
        assert answer["session"]["controls"] == tree_json(page)
        assert answer["session"]["controls"][label.id]["value"] == "changed while away"
        assert answer["session"]["controls"]["page"]["width"] == "1000.0"
        assert calls == [page]  # main ran once

        label.value = "after"  # changes flow again, diffed against the resumed tree
        label.update()
        assert await again.recv() == ("updateControlProps", {"props": [{"i": label.id, "value": "after"}]})


async def test_an_unknown_session_id_gets_a_new_session(tmp_path):
    async with serving(tmp_path) as app:
        first, page1 = await app.registered()
        second = await app.client()
        answer = await second.register(session_id="no-such-session")
        page2 = await app.pages.get()
        assert answer["session"]["id"] not in ("no-such-session", first.session_id)
        assert page2 is not page1 and set(app.server.sessions) == {first.session_id, second.session_id}


async def test_registering_again_on_the_same_connection_resends_the_tree(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        page.add(Text("x"))
        await client.recv_tree_change()
        answer = await client.register()  # as after "appBecomeActive"
        assert answer["session"]["controls"] == client.mirror.as_wire() == tree_json(page)


async def test_the_server_stops_when_the_client_is_gone_and_raises_what_main_raised(tmp_path):
    server = dorvo.AppServer(lambda page: None, linger=0)
    await server.start(str(tmp_path / "a.sock"))
    client = await FakeClient.connect(str(tmp_path / "a.sock"))
    await client.register()
    await client.close()
    await server.wait()
    await server.close()
    assert not os.path.exists(tmp_path / "a.sock")

    def broken(page):
        raise ValueError("main failed")

    server = dorvo.AppServer(broken, linger=None)
    await server.start(str(tmp_path / "b.sock"))
    client = await FakeClient.connect(str(tmp_path / "b.sock"))
    await client.register()
    with pytest.raises(ValueError, match="main failed"):
        await server.wait()
    await server.close()


def test_run_listens_where_the_client_says_and_propagates_errors(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    monkeypatch.setenv("DORVO_SERVER_UDS_PATH", "client.sock")

    async def main(page):
        page.add(Text("hi"))
        raise RuntimeError("uncaught")

    async def client():
        while not os.path.exists("client.sock"):
            await asyncio.sleep(0.01)
        c = await FakeClient.connect("client.sock")
        await c.register()

    async def both():
        asyncio.ensure_future(client())
        await dorvo.serve(main, "ignored.sock")

    with pytest.raises(RuntimeError, match="uncaught"):
        asyncio.run(asyncio.wait_for(both(), 20))
    assert not os.path.exists("client.sock")


@pytest.mark.parametrize("address, expected", [
    (None, ("unix", "dorvo.sock")), ("app.sock", ("unix", "app.sock")), ("/tmp/x:1/s", ("unix", "/tmp/x:1/s")),
    (8550, ("tcp", ("127.0.0.1", 8550))), ("tcp://localhost:9000", ("tcp", ("localhost", 9000))),
    (":9001", ("tcp", ("127.0.0.1", 9001))),
])
def test_addresses(address, expected):
    assert resolve_address(address) == expected


async def test_tcp_clients_are_served_too(tmp_path):
    server = dorvo.AppServer(lambda page: page.add(Text("tcp")), linger=None)
    await server.start(0)
    host, port = server.address[1]
    reader, writer = await asyncio.open_connection(host, port)
    client = FakeClient(reader, writer)
    await client.register()
    action, payload = await client.recv_tree_change()
    assert action == "addPageControls" and payload["controls"][0]["value"] == "tcp"
    await client.close()
    await server.close()
