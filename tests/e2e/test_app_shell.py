"""The application shell with the real client: a nested application ("dorvoapp") opens its own
session to a second server, whose page it shows; when that server goes away for longer than the
reconnect time-out, the enclosing app hears the control's "error" event. Minimizing and restoring
the window reach the server as lifecycle changes."""
import json
import socket
import subprocess

from conftest import APP_LOG, RawPeer, lines, pack, wait_for, window_titled

APP = APP_LOG + '''
from dorvo import DorvoApp


def main(page):
    page.title = "Nested app"
    page.add(DorvoApp(os.environ["NESTED_URL"], reconnect_interval_ms=100, reconnect_timeout_ms=1500,
                      height=300, on_error=lambda e: log("error " + e.data)))
    log("main")


dorvo.app(main)
'''


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def test_a_nested_app_runs_its_own_session_and_reports_a_give_up(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "shell.log"
    controls = tmp_path / "nested.json"
    controls.write_text(json.dumps({
        "page": {"i": "page", "p": "", "t": "page", "c": ["v"]},
        "v": {"i": "v", "p": "page", "t": "view", "c": ["t"]},
        "t": {"i": "t", "p": "v", "t": "text", "value": "Inside", "c": []}}))
    port = free_port()
    nested = RawPeer(["--tcp", str(port), "--controls", str(controls)])
    client_env["E2E_LOG"] = str(log)
    client_env["NESTED_URL"] = f"tcp://127.0.0.1:{port}"
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(pack(APP, tmp_path))], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        # The nested page registered with its own server and reported its first route.
        assert wait_for(lambda: nested.messages("registerWebClient"), 15)
        assert nested.messages("registerWebClient")[0]["payload"]["pageRoute"] == "/"
        # Its server goes: after the time-out the enclosing server hears why.
        nested.close()
        assert wait_for(lambda: any(l.startswith("error") for l in lines(log)), 20), lines(log)
        assert "error Error connecting to a Dorvo service in a timely manner." in lines(log)
    finally:
        nested.close()
        proc.kill()
        proc.wait()


LIFECYCLE_APP = APP_LOG + '''

def main(page):
    page.title = "Lifecycle app"
    page.on_app_lifecycle_state_change = lambda e: log("lifecycle " + e.data)
    page.add(Text("Minimize me"))
    log("main")


dorvo.app(main)
'''


def test_minimize_and_restore_reach_the_server_as_lifecycle_changes(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "lifecycle.log"
    client_env["E2E_LOG"] = str(log)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(pack(LIFECYCLE_APP, tmp_path))], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Lifecycle app")
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=10)
        subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True, timeout=10)
        assert wait_for(lambda: "lifecycle hide" in lines(log), 15), lines(log)
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=10)
        assert wait_for(lambda: "lifecycle resume" in lines(log), 15), lines(log)
        events = [l for l in lines(log) if l.startswith("lifecycle")]
        hide = events.index("lifecycle hide")
        assert events[hide - 1] == "lifecycle inactive"
        assert events[hide + 1:][:2] == ["lifecycle show", "lifecycle resume"]
    finally:
        proc.kill()
        proc.wait()
