"""An app written with the kit's typed classes and a vendored pure-Python dependency, packed with
`--require` and run by the real client: the dependency imports on the client's embedded Python,
and the page facts and events the client reports arrive as Python values."""
import subprocess
import zipfile

from conftest import PYTHON, ROOT, lines, wait_for, window_titled

APP = '''
import os
import dorvo
import tinylib
from dorvo import Column, Container, Text

LOG = os.environ["E2E_LOG"]


def log(line: str) -> None:
    with open(LOG, "a") as f:
        f.write(line + "\\n")


def main(page: dorvo.Page) -> None:
    page.title = "Typed kit end to end"
    log(f"main {tinylib.ANSWER} {type(page.width).__name__}")
    page.on_resize = lambda e: log(f"resize {e.width!r} {e.height!r} {page.window_width!r}")
    count = Text(value=0, size=30)
    page.add(Column([count, Container(Text("Add one"), padding=dorvo.Padding.all(12), bgcolor="amber")]))


dorvo.app(main)
'''


def test_typed_app_with_a_vendored_dependency_runs_on_the_client(dorvo_bin, client_env, tmp_path):
    wheel = tmp_path / "tinylib-1.0-py3-none-any.whl"
    with zipfile.ZipFile(wheel, "w") as z:
        z.writestr("tinylib/__init__.py", "ANSWER = 6 * 7\n")
        z.writestr("tinylib-1.0.dist-info/WHEEL", "Root-Is-Purelib: true\n")
    app = tmp_path / "app"
    app.mkdir()
    (app / "main.py").write_text(APP)
    assets = tmp_path / "assets"
    subprocess.run([PYTHON, str(ROOT / "tools" / "pack.py"), str(app), str(assets), "--require", str(wheel)],
                   check=True)
    log = tmp_path / "kit.log"
    client_env["E2E_LOG"] = str(log)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: any(l.startswith("main") for l in lines(log)), 30), lines(log)
        assert "main 42 float" in lines(log)
        window = window_titled("Typed kit end to end")
        subprocess.run(["xdotool", "windowsize", "--sync", window, "640", "480"], check=True, timeout=10)
        assert wait_for(lambda: any(l.startswith("resize 640.0 480.0 ") for l in lines(log)), 15), lines(log)
    finally:
        proc.kill()
        proc.wait()
