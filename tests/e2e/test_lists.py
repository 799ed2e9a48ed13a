"""A lazy list in a real packed app: 5,000 rows arrive in one session, Tab reaches the list and
End scrolls it to its last row, which the app hears of through "onScroll"."""
import subprocess

from conftest import APP_LOG, lines, pack, wait_for, window_titled

LIST_APP = APP_LOG + '''
import json
from dorvo import ListView


def scrolled(e):
    data = json.loads(e.data)
    if data["t"] == "end":
        log("scroll end %d %d" % (round(data["p"]), round(data["maxse"])))


def main(page):
    page.title = "List app"
    page.add(ListView([Text("Row %d" % i, height=30) for i in range(5000)], expand=True,
                      on_scroll=scrolled))
    log("main")


dorvo.app(main)
'''


def test_end_scrolls_a_long_list_to_its_last_row(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "list.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(LIST_APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("List app")
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False, timeout=10)
        subprocess.run(["xdotool", "key", "--window", window, "Tab", "End"], check=True, timeout=10)

        def at_end():
            ends = [line.split() for line in lines(log) if line.startswith("scroll end")]
            return ends and ends[-1][2] == ends[-1][3] and int(ends[-1][3]) > 5000 * 30 - 1000
        assert wait_for(at_end, 15), lines(log)
    finally:
        proc.kill()
        proc.wait()
