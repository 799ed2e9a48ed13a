"""Apps and instances kept apart: each packed app unpacks into a folder of its own and keeps its
own client storage; two instances of one app share the unpacked app but not their sockets or
logs, and a client storage file written by both loses no keys."""
import json
import os
import stat
import subprocess
import sys
from pathlib import Path

import pytest

from conftest import APP_LOG, ROOT, pack, wait_for

APP = APP_LOG + '''
import asyncio
import json
import sys

NAME = os.environ["E2E_NAME"]
STOP = os.environ["E2E_STOP"]


async def main(page):
    storage = page.client_storage
    await storage.set("e2e." + NAME, "written by " + NAME)
    print("output of " + NAME, flush=True)
    log(json.dumps({"event": "started", "cwd": os.getcwd(),
                    "app": os.path.dirname(os.path.realpath("main.pyc")),
                    "keys": await storage.get_keys("e2e.")}))
    while not os.path.exists(STOP):
        await asyncio.sleep(0.05)
    log(json.dumps({"event": "stopping", "keys": await storage.get_keys("e2e.")}))
    sys.exit(0)


dorvo.app(main)
'''


class Client:
    """One running `dorvo` with its own log and stop file."""

    def __init__(self, dorvo_bin, assets, env, tmp_path, name):
        self.name = name
        self.log = tmp_path / f"{name}.log"
        self.stop_file = tmp_path / f"{name}.stop"
        env = dict(env, E2E_NAME=name, E2E_LOG=str(self.log), E2E_STOP=str(self.stop_file))
        self.proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=env)

    def event(self, name, timeout=60):
        def find():
            # Whole lines only: the app may be writing the last one.
            lines = self.log.read_text().split("\n")[:-1] if self.log.exists() else []
            return next((e for e in map(json.loads, lines) if e["event"] == name), None)
        found = wait_for(find, timeout)
        assert found, f"{self.name}: no {name!r} (exit status {self.proc.poll()})"
        return found

    def stop(self):
        self.stop_file.write_text("stop")
        stopping = self.event("stopping")
        assert self.proc.wait(30) == 0
        return stopping

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


@pytest.fixture
def clients():
    started = []
    yield started
    for client in started:
        client.kill()


def is_socket(path):
    return path.exists() and stat.S_ISSOCK(path.stat().st_mode)


def test_two_apps_started_together_keep_separate_folders_and_storage(dorvo_bin, client_env, tmp_path, clients):
    assets = {name: pack(APP, tmp_path, name=name) for name in ("alpha", "beta")}
    for name in assets:
        clients.append(Client(dorvo_bin, assets[name], client_env, tmp_path, name))
    alpha, beta = (client.event("started") for client in clients)

    # Each app is unpacked into the folder its identity names.
    for name, started in (("alpha", alpha), ("beta", beta)):
        identity = json.loads((assets[name] / "app" / "app.zip.identity").read_text())
        assert identity["name"] == name
        assert Path(started["app"]).parent.name == f"{name}-{identity['digest'][:16]}"
    assert alpha["app"] != beta["app"] and alpha["cwd"] != beta["cwd"]
    # Neither sees the other's storage.
    assert alpha["keys"] == ["e2e.alpha"] and beta["keys"] == ["e2e.beta"]
    assert [c.stop()["keys"] for c in clients] == [["e2e.alpha"], ["e2e.beta"]]
    data = tmp_path / "xdg_data_home"
    for name in assets:
        stored = list(data.rglob(f"storage/apps/{name}.json"))
        assert len(stored) == 1
        assert json.loads(stored[0].read_text()) == {f"e2e.{name}": json.dumps(f"written by {name}")}
    # The instances' working folders went with them; the unpacked apps stay for the next start.
    assert not Path(alpha["cwd"]).exists() and not Path(beta["cwd"]).exists()
    assert (Path(alpha["app"]) / "main.pyc").is_file() and (Path(beta["app"]) / "main.pyc").is_file()


def test_two_instances_of_one_app_keep_their_own_sockets_and_logs(dorvo_bin, client_env, tmp_path, clients):
    assets = pack(APP, tmp_path)
    for name in ("one", "two"):
        clients.append(Client(dorvo_bin, assets, client_env, tmp_path, name))
    one, two = (client.event("started") for client in clients)

    assert one["app"] == two["app"]  # one unpacked app
    assert one["cwd"] != two["cwd"]
    for name, started in (("one", one), ("two", two)):
        cwd = Path(started["cwd"])
        assert is_socket(cwd / "dorvo.sock") and is_socket(cwd / "stdout.sock")
        assert (cwd / "out.log").read_text() == f"output of {name}\n"

    # The first one ends: the second keeps its sockets and its session.
    first_stop = clients[0].stop()
    assert not Path(one["cwd"]).exists()
    cwd = Path(two["cwd"])
    assert is_socket(cwd / "dorvo.sock") and is_socket(cwd / "stdout.sock")
    second_stop = clients[1].stop()
    # Both wrote to the app's storage while both ran; neither lost the other's key.
    assert first_stop["keys"] == ["e2e.one", "e2e.two"] and second_stop["keys"] == ["e2e.one", "e2e.two"]


def test_assets_packed_without_an_identity_still_run(dorvo_bin, client_env, tmp_path, clients):
    assets = pack(APP, tmp_path)
    (assets / "app" / "app.zip.identity").unlink()
    clients.append(Client(dorvo_bin, assets, client_env, tmp_path, "older"))
    started = clients[0].event("started")
    digest = (assets / "app" / "app.zip.hash").read_text()
    assert Path(started["app"]).parent.name == f"dorvo-{digest[:16]}"
    assert started["keys"] == ["e2e.older"]
    clients[0].stop()


def test_pack_names_the_app(tmp_path):
    sys.path.insert(0, str(ROOT / "tools"))
    import pack as pack_tool
    app_dir = tmp_path / "My App"
    app_dir.mkdir()
    (app_dir / "main.py").write_text("print('hi')\n")
    pack_tool.pack(app_dir, tmp_path / "default")
    assert json.loads((tmp_path / "default" / "app" / "app.zip.identity").read_text())["name"] == "My_App"
    pack_tool.pack(app_dir, tmp_path / "named", name="my.app-2")
    identity = json.loads((tmp_path / "named" / "app" / "app.zip.identity").read_text())
    assert identity == {"name": "my.app-2", "digest": (tmp_path / "named" / "app" / "app.zip.hash").read_text()}
    for bad in ("", ".hidden", "a/b", "x" * 65, "caf\u00e9"):
        with pytest.raises(pack_tool.PackError, match="app name not allowed"):
            pack_tool.pack(app_dir, tmp_path / "bad", name=bad)
