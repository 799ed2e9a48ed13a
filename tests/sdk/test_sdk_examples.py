"""The example apps drive the client as they say."""

import asyncio
import json
import runpy
import urllib.error
import urllib.request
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


async def test_notes_example_opens_notes_from_the_list_and_from_note_links(tmp_path, monkeypatch):
    monkeypatch.syspath_prepend(str(EXAMPLES / "notes"))
    async with serving(tmp_path, example_main("notes")) as app:
        client, page = await app.registered()
        await client.recv_tree_change()
        tree = client.mirror.as_wire()
        note = next(i for i, c in tree.items() if c["t"] == "markdown")
        assert tree[note]["value"].startswith("# Welcome") and tree[note]["ontaplink"] == "true"
        assert tree[note]["extensionset"] == "gitHubWeb" and tree[note]["codetheme"] == "github"

        tiles = [i for i, c in tree.items() if c["t"] == "listtile"]
        client.event(tiles[2], "click")
        tree = await until(client, lambda t: t[note]["value"].startswith("# C++"))
        assert [tree[i].get("selected") for i in tree if tree[i]["t"] == "listtile"] == \
            ["false", "false", "true", "false"]

        client.event(note, "tap_link", "note:Welcome")
        await until(client, lambda t: t[note]["value"].startswith("# Welcome"))
        dropdown = next(i for i, c in tree.items() if c["t"] == "dropdown")
        client.event(dropdown, "change", "monokai-sublime")
        await until(client, lambda t: t[note]["codetheme"] == "monokai-sublime")
        client.event(note, "tap_link", "https://example.org/x")
        await until(client, lambda t: any(c.get("value") == "Link: https://example.org/x" for c in t.values()))


async def test_uploader_example_uploads_picked_files_to_its_receiver(tmp_path, monkeypatch):
    monkeypatch.syspath_prepend(str(EXAMPLES / "uploader"))
    async with serving(tmp_path, example_main("uploader")) as app:
        client, page = await app.registered()
        await client.recv_tree_change()
        tree = client.mirror.as_wire()
        picker = next(i for i, c in tree.items() if c["t"] == "filepicker")
        buttons = {c.get("text"): i for i, c in tree.items() if c["t"] in ("elevatedbutton", "outlinedbutton")}

        client.event(buttons["Change folder"], "click")
        await until(client, lambda t: t[picker].get("state") == "getDirectoryPath")
        client.write_back(picker, state="")
        client.event(picker, "result", json.dumps({"path": str(tmp_path / "inbox"), "files": None}))
        client.event(buttons["Pick files"], "click")
        tree = await until(client, lambda t: t[picker].get("state") == "pickFiles")
        assert tree[picker]["allowmultiple"] == "true"
        client.write_back(picker, state="")
        client.event(picker, "result", json.dumps({"path": None, "files": [
            {"name": "report.txt", "path": "/x/report.txt", "size": 5}]}))
        await until(client, lambda t: any(c.get("value") == "report.txt" for c in t.values()))

        client.event(buttons["Upload"], "click")
        tree = await until(client, lambda t: "upload" in t[picker])
        (entry,) = json.loads(tree[picker]["upload"])
        assert entry["name"] == "report.txt" and entry["method"] == "PUT"

        # Do what the client does with it: the example's receiver stores the body in the folder.
        def put(url):
            request = urllib.request.Request(url, data=b"hello", method="PUT")
            try:
                with urllib.request.urlopen(request, timeout=10) as answer:
                    return answer.status
            except urllib.error.HTTPError as error:
                return error.code

        assert await asyncio.to_thread(put, entry["upload_url"]) == 200
        assert (tmp_path / "inbox" / "report.txt").read_bytes() == b"hello"
        assert await asyncio.to_thread(put, entry["upload_url"].replace("report.txt", "..%2Fescape.txt")) == 400
        assert not (tmp_path / "escape.txt").exists()

        client.event(picker, "upload", json.dumps({"file_name": "report.txt", "progress": 1.0, "error": None}))
        await until(client, lambda t: any(c.get("value") == "Uploaded" for c in t.values()))
