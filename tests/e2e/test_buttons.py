"""A button in a real packed app, written with the kit's generic Control: a click with xdotool
reaches the app as "click"; on the accessibility bus it is a push button named by its content
that Tab focuses and Space and the "Press" action click."""
import json
import subprocess
from pathlib import Path

from conftest import APP_LOG, pack, wait_for

APP = APP_LOG + '''
from dorvo import Control


def main(page):
    page.title = "Button app"
    page.add(Control("elevatedbutton", [Text("Press me", slot="content")], width=300, height=200,
                     on_click=lambda e: log("click " + e.name)))
    log("main")


dorvo.app(main)
'''


def lines(path):
    return path.read_text().splitlines() if path.exists() else []


def test_a_button_clicked_with_the_mouse_sends_click(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "buttons.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "Button app"],
            capture_output=True, text=True, timeout=10).stdout.split(), 20)
        assert window, "no window titled by the app"
        geometry = dict(kv.split("=") for kv in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window[0]], capture_output=True, text=True,
            timeout=10).stdout.split())
        # The 300 × 200 button starts at the view's padding, in the window's top left corner.
        x, y = int(geometry["X"]) + 150, int(geometry["Y"]) + 100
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
    probe = Path(__file__).with_name("atspi_probe.py")
    result = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", str(probe), str(dorvo_bin), str(assets),
                             "Button app"], env=client_env, capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr[-3000:]
    report = json.loads(result.stdout.strip().splitlines()[-1])
    assert report["button"], report["tree"]
    assert report["focused_after_tab"]
    assert "Press" in report["actions"]
    assert report["pressed"]
    # Space and the "Press" action: two clicks.
    assert wait_for(lambda: lines(log).count("click click") >= 2, 10), lines(log)
