"""A button in a real packed app, written with the kit's generic Control: a click with xdotool
reaches the app as "click"; on the accessibility bus it is a push button named by its content
that Tab focuses and Space and the "Press" action click."""
import subprocess

from conftest import APP_LOG, atspi_probe, lines, pack, wait_for, window_geometry, window_titled

APP = APP_LOG + '''
from dorvo import Control


def main(page):
    page.title = "Button app"
    page.add(Control("elevatedbutton", [Text("Press me", slot="content")], width=300, height=200,
                     on_click=lambda e: log("click " + e.name)))
    log("main")


dorvo.app(main)
'''


def test_a_button_clicked_with_the_mouse_sends_click(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "buttons.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Button app")
        geometry = window_geometry(window)
        # The 300 × 200 button starts at the view's padding, in the window's top left corner.
        x, y = geometry["X"] + 150, geometry["Y"] + 100
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True, timeout=10)
        assert wait_for(lambda: "click click" in lines(log), 15), lines(log)
        assert lines(log).count("click click") == 1
    finally:
        proc.kill()
        proc.wait()


def test_a_button_is_a_push_button_named_by_its_content(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "buttons.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Button app")
    assert report["button"], report["tree"]
    assert report["focused_after_tab"]
    assert "Press" in report["actions"]
    assert report["pressed"]
    # Space and the "Press" action: two clicks.
    assert wait_for(lambda: lines(log).count("click click") >= 2, 10), lines(log)
