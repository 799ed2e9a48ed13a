"""A dialog with the real client and a packed kit app: the server opens it, Escape pressed in the
window closes it, and the server hears "open" = "false" before "dismiss" (the dialog's `open` is
already false when its dismiss handler runs); the view under it is not popped."""
import subprocess
import time

from conftest import APP_LOG, atspi_probe, lines, pack, wait_for, window_titled, xdotool

APP = APP_LOG + '''
from dorvo import AlertDialog, TextButton, View


def main(page):
    page.title = "Dialog end to end"
    dialog = AlertDialog(Text("Delete the draft?"), Text("It cannot be restored."),
                         [TextButton("Cancel"), TextButton("Delete")])
    dialog.on_dismiss = lambda e: log(f"dismiss open={dialog.open}")
    page.on_view_pop = lambda e: log("view_pop")
    page.views = [View("/", [Text("Home")]), View("/draft", [Text("Draft")])]
    page.overlay.append(dialog)
    dialog.open = True
    page.update()
    log("main")


dorvo.app(main)
'''


def test_escape_closes_a_dialog_the_server_opened(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "dialog.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Dialog end to end")
        xdotool("windowactivate", "--sync", window)
        time.sleep(1.0)
        xdotool("key", "Escape")
        assert wait_for(lambda: any(l.startswith("dismiss") for l in lines(log)), 15), lines(log)
        time.sleep(0.5)
        assert [l for l in lines(log) if l != "main"] == ["dismiss open=False"]
    finally:
        proc.kill()
        proc.wait()


def test_assistive_technology_sees_the_dialog_and_tab_stays_in_it(dorvo_bin, client_env, tmp_path):
    client_env["E2E_LOG"] = str(tmp_path / "probe.log")
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Dialog end to end", "push button", "Cancel")
    nodes = {(node["role"], node["name"]) for node in report["tree"]}
    assert ("dialog", "Delete the draft?") in nodes, report["tree"]
    # The first Tab lands on the dialog's first action, not on anything of the view below.
    assert report["focused_after_tab"], report
