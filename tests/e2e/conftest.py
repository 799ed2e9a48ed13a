"""Shared fixtures for end-to-end tests: the real `dorvo` binary, packed apps, raw peers.

The tests need an X display; scripts/test.sh runs them under a private Xvfb with a window
manager (scripts/with-display.sh).
"""
import json
import os
import subprocess
import sys
import time
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
PYTHON = "/usr/bin/python3"


@pytest.fixture(scope="session")
def dorvo_bin():
    build = Path(os.environ.get("DORVO_BUILD_DIR", "build"))
    if not build.is_absolute():
        build = ROOT / build
    exe = build / "bin" / "dorvo"
    assert exe.exists(), f"{exe} is missing: build first (scripts/build.sh)"
    return exe


@pytest.fixture
def client_env(tmp_path):
    """An environment with private cache and data folders, and a screen report file."""
    env = dict(os.environ)
    for var in ("XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env[var] = str(tmp_path / var.lower())
    env["DORVO_SCREEN_REPORT"] = str(tmp_path / "screen.json")
    env.pop("DORVO_HIDE_WINDOW_ON_START", None)
    return env


# The start of a test app that writes lines to the file named by E2E_LOG, for the test to read.
APP_LOG = '''
import os
import dorvo
from dorvo import Container, Text

LOG = os.environ["E2E_LOG"]


def log(line):
    with open(LOG, "a") as f:
        f.write(line + "\\n")
'''


def pack(app_source: str, tmp_path: Path, name="app") -> Path:
    """Writes main.py with `app_source`, packs it, returns the assets folder."""
    app_dir = tmp_path / name
    app_dir.mkdir()
    (app_dir / "main.py").write_text(app_source)
    assets = tmp_path / f"{name}-assets"
    subprocess.run([PYTHON, str(ROOT / "tools" / "pack.py"), str(app_dir), str(assets)], check=True)
    return assets


def wait_for(predicate, timeout=15.0, interval=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def lines(path: Path) -> list:
    """The lines a test app has logged so far."""
    return path.read_text().splitlines() if path.exists() else []


def window_titled(title: str, timeout=20.0) -> str:
    """The X window id of the visible window titled `title` (asserts that one shows up)."""
    window = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
        capture_output=True, text=True, timeout=10).stdout.split(), timeout)
    assert window, f"no window titled {title!r}"
    return window[0]


def window_geometry(window: str) -> dict:
    """The window's "X", "Y", "WIDTH" and "HEIGHT" on the screen."""
    fields = dict(kv.split("=") for kv in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
        timeout=10).stdout.split())
    return {key: int(fields[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")}


def atspi_probe(env, *args) -> dict:
    """Runs tests/e2e/atspi_probe.py with `args` on a private accessibility bus; its report."""
    probe = Path(__file__).with_name("atspi_probe.py")
    result = subprocess.run(["dbus-run-session", "--", PYTHON, str(probe), *map(str, args)],
                            env=env, capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr[-3000:]
    return json.loads(result.stdout.strip().splitlines()[-1])


def xdotool(*args):
    """Types, clicks and moves as a user would, on the test display."""
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


def read_screen(env):
    try:
        return json.loads(Path(env["DORVO_SCREEN_REPORT"]).read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return None


class RawPeer:
    """tests/peer/raw_peer.py as a child process; collects its JSON lines."""

    def __init__(self, args):
        self.proc = subprocess.Popen([PYTHON, str(ROOT / "tests" / "peer" / "raw_peer.py"), *args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []
        import threading
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        assert wait_for(lambda: any(l.get("event") == "listening" for l in self.lines), 10)

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(json.loads(line))

    def messages(self, action):
        return [l["msg"] for l in list(self.lines) if l.get("msg", {}).get("action") == action]

    def send(self, envelope):
        self.proc.stdin.write(json.dumps({"send": envelope}) + "\n")
        self.proc.stdin.flush()

    def close(self):
        try:
            self.proc.stdin.write('{"quit": true}\n')
            self.proc.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
