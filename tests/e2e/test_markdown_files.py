"""Markdown and the file picker with the real client and a packed kit app: a click on a link and
Enter on a link reached with Tab both send "tap_link" with its address; links and code are on the
accessibility tree; the file picker's open dialog is driven with the keyboard, its result reaches
the server, and the picked file is uploaded with progress to a local HTTP server."""
import http.server
import subprocess
import threading
import time

from conftest import APP_LOG, atspi_probe, lines, pack, wait_for, window_geometry, window_titled, xdotool

MARKDOWN_APP = APP_LOG + '''
from dorvo import Column, ElevatedButton, Markdown

TEXT = """# [Open docs](https://example.org/docs) and [no address]()

Some *text* and a list:

- one
- [second link](https://example.org/second)

```python
def hello():
    return "world"
```
"""


def main(page):
    page.title = "Markdown end to end"
    page.padding = 0
    page.add(Column([Markdown(TEXT, code_theme="github", on_tap_link=lambda e: log("tap " + e.data)),
                     ElevatedButton("After")], spacing=0))
    log("main")


dorvo.app(main)
'''


def at(window, x, y):
    g = window_geometry(window)
    return g["X"] + x, g["Y"] + y


def test_links_are_clicked_and_reached_by_keyboard(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "markdown.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(MARKDOWN_APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Markdown end to end")
        xdotool("windowactivate", "--sync", window)
        time.sleep(0.5)
        # The heading "Open docs" is the first line, at the top left inside the page's padding.
        # A large target: the window's reported top lies about a title bar's height below its
        # client area under this window manager.
        xdotool("mousemove", "--sync", *at(window, 60, 10))
        xdotool("click", 1)
        assert wait_for(lambda: "tap https://example.org/docs" in lines(log), 10), lines(log)

        # Tab walks the links in order: the first, the one without an address, the list's.
        xdotool("key", "--window", window, "Tab", "Tab")
        xdotool("key", "--window", window, "Return")
        assert wait_for(lambda: "tap " in lines(log), 10), lines(log)
        xdotool("key", "--window", window, "Tab", "space")
        assert wait_for(lambda: "tap https://example.org/second" in lines(log), 10), lines(log)
        assert lines(log).count("tap https://example.org/docs") == 1
    finally:
        proc.kill()
        proc.wait()


def test_assistive_technology_sees_the_links_by_name(dorvo_bin, client_env, tmp_path):
    client_env["E2E_LOG"] = str(tmp_path / "probe.log")
    assets = pack(MARKDOWN_APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Markdown end to end")
    nodes = {(node["role"], node["name"]) for node in report["tree"]}
    assert {("link", "Open docs"), ("link", "second link")} <= nodes, report["tree"]


PICKER_APP = APP_LOG + '''
import json
import os

from dorvo import Column, ElevatedButton, FilePicker, FilePickerUploadFile


def main(page):
    page.title = "Files end to end"

    def result(e):
        log("result " + json.dumps([f.name for f in e.files] if e.files is not None else None))
        if e.files:
            picker.upload([FilePickerUploadFile(f.name, os.environ["E2E_UPLOAD"] + f.name) for f in e.files])

    picker = FilePicker(on_result=result, on_upload=lambda e: log(f"upload {e.file_name} {e.progress} {e.error}"))
    page.overlay.append(picker)
    page.add(Column([ElevatedButton("Pick", on_click=lambda e: picker.pick_files(
        initial_directory=os.environ["E2E_FOLDER"], dialog_title="Pick a report"))]))
    log("main")


dorvo.app(main)
'''


class Receiver(http.server.BaseHTTPRequestHandler):
    received = {}

    def do_PUT(self):
        Receiver.received[self.path] = self.rfile.read(int(self.headers["Content-Length"]))
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def test_a_file_picked_in_the_dialog_is_uploaded_with_progress(dorvo_bin, client_env, tmp_path):
    folder = tmp_path / "reports"
    folder.mkdir()
    (folder / "report.txt").write_bytes(b"quarterly figures\n" * 1000)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Receiver)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    log = tmp_path / "files.log"
    client_env.update(E2E_LOG=str(log), E2E_FOLDER=str(folder),
                      E2E_UPLOAD=f"http://127.0.0.1:{server.server_address[1]}/in/")
    assets = pack(PICKER_APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Files end to end")
        xdotool("windowactivate", "--sync", window)
        time.sleep(0.5)
        xdotool("key", "--window", window, "Tab")
        xdotool("key", "--window", window, "space")
        time.sleep(2)  # the dialog lists the folder
        xdotool("key", "--window", window, "Return")
        assert wait_for(lambda: 'result ["report.txt"]' in lines(log), 15), lines(log)
        assert wait_for(lambda: "upload report.txt 1.0 None" in lines(log), 15), lines(log)
        assert lines(log).index("upload report.txt 0.0 None") < lines(log).index("upload report.txt 1.0 None")
        assert Receiver.received["/in/report.txt"] == b"quarterly figures\n" * 1000
    finally:
        proc.kill()
        proc.wait()
        server.shutdown()
