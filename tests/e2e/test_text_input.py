"""A text field in a real packed app, typed into with xdotool: the app's handlers receive each
"change" and the final value, also when 1,000 keystrokes arrive as fast as xdotool can send
them on a page of 1,000 controls (none lost, order kept)."""
import subprocess

from conftest import APP_LOG, lines, pack, wait_for, window_titled

APP = APP_LOG + '''
from dorvo import Column, Control

FILLER = int(os.environ.get("E2E_FILLER", "0"))


def main(page):
    page.title = "Text input end to end"
    field = Control("textfield", label="Name", autofocus=True)
    field.on_change = lambda e: log("change " + e.data)
    field.on_submit = lambda e: log("submit " + str(field["value"]))
    field.on_focus = lambda e: log("focus")
    page.add(Column([field] + [Text("row %d" % i) for i in range(FILLER)]))
    log("main")


dorvo.app(main)
'''


def run_app(dorvo_bin, client_env, tmp_path, filler):
    log = tmp_path / "app.log"
    client_env["E2E_LOG"] = str(log)
    client_env["E2E_FILLER"] = str(filler)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
    window = window_titled("Text input end to end")
    subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=10)
    assert wait_for(lambda: "focus" in lines(log), 20), "the autofocused field never took the focus"
    return proc, log, window


def type_and_submit(text, delay_ms):
    # Real key events (XTEST) into the active window, where the autofocused field has the focus.
    subprocess.run(["xdotool", "type", "--delay", str(delay_ms), text], check=True, timeout=120)
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)


def test_typing_sends_each_change_and_the_final_value(dorvo_bin, client_env, tmp_path):
    proc, log, _ = run_app(dorvo_bin, client_env, tmp_path, 0)
    try:
        # The autofocused field takes the keys once the window is active.
        type_and_submit("abc", 30)
        assert wait_for(lambda: any(l.startswith("submit") for l in lines(log)), 15), lines(log)
        changes = [l for l in lines(log) if l.startswith("change")]
        assert changes == ["change a", "change ab", "change abc"]
        assert "submit abc" in lines(log)
    finally:
        proc.kill()
        proc.wait()


def test_a_thousand_fast_keystrokes_on_a_page_of_a_thousand_controls(dorvo_bin, client_env, tmp_path):
    proc, log, _ = run_app(dorvo_bin, client_env, tmp_path, 999)
    try:
        text = "abcdefghij" * 100
        type_and_submit(text, 0)
        assert wait_for(lambda: any(l.startswith("submit") for l in lines(log)), 60), lines(log)[-3:]
        submitted = [l for l in lines(log) if l.startswith("submit")][0]
        assert submitted == "submit " + text, "lost or reordered keystrokes: " + submitted[:80]
        assert [l for l in lines(log) if l.startswith("change")][-1] == "change " + text
    finally:
        proc.kill()
        proc.wait()
