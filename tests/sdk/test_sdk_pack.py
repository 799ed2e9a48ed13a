"""pack.py: the archive, its digest, and that the packed app runs on the client's Python."""

import asyncio
import hashlib
import os
import subprocess
import zipfile
from pathlib import Path

import pytest

import pack
from sdk_fake_client import FakeClient

ROOT = Path(__file__).resolve().parents[2]
PYTHON = "/usr/bin/python3"  # the interpreter the client embeds

APP = '''
import dorvo, helper
from dorvo import Text

def main(page):
    page.add(Text(helper.GREETING), Text(dorvo.__file__))

if __name__ == "__main__":
    dorvo.app(main, linger=0)
'''


@pytest.fixture
def app_dir(tmp_path):
    app = tmp_path / "myapp"
    (app / "assets" / "icons").mkdir(parents=True)
    (app / "main.py").write_text(APP)
    (app / "helper.py").write_text("GREETING = 'hello from helper'\n")
    (app / "assets" / "icons" / "a.png").write_bytes(b"\x89PNG\0binary")
    (app / "assets" / "notes.py").write_text("not compiled: assets go as they are\n")
    (app / "__pycache__").mkdir()
    (app / "__pycache__" / "x.pyc").write_bytes(b"stale")
    return app


def test_archive_holds_compiled_modules_kit_and_assets(app_dir, tmp_path):
    archive = pack.pack(app_dir, tmp_path / "out")
    assert archive == tmp_path / "out" / "app" / "app.zip"
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
        assert names == sorted(names)
        assert {"main.pyc", "helper.pyc", "dorvo/__init__.pyc", "dorvo/page.pyc",
                "assets/icons/a.png", "assets/notes.py"} <= set(names)
        assert not [n for n in names if n.endswith(".py") and not n.startswith("assets/")]
        assert not [n for n in names if "__pycache__" in n or n.endswith("/")]
        assert z.read("assets/icons/a.png") == b"\x89PNG\0binary"
        assert {i.date_time for i in z.infolist()} == {(1980, 1, 1, 0, 0, 0)}
    digest = (tmp_path / "out" / "app" / "app.zip.hash").read_text()
    assert digest == hashlib.sha256(archive.read_bytes()).hexdigest()  # lower-case hex, nothing else

    again = pack.pack(app_dir, tmp_path / "out2")
    assert again.read_bytes() == archive.read_bytes()  # reproducible


async def test_packed_app_runs_on_the_clients_python(app_dir, tmp_path):
    with zipfile.ZipFile(pack.pack(app_dir, tmp_path / "out")) as z:
        z.extractall(tmp_path / "run")  # what the client does, into its working directory
    work = tmp_path / "run"
    env = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
    env["DORVO_SERVER_UDS_PATH"] = "dorvo.sock"
    proc = await asyncio.create_subprocess_exec(
        PYTHON, "-c", "import runpy; runpy.run_module('main', run_name='__main__')",
        cwd=work, env=env, stderr=subprocess.PIPE)
    try:
        while not (work / "dorvo.sock").exists():
            assert proc.returncode is None, (await proc.stderr.read()).decode()
            await asyncio.sleep(0.02)
        client = await FakeClient.connect(str(work / "dorvo.sock"))
        await client.register()
        action, payload = await client.recv_tree_change()
        values = [c.get("value") for c in payload["controls"]]
        assert values == ["hello from helper", str(work / "dorvo" / "__init__.pyc")]
        await client.close()
        assert await proc.wait() == 0  # the client left: the app ends normally
    finally:
        if proc.returncode is None:
            proc.kill()
            await proc.wait()


async def test_counter_example_counts_clicks(tmp_path):
    with zipfile.ZipFile(pack.pack(ROOT / "examples" / "counter", tmp_path / "assets")) as z:
        z.extractall(tmp_path / "run")
    work = tmp_path / "run"
    env = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
    env["DORVO_SERVER_UDS_PATH"] = "dorvo.sock"
    proc = await asyncio.create_subprocess_exec(
        PYTHON, "-c", "import runpy; runpy.run_module('main', run_name='__main__')", cwd=work, env=env)
    try:
        while not (work / "dorvo.sock").exists():
            await asyncio.sleep(0.02)
        client = await FakeClient.connect(str(work / "dorvo.sock"))
        await client.register()
        await client.recv_tree_change()
        tree = client.mirror.as_wire()
        button = next(c for c in tree.values() if c.get("onclick") == "true")
        count = next(c for c in tree.values() if c.get("value") == "0")
        for expected in ("1", "2"):
            client.event(button["i"], "click")
            assert await client.recv_tree_change() == (
                "updateControlProps", {"props": [{"i": count["i"], "value": expected}]})
        await client.close()
    finally:
        proc.kill()
        await proc.wait()


def test_window_example_packs(tmp_path):
    with zipfile.ZipFile(pack.pack(ROOT / "examples" / "window", tmp_path / "assets")) as z:
        assert "main.pyc" in z.namelist()


def test_exe_is_placed_beside_the_assets_folder(app_dir, tmp_path):
    exe = tmp_path / "build" / "dorvo"
    exe.parent.mkdir()
    exe.write_bytes(b"\x7fELF fake")
    exe.chmod(0o755)
    bundle = tmp_path / "bundle"
    pack.pack(app_dir, bundle / "assets", exe=exe)
    assert (bundle / "dorvo").read_bytes() == exe.read_bytes() and os.access(bundle / "dorvo", os.X_OK)
    assert (bundle / "assets" / "app" / "app.zip").is_file()
    pack.pack(app_dir, bundle / "assets", exe=exe, symlink=True)
    assert (bundle / "dorvo").resolve() == exe.resolve()
    with pytest.raises(pack.PackError, match="named 'assets'"):
        pack.pack(app_dir, tmp_path / "elsewhere", exe=exe)


def test_refusals_are_clear(app_dir, tmp_path, capsys):
    with pytest.raises(pack.PackError, match="3.11"):
        pack.check_interpreter((3, 12, 1))
    pack.check_interpreter((3, 11, 2))

    (app_dir / "assets" / "bad\\name.txt").write_text("x")
    with pytest.raises(pack.PackError, match="not allowed"):
        pack.pack(app_dir, tmp_path / "out")

    (tmp_path / "empty").mkdir()
    assert pack.main([str(tmp_path / "empty"), str(tmp_path / "out")]) == 2
    assert "has no main.py" in capsys.readouterr().err

    broken = tmp_path / "broken"
    broken.mkdir()
    (broken / "main.py").write_text("def main(:\n")
    with pytest.raises(pack.PackError, match="cannot compile"):
        pack.pack(broken, tmp_path / "out")
