"""The example apps drive the client as they say."""

import runpy
from pathlib import Path

from sdk_harness import serving

EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


def example_main(name):
    return runpy.run_path(str(EXAMPLES / name / "main.py"))["main"]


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
