"""Typed events: data parsed per event, sync and async handlers, failures reported, closed sessions."""

import asyncio
import json

import pytest

import dorvo
from dorvo import events
from sdk_harness import serving

POINT = {"kind": "mouse", "lx": 1.5, "ly": 2.0, "gx": 11.5, "gy": 12.0}


@pytest.mark.parametrize("control, event, data, expected", [
    (dorvo.GestureDetector, "tap_down", json.dumps(POINT),
     (events.TapEvent, {"kind": "mouse", "local_x": 1.5, "local_y": 2.0, "global_x": 11.5, "global_y": 12.0})),
    (dorvo.GestureDetector, "pan_update",
     json.dumps({"dx": 3, "dy": -1, "pd": None, "lx": 4, "ly": 5, "gx": 6, "gy": 7, "ts": 99}),
     (events.DragUpdateEvent, {"delta_x": 3.0, "delta_y": -1.0, "primary_delta": 0.0, "timestamp": 99.0})),
    (dorvo.GestureDetector, "horizontal_drag_end", json.dumps({"pv": 2.5, "vx": 2.5, "vy": 0}),
     (events.DragEndEvent, {"primary_velocity": 2.5, "velocity_x": 2.5})),
    (dorvo.GestureDetector, "scale_update",
     json.dumps({"fpx": 1, "fpy": 2, "fpdx": 0, "fpdy": 0, "lfpx": 1, "lfpy": 2, "pc": 2,
                 "hs": 1.5, "vs": 1.5, "s": 1.5, "r": 0.25}),
     (events.ScaleUpdateEvent, {"scale": 1.5, "rotation": 0.25, "pointer_count": 2.0})),
    (dorvo.GestureDetector, "hover", json.dumps({"ts": 5, "kind": "mouse", "gx": 1, "gy": 2, "lx": 3,
                                                 "ly": 4, "dx": 0.5, "dy": 0}),
     (events.HoverEvent, {"kind": "mouse", "local_x": 3.0, "delta_x": 0.5})),
    (dorvo.GestureDetector, "multi_tap", "true", (events.MultiTapEvent, {"correct_touches": True})),
    (dorvo.GestureDetector, "tap_down", "not json", (events.TapEvent, {"local_x": 0.0, "kind": None})),
    (dorvo.Slider, "change_end", "0.25", (events.SliderEvent, {"value": 0.25})),
    (dorvo.Slider, "change", "", (events.ControlEvent, {"data": ""})),
    (dorvo.Checkbox, "change", "", (events.ToggleEvent, {"value": None})),
    (dorvo.Checkbox, "change", "true", (events.ToggleEvent, {"value": True})),
    (dorvo.ElevatedButton, "hover", "false", (events.ToggleEvent, {"value": False})),
    (dorvo.TextField, "submit", "", (events.ControlEvent, {"name": "submit"})),
])
async def test_events_arrive_typed_with_their_data_parsed(tmp_path, control, event, data, expected):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        got: asyncio.Queue = asyncio.Queue()
        c = control(**{"on_" + event: got.put_nowait})
        page.add(c)
        await client.recv_tree_change()
        client.event(c.id, event, data)
        e = await got.get()
        cls, fields = expected
        assert type(e) is cls and e.control is c and e.data == data
        assert {k: getattr(e, k) for k in fields} == fields


async def test_page_events_are_typed(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        got: asyncio.Queue = asyncio.Queue()
        page.on_resize = page.on_keyboard_event = page.on_route_change = got.put_nowait
        client.event("page", "resize", "700.0,500.0")
        client.event("page", "keyboard_event", json.dumps(
            {"key": "A", "shift": True, "ctrl": False, "alt": False, "meta": True}))
        client.event("page", "route_change", "/settings")
        resize, key, route = [await got.get() for _ in range(3)]
        assert (resize.width, resize.height) == (700.0, 500.0)
        assert (key.key, key.shift, key.ctrl, key.meta) == ("A", True, False, True)
        assert route.route == "/settings" and route.control is page


async def test_typed_sync_and_async_handlers_run_and_failures_are_reported(tmp_path, capsys):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        seen = []

        def sync_handler(e: dorvo.SliderEvent[dorvo.Slider]) -> None:
            seen.append(("sync", e.value))

        async def async_handler(e: dorvo.ControlEvent[dorvo.Slider]) -> None:
            await asyncio.sleep(0)
            seen.append(("async", e.control.value))
            e.control.label = "done"
            e.control.update()

        def failing(e: dorvo.ControlEvent[dorvo.Slider]) -> None:
            raise ValueError("slider broke")

        slider = dorvo.Slider(value=0.5, on_change_end=sync_handler, on_change=async_handler,
                              on_focus=failing)
        page.add(slider)
        await client.recv_tree_change()
        client.event(slider.id, "change_end", "0.5")
        client.write_back(slider.id, value="0.75")
        client.event(slider.id, "change")
        assert await client.recv_tree_change() == (
            "updateControlProps", {"props": [{"i": slider.id, "label": "done"}]})
        assert seen == [("sync", 0.5), ("async", 0.75)]
        client.event(slider.id, "focus")
        action, payload = await client.recv()
        assert action == "sessionCrashed" and "ValueError: slider broke" in payload["message"]
        assert "slider broke" in capsys.readouterr().err


async def test_a_closed_session_runs_no_handlers_and_sends_nothing(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        calls = []
        started = asyncio.Event()

        async def slow(e):
            started.set()
            await asyncio.sleep(3600)
            calls.append("slow finished")

        box = dorvo.Container(on_click=lambda e: calls.append("click"), on_long_press=slow)
        page.add(box)
        await client.recv_tree_change()
        client.event(box.id, "long_press")
        await started.wait()
        session = app.server.sessions[client.session_id]
        session.close()
        await asyncio.sleep(0)
        # Whatever still arrives for it is dropped; updates go nowhere.
        session.handle("pageEventFromWeb", {"eventTarget": box.id, "eventName": "click", "eventData": ""})
        box.bgcolor = "red"
        assert page.update().done and session.connection is None
        await asyncio.sleep(0)
        assert calls == [] and not session._tasks


async def test_closing_the_client_ends_its_session_handlers(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        calls = []
        box = dorvo.Container(on_click=lambda e: calls.append(e.name))
        page.add(box)
        await client.recv_tree_change()
        client.event(box.id, "click")
        await client.close()
        while app.server.connections:
            await asyncio.sleep(0.01)
        assert calls == ["click"]
        session = app.server.sessions[client.session_id]
        assert session.connection is None
        await app.server.close()
        assert session.closed
        session.run_handler(box.on_click, dorvo.ControlEvent(box, "click", ""))
        assert calls == ["click"]
