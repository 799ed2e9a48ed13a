"""Events from the client reach handlers; values the client writes back land in the tree."""

import asyncio
import json

from dorvo import Container, Control, Text
from sdk_harness import serving


async def test_control_events_reach_sync_and_async_handlers(tmp_path):
    seen = []

    async def on_long_press(e):
        await asyncio.sleep(0)
        seen.append((e.name, e.data, e.control))

    async with serving(tmp_path) as app:
        client, page = await app.registered()
        box = Container(Text("x"), on_click=lambda e: seen.append((e.name, e.data, e.control)),
                        on_long_press=on_long_press, on_tap_down=lambda e: seen.append(e.json()))
        page.add(box)
        _, added = await client.recv_tree_change()
        sent = added["controls"][0]
        assert (sent["onclick"], sent["onlongpress"], sent["ontapdown"]) == ("true", "true", "true")

        client.event(box.id, "click")
        client.event(box.id, "tap_down", json.dumps({"lx": 1.0, "ly": 2.0}))
        client.event(box.id, "long_press")
        client.event("_no_such_control", "click")
        client.event(box.controls[0].id, "click")  # no handler there
        # A page event round trip marks the end of what the server has read.
        done = asyncio.Event()
        page.on_resize = lambda e: done.set()
        client.event("page", "resize", "800.0,600.0")
        await done.wait()
        await asyncio.sleep(0)
        assert seen == [("click", "", box), {"lx": 1.0, "ly": 2.0}, ("long_press", "", box)]


async def test_page_events_reach_page_handlers_by_snake_case_name(tmp_path):
    events = asyncio.Queue()
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        for name in ("route_change", "view_pop", "window_event", "keyboard_event", "media_change",
                     "platform_brightness_change", "app_lifecycle_state_change"):
            setattr(page, "on_" + name, lambda e: events.put_nowait((e.name, e.data, e.page)))
        page.update()
        # Only the keyboard needs a switch on the page.
        assert await client.recv_tree_change() == (
            "updateControlProps", {"props": [{"i": "page", "onkeyboardevent": "true"}]})
        sent = [("route_change", "/a"), ("view_pop", "/a"), ("window_event", "focus"),
                ("keyboard_event", '{"key":"A","shift":true,"ctrl":false,"alt":false,"meta":false}'),
                ("mediaChange", "{}"), ("platformBrightnessChange", "dark"),
                ("app_lifecycle_state_change", "resume")]
        for name, data in sent:
            client.event("page", name, data)
        assert [await events.get() for _ in sent] == [(n, d, page) for n, d in sent]


async def test_client_values_update_the_tree_and_are_not_sent_back(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        field = Control("textfield", value="a", label="Name")
        page.add(field)
        await client.recv_tree_change()

        client.write_back(field.id, value="typed")
        client.write_back("page", windowWidth="1024.0", windowfullscreen="true", route="/x")
        client.write_back(field.id, label="")
        marker = asyncio.Event()
        page.on_window_event = lambda e: marker.set()
        client.event("page", "window_event", "resized")
        await marker.wait()
        assert (field.value, field.label) == ("typed", None)
        # Values the client writes back read as the declared types.
        assert (page.window_width, page.window_full_screen, page.route) == (1024.0, True, "/x")

        page.update()  # nothing of that is sent back: the next message is this change
        field.value = "server"
        field.update()
        assert await client.recv_tree_change() == (
            "updateControlProps", {"props": [{"i": field.id, "value": "server"}]})
        assert client.mirror.as_wire()[field.id]["value"] == "server"


async def test_a_failing_handler_is_reported_to_the_client(tmp_path, capsys):
    async with serving(tmp_path) as app:
        client, page = await app.registered()

        def broken(e):
            raise RuntimeError("boom")

        async def broken_later(e):
            await asyncio.sleep(0)
            raise KeyError("later")

        box = Container(on_click=broken, on_hover=broken_later)
        page.add(box)
        await client.recv_tree_change()
        client.event(box.id, "click")
        action, payload = await client.recv()
        assert action == "sessionCrashed" and "RuntimeError: boom" in payload["message"]
        client.event(box.id, "hover", "true")
        action, payload = await client.recv()
        assert action == "sessionCrashed" and "KeyError: 'later'" in payload["message"]
        assert "RuntimeError: boom" in capsys.readouterr().err  # the program's log
