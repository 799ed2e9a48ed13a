"""The navigation controls in a real packed app: a tab clicked with xdotool sends one "change"
once its pager has settled; on the accessibility bus the tabs are page tabs in a page tab list,
and the destinations of a navigation bar are menu items that Tab reaches and Space selects."""
import subprocess
import time

from conftest import APP_LOG, atspi_probe, lines, pack, wait_for, window_geometry, window_titled

TABS_APP = APP_LOG + '''
from dorvo import Tab, Tabs


def main(page):
    page.title = "Tabs app"
    page.padding = 0
    page.add(Tabs([Tab("Inbox", Text("Inbox page")), Tab("Sent", Text("Sent page")),
                   Tab("Drafts", Text("Drafts page"))],
                  scrollable=False, animation_duration=300, height=300,
                  on_change=lambda e: log("tabs change " + e.data)))
    log("main")


dorvo.app(main)
'''

BAR_APP = APP_LOG + '''
from dorvo import NavigationBar, NavigationBarDestination


def main(page):
    page.title = "Bar app"
    page.add(NavigationBar([NavigationBarDestination("Home", icon="home"),
                            NavigationBarDestination("Search", icon="search")],
                           selected_index=1, on_change=lambda e: log("bar change " + e.data)))
    log("main")


dorvo.app(main)
'''


def test_a_clicked_tab_sends_one_change(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "tabs.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(TABS_APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Tabs app")
        geometry = window_geometry(window)
        # Three tabs share the width of the bar, 48 high, at the window's top.
        x, y = geometry["X"] + geometry["WIDTH"] * 5 // 6, geometry["Y"] + 24
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True, timeout=10)
        assert wait_for(lambda: "tabs change 2" in lines(log), 15), lines(log)
        time.sleep(0.5)  # a further "change" per animation frame would have come by now
        assert [line for line in lines(log) if line.startswith("tabs")] == ["tabs change 2"]
    finally:
        proc.kill()
        proc.wait()


def test_tabs_are_page_tabs_in_a_page_tab_list(dorvo_bin, client_env, tmp_path):
    client_env["E2E_LOG"] = str(tmp_path / "tabs.log")
    assets = pack(TABS_APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Tabs app", "page tab", "Inbox")
    roles = {(node["role"], node["name"]) for node in report["tree"]}
    assert any(role == "page tab list" for role, _ in roles), report["tree"]
    assert {("page tab", "Inbox"), ("page tab", "Sent"), ("page tab", "Drafts")} <= roles, report["tree"]
    assert report["focused_after_tab"]


def test_keyboard_selects_a_navigation_bar_destination(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "bar.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(BAR_APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Bar app", "menu item", "Home")
    nodes = {(node["role"], node["name"]): node for node in report["tree"]}
    assert ("menu item", "Search") in nodes, report["tree"]
    assert nodes[("menu item", "Search")]["checked"], "the selected destination is checked"
    assert not nodes[("menu item", "Home")]["checked"]
    # Tab reaches the first destination; Space selects it.
    assert report["focused_after_tab"]
    assert report["checked_after_space"]
    assert wait_for(lambda: "bar change 0" in lines(log), 10), lines(log)
