"""An app written with the Python kit, packed with tools/pack.py and run by the real client:
the kit's server sees the registration, the page facts the client writes back, and a click."""
import os
import subprocess

from conftest import APP_LOG, pack, wait_for

APP = APP_LOG + '''

def main(page):
    page.title = "Kit end to end"
    log("main")
    page.on_resize = lambda e: log("resize " + e.data)

    def clicked(e):
        # The width the client reported at registration and after resizes, as the kit holds it.
        log("click width=" + str(page["width"]))

    page.add(Container(Text("Click anywhere"), expand=1, bgcolor="amber", on_click=clicked))


dorvo.app(main)
'''


def lines(path):
    return path.read_text().splitlines() if path.exists() else []


def test_kit_app_registers_reports_and_handles_a_click(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "kit.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kit end to end"],
            capture_output=True, text=True, timeout=10).stdout.split(), 20)
        assert window, "no window titled by the app"
        subprocess.run(["xdotool", "windowsize", "--sync", window[0], "700", "500"], check=True, timeout=10)
        assert wait_for(lambda: any(l == "resize 700.0,500.0" for l in lines(log)), 15), lines(log)
        geometry = dict(kv.split("=") for kv in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window[0]], capture_output=True, text=True,
            timeout=10).stdout.split())
        # The container fills the view's height; its width is its content's (views align to the start).
        x = int(geometry["X"]) + 30
        y = int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True, timeout=10)
        assert wait_for(lambda: any(l.startswith("click") for l in lines(log)), 15), lines(log)
        assert "click width=700.0" in lines(log)
    finally:
        proc.kill()
        proc.wait()
