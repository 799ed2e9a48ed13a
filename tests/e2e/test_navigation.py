"""Routes, pops and drawers with the real client and a packed kit app: a route the server sets
reaches the client's router and comes back as "route_change"; the back button and Escape ask
for "view_pop" with the view's route and the view stays until the server removes it; a drawer
opened by property and closed by a click on the scrim writes "open" back before "dismiss"."""
import subprocess
import time

from conftest import APP_LOG, lines, pack, wait_for, window_geometry, window_titled, xdotool

APP = APP_LOG + '''
from dorvo import AppBar, View


def main(page):
    page.title = "Navigation end to end"
    drawer = dorvo.Control("container", bgcolor="amber", open=False,
                           on_dismiss=lambda e: log(f"dismiss open={drawer['open']}"))
    home = View("/", [Text("Home")], appbar=AppBar(Text("Home")), drawer=drawer)
    page.views = [home]
    pops = []

    def route_change(e):
        log("route " + e.route)
        if e.route == "/settings" and len(page.views) == 1:
            page.views.append(View("/settings", [Text("Settings")], appbar=AppBar(Text("Settings"))))
            page.update()
            log("pushed")

    def view_pop(e):
        pops.append(e.data)
        log("pop " + e.data)
        if len(pops) == 2:
            # Only now does the view go; then the drawer is opened by its property.
            page.views.pop()
            drawer.open = True
            page.update()
            log("removed")

    page.on_route_change = route_change
    page.on_view_pop = view_pop
    page.update()
    log("main")
    page.go("/settings")


dorvo.app(main)
'''


def test_routes_pops_and_a_drawer(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "nav.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        # The server's route reached the router and came back.
        assert wait_for(lambda: "pushed" in lines(log), 15), lines(log)
        assert "route /settings" in lines(log)
        window = window_titled("Navigation end to end")
        g = window_geometry(window)
        time.sleep(0.6)  # the pushed view's transition
        # The back button sits in the app bar's leading slot.
        xdotool("mousemove", "--sync", g["X"] + 28, g["Y"] + 28, "click", "1")
        assert wait_for(lambda: "pop /settings" in lines(log), 15), lines(log)
        # The view is still there: Escape pops it again.
        xdotool("key", "Escape")
        assert wait_for(lambda: "removed" in lines(log), 15), lines(log)
        assert [l for l in lines(log) if l.startswith("pop")] == ["pop /settings", "pop /settings"]
        # The home view cannot be popped; its drawer opened by property closes on a scrim click.
        time.sleep(0.6)
        xdotool("mousemove", "--sync", g["X"] + g["WIDTH"] - 20, g["Y"] + g["HEIGHT"] // 2, "click", "1")
        assert wait_for(lambda: any(l.startswith("dismiss") for l in lines(log)), 15), lines(log)
        assert "dismiss open=false" in lines(log)
        xdotool("key", "Escape")
        time.sleep(0.5)
        assert [l for l in lines(log) if l.startswith("pop")] == ["pop /settings", "pop /settings"]
    finally:
        proc.kill()
        proc.wait()
