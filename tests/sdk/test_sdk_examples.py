"""The example apps drive the client as they say."""

import json
import runpy
from pathlib import Path

from sdk_harness import serving

EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


def example_main(name):
    return runpy.run_path(str(EXAMPLES / name / "main.py"))["main"]


async def until(client, condition):
    """Applies the client's messages until `condition(tree)` holds; returns the tree."""
    while not condition(client.mirror.as_wire()):
        await client.recv_tree_change()
    return client.mirror.as_wire()


async def test_window_example_sets_window_properties_and_reports_window_events(tmp_path):
    async with serving(tmp_path, example_main("window")) as app:
        client, page = await app.registered()
        await client.recv_tree_change()
        tree = client.mirror.as_wire()
        buttons = {tree[c["c"][0]]["value"]: c["i"] for c in tree.values() if c.get("onclick") == "true"}

        async def click(label):
            client.event(buttons[label], "click")
            action, payload = await client.recv_tree_change()
            assert action == "updateControlProps"
            return payload["props"][0]

        assert await click("640 x 480") == {"i": "page", "windowwidth": "640", "windowheight": "480"}
        assert await click("Move to 100, 100") == {"i": "page", "windowleft": "100", "windowtop": "100"}
        assert await click("Center") == {"i": "page", "windowcenter": "1"}
        assert await click("Center") == {"i": "page", "windowcenter": "2"}
        assert await click("New title") == {"i": "page", "title": "Window demo (1)"}
        assert await click("Full screen") == {"i": "page", "windowfullscreen": "true"}
        client.write_back("page", windowfullscreen="false")  # the user left full screen
        assert await click("Full screen") == {"i": "page", "windowfullscreen": "true"}

        client.write_back("page", windowwidth="700.0", windowheight="500.0")
        client.event("page", "window_event", "resized")
        action, payload = await client.recv_tree_change()
        assert payload["props"][0]["value"].startswith("resized: 700.0 x 500.0")


async def test_paint_example_grows_one_path_per_stroke_and_undo_takes_it_away(tmp_path, monkeypatch):
    monkeypatch.setenv("PAINT_BLANK", "1")
    async with serving(tmp_path, example_main("paint")) as app:
        client, page = await app.registered()
        await client.recv_tree_change()
        tree = client.mirror.as_wire()
        detector = next(i for i, c in tree.items() if c["t"] == "gesturedetector")
        canvas = next(i for i, c in tree.items() if c["t"] == "canvas")
        assert tree[canvas]["onresize"] == "true" and tree[canvas]["c"] == []

        client.event(detector, "pan_start", json.dumps({"lx": 10, "ly": 20, "gx": 0, "gy": 0}))
        tree = await until(client, lambda t: t[canvas]["c"])
        (stroke,) = tree[canvas]["c"]
        assert tree[stroke]["t"] == "path" and json.loads(tree[stroke]["paint"])["style"] == "stroke"
        client.event(detector, "pan_update", json.dumps({"lx": 30, "ly": 40, "dx": 20, "dy": 20}))
        tree = await until(client, lambda t: "30" in t[stroke]["elements"])
        assert json.loads(tree[stroke]["elements"])[-1] == {"type": "lineto", "x": 30.0, "y": 40.0}

        undo = next(i for i, c in tree.items() if c["t"] == "iconbutton" and c.get("icon") == "undo")
        client.event(undo, "click")
        await until(client, lambda t: not t[canvas]["c"])


async def test_dashboard_example_names_what_the_pointer_is_over(tmp_path, monkeypatch):
    monkeypatch.setenv("DASH_STATIC", "1")
    async with serving(tmp_path, example_main("dashboard")) as app:
        client, page = await app.registered()
        await client.recv_tree_change()
        tree = client.mirror.as_wire()
        charts = {c["t"]: i for i, c in tree.items() if c["t"] in ("linechart", "barchart", "piechart")}
        assert all(tree[i]["onchartevent"] == "true" for i in charts.values())
        status = next(i for i, c in tree.items() if c.get("value") == "Point at a chart.")

        async def touch(chart, data):
            before = client.mirror.as_wire()[status]["value"]
            client.event(charts[chart], "chart_event", json.dumps(data))
            while client.mirror.as_wire()[status]["value"] == before:
                await client.recv_tree_change()
            return client.mirror.as_wire()[status]["value"]

        assert await touch("barchart", {"type": "PointerHoverEvent", "group_index": 2, "rod_index": 0,
                                        "stack_item_index": 1}) == "Bar chart: PointerHoverEvent over Wed rod 0 part 1"
        assert await touch("piechart", {"type": "TapDownEvent", "section_index": 1}) == \
            "Pie chart: TapDownEvent over Direct"
        assert await touch("linechart", {"type": "PointerHoverEvent", "spots": [{"bar_index": 1, "spot_index": 3}]}) \
            == "Line chart: PointerHoverEvent memory #3"
