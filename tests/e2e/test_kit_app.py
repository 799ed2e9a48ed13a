"""An app written with the Python kit, packed with tools/pack.py and run by the real client:
the kit's server sees the registration, the page facts the client writes back, and a click."""
import subprocess

from conftest import APP_LOG, lines, pack, wait_for, window_geometry, window_titled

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


def test_kit_app_registers_reports_and_handles_a_click(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "kit.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Kit end to end")
        subprocess.run(["xdotool", "windowsize", "--sync", window, "700", "500"], check=True, timeout=10)
        assert wait_for(lambda: any(l == "resize 700.0,500.0" for l in lines(log)), 15), lines(log)
        geometry = window_geometry(window)
        # The container fills the view's height; its width is its content's (views align to the start).
        x = geometry["X"] + 30
        y = geometry["Y"] + geometry["HEIGHT"] // 2
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True, timeout=10)
        assert wait_for(lambda: any(l.startswith("click") for l in lines(log)), 15), lines(log)
        assert "click width=700.0" in lines(log)
    finally:
        proc.kill()
        proc.wait()
