"""Methods the server asks the client to run, answered by "invoke_method_result"."""

import asyncio
import json

import pytest

from dorvo import Control, MethodError
from sdk_harness import serving


async def answer_next(client, result=None, error=None):
    """Receive one "invokeMethod", answer it, and return its payload."""
    action, payload = await client.recv()
    assert action == "invokeMethod"
    assert set(payload) == {"methodId", "methodName", "controlId", "arguments"}
    client.method_result(payload["methodId"], result, error)
    return payload


async def test_calls_resolve_with_their_own_result_and_raise_on_error(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        first = asyncio.ensure_future(page.get_clipboard())
        second = asyncio.ensure_future(page.can_launch_url("https://example.org"))
        call1 = (await client.recv())[1]
        call2 = (await client.recv())[1]
        assert call1["methodName"] == "getClipboard" and call1["controlId"] == "" and call1["arguments"] == {}
        assert call2["arguments"] == {"url": "https://example.org"}
        assert call1["methodId"] != call2["methodId"]
        client.method_result(call2["methodId"], "true")  # answers may come in any order
        client.method_result("unknown-id", "ignored")
        client.method_result(call1["methodId"], "copied text")
        assert await first == "copied text" and await second is True

        failing = asyncio.ensure_future(page.get_clipboard())
        await answer_next(client, error="no clipboard")
        with pytest.raises(MethodError, match="no clipboard"):
            await failing


async def test_calls_without_a_result_are_sent_and_not_awaited(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        await page.set_clipboard("hello")
        await page.launch_url("https://example.org", web_window_name="_blank")
        await page.window_to_front()
        calls = [(await client.recv())[1] for _ in range(3)]
        assert [(c["methodName"], c["arguments"]) for c in calls] == [
            ("setClipboard", {"data": "hello"}),
            ("launchUrl", {"url": "https://example.org", "web_window_name": "_blank",
                           "web_popup_window": "false"}),
            ("windowToFront", {}),
        ]


async def test_client_storage_keeps_json_values(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        storage = page.client_storage

        async def call(coro, result):
            task = asyncio.ensure_future(coro)
            payload = await answer_next(client, result)
            return payload, await task

        payload, ok = await call(storage.set("user", {"name": "Ann", "age": 3}), "true")
        assert payload["methodName"] == "clientStorage:set" and ok is True
        assert json.loads(payload["arguments"]["value"]) == {"name": "Ann", "age": 3}
        stored = payload["arguments"]["value"]
        assert (await call(storage.get("user"), json.dumps(stored)))[1] == {"name": "Ann", "age": 3}
        assert (await call(storage.get("raw"), json.dumps("not json")))[1] == "not json"
        assert (await call(storage.get("absent"), None))[1] is None
        payload, keys = await call(storage.get_keys("us"), '["user","usual"]')
        assert payload["arguments"] == {"key_prefix": "us"} and keys == ["user", "usual"]
        payload, found = await call(storage.contains_key("user"), "false")
        assert payload["methodName"] == "clientStorage:containskey" and found is False
        assert (await call(storage.remove("user"), "true"))[0]["methodName"] == "clientStorage:remove"
        assert (await call(storage.clear(), "true"))[0]["arguments"] == {}


async def test_control_methods_name_the_control(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        field = Control("textfield")
        page.add(field)
        await client.recv()
        task = asyncio.ensure_future(field.invoke_method("focus", {"select": True, "skip": None}))
        payload = await answer_next(client, "done")
        assert (payload["controlId"], payload["arguments"]) == (field.id, {"select": "true"})
        assert await task == "done"


async def test_pending_calls_fail_when_the_client_goes_away(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        task = asyncio.ensure_future(page.get_clipboard())
        await client.recv()
        await client.close()
        with pytest.raises(ConnectionError):
            await task
        with pytest.raises(ConnectionError):
            await page.get_clipboard()
