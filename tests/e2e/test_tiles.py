"""List tiles on a real accessibility bus: a tile that toggles the switch inside it is a push
button named by its title; Tab reaches it, Space toggles the switch once and the tile reports its
click, and the app hears both in that order."""

from conftest import APP_LOG, atspi_probe, pack, wait_for

APP = APP_LOG + '''
from dorvo import ListTile, Switch, Text


def main(page):
    page.title = "Tiles app"
    switch = Switch(value=False, on_change=lambda e: log("switch " + e.data))
    page.add(ListTile(Text("Wi-Fi"), trailing=switch, toggle_inputs=True, on_click=lambda e: log("tile click")))
    log("main")


dorvo.app(main)
'''


def test_space_on_a_tile_toggles_its_switch_once_then_clicks(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "tiles.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Tiles app", "push button", "Wi-Fi")
    nodes = {(node["role"], node["name"]) for node in report["tree"]}
    assert ("push button", "Wi-Fi") in nodes, report["tree"]
    assert report["focused_after_tab"]
    assert wait_for(lambda: "tile click" in log.read_text().splitlines(), 10), log.read_text()
    events = [line for line in log.read_text().splitlines() if line.startswith(("switch", "tile"))]
    assert events[:2] == ["switch true", "tile click"], events
