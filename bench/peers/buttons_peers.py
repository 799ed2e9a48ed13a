#!/usr/bin/python3
"""A page of 1,000 buttons, each with an icon and a label, three ways, as whole processes:

  dorvo    a packed Dorvo app of 1,000 elevated buttons (build/bin/dorvo must exist);
  dorvo-bare  the same app with one text instead: what any Dorvo app costs before its page;
  pyside2  1,000 Qt Widgets QPushButtons built with PySide2 (python3-pyside2.qtwidgets);
  tk       1,000 Tkinter buttons (python3-tk).

Each run starts the process and ends when the process does: each program ends itself once its
page is shown (the Dorvo app after the client has applied the page and answered two page method
calls; the peers after the window's first paint). The runs alternate between the three, RUNS
rounds after one warm-up round; medians of the wall time and of the peak resident memory are
printed, with the ratios of Dorvo's to the others'. Run it with a display:

    bash scripts/with-display.sh /usr/bin/python3 bench/peers/buttons_peers.py [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PYTHON = "/usr/bin/python3"
COUNT = 1000

DORVO_APP = '''
import os

import dorvo
from dorvo import Control, Row, Text

COUNT = %d


async def main(page):
    page.title = "Buttons"
    # With COUNT 0 (the "dorvo-bare" run) the page holds one text: the fixed cost of the process.
    page.add(Row([Control("elevatedbutton", text=f"Button {i}", icon="add") for i in range(COUNT)]
                 or [Text("bare")], wrap=True, spacing=4, run_spacing=4))
    # The client handles messages in order: its answers come once the page is applied (the
    # second after the frame the first one left time for).
    await page.invoke_method("getClipboard")
    await page.invoke_method("getClipboard")
    os._exit(0)


dorvo.app(main)
''' % COUNT

PYSIDE2_APP = '''
import os
import sys

from PySide2.QtWidgets import QApplication, QGridLayout, QPushButton, QScrollArea, QStyle, QWidget

app = QApplication(sys.argv)
icon = app.style().standardIcon(QStyle.SP_FileDialogNewFolder)
page = QWidget()
grid = QGridLayout(page)
for i in range(%d):
    grid.addWidget(QPushButton(icon, "Button %%d" %% i), i // 8, i %% 8)
window = QScrollArea()
window.setWidget(page)
window.resize(1280, 800)
window.show()
app.processEvents()
window.repaint()  # the first frame, painted now
os._exit(0)
''' % COUNT

TK_APP = '''
import os
import tkinter as tk

root = tk.Tk()
root.geometry("1280x800")
icon = tk.PhotoImage(width=18, height=18)
icon.put("#6750a4", to=(3, 8, 15, 10))
icon.put("#6750a4", to=(8, 3, 10, 15))
for i in range(%d):
    tk.Button(root, image=icon, text="Button %%d" %% i, compound="left").grid(row=i // 8, column=i %% 8)
root.update()  # lays out and draws the first frame
os._exit(0)
''' % COUNT


def run(argv, env):
    """Wall seconds and peak resident KiB of one whole process."""
    start = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    took = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f"{argv[0]} ended with {proc.returncode}")
    return took, usage.ru_maxrss


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    build = Path(os.environ.get("DORVO_BUILD_DIR", ROOT / "build"))
    work = Path(tempfile.mkdtemp(prefix="dorvo-peers-"))
    def packed_app(name, count):
        (work / name).mkdir()
        (work / name / "main.py").write_text(DORVO_APP.replace("COUNT = %d" % COUNT, "COUNT = %d" % count))
        subprocess.run([PYTHON, str(ROOT / "tools" / "pack.py"), str(work / name), str(work / f"{name}-packed" / "assets"),
                        "--name", name, "--exe", str(build / "bin" / "dorvo")], check=True, stdout=subprocess.DEVNULL)
        return [str(work / f"{name}-packed" / "dorvo")]
    (work / "pyside2.py").write_text(PYSIDE2_APP)
    (work / "tk.py").write_text(TK_APP)
    env = dict(os.environ)
    for var in ("XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env[var] = str(work / var.lower())
    programs = {
        "dorvo": packed_app("buttons-peers", COUNT),
        "dorvo-bare": packed_app("buttons-peers-bare", 0),
        "pyside2": [PYTHON, str(work / "pyside2.py")],
        "tk": [PYTHON, str(work / "tk.py")],
    }
    names = list(programs)
    results = {name: [] for name in names}
    for round_ in range(runs + 1):
        order = names[round_ % len(names):] + names[:round_ % len(names)]  # alternate who goes first
        for name in order:
            took, rss = run(programs[name], env)
            if round_ > 0:  # the first round warms caches (unpacked app, fonts, shared libraries)
                results[name].append((took, rss))
    print(f"{COUNT} buttons with icon and label, {runs} paired runs, medians")
    medians = {}
    for name in names:
        times = [t for t, _ in results[name]]
        rss = [r for _, r in results[name]]
        medians[name] = (statistics.median(times), statistics.median(rss))
        print(f"  {name:10s} first frame and exit {medians[name][0] * 1000:7.0f} ms   peak RSS {medians[name][1] / 1024:6.1f} MiB")
    dorvo_time, dorvo_rss = medians["dorvo"]
    for name in ("pyside2", "tk"):
        print(f"  dorvo / {name:8s} time {dorvo_time / medians[name][0]:.2f}   peak RSS {dorvo_rss / medians[name][1]:.2f}")


if __name__ == "__main__":
    main()
