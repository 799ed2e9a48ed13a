"""The search bar with the real client and a packed kit app: a click on the bar opens the view,
typing there reaches the server as "change" events, Escape closes the view and gives the focus
back to the bar — where Enter is a tap (in the view's field it would have been a submit)."""
import subprocess
import time

from conftest import APP_LOG, lines, pack, wait_for, window_titled, xdotool

APP = APP_LOG + '''
from dorvo import SearchBar


def main(page):
    page.title = "Search end to end"
    page.add(SearchBar([Text("First"), Text("Second")], bar_hint_text="Search",
                       on_change=lambda e: log("change " + e.data), on_submit=lambda e: log("submit " + e.data),
                       on_tap=lambda e: log("tap")))
    log("main")


dorvo.app(main)
'''


def test_typing_in_the_view_reaches_the_server_and_escape_closes_it(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "search.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Search end to end")
        xdotool("windowactivate", "--sync", window)
        time.sleep(0.5)
        # The bar lies at the top of the page, inside its padding.
        xdotool("mousemove", "--window", window, 120, 36)
        xdotool("click", 1)
        assert wait_for(lambda: "tap" in lines(log), 15), lines(log)
        time.sleep(0.3)
        xdotool("type", "--delay", 100, "fr")
        assert wait_for(lambda: "change fr" in lines(log), 15), lines(log)
        xdotool("key", "Escape")
        time.sleep(0.3)
        xdotool("key", "Return")
        assert wait_for(lambda: lines(log).count("tap") == 2, 15), lines(log)
        time.sleep(0.3)
        assert [l for l in lines(log) if l != "main"] == ["tap", "change f", "change fr", "tap"]
    finally:
        proc.kill()
        proc.wait()
