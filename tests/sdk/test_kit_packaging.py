"""The kit as a package: pip install, type checking, and pure-Python dependencies packed with an app."""

import io
import shutil
import subprocess
import sys
import tarfile
import zipfile
from pathlib import Path

import pytest

from dorvo import _version, pack
from dorvo.vendor import PackError

ROOT = Path(__file__).resolve().parents[2]
PYTHON = "/usr/bin/python3"
KIT = ROOT / "sdk" / "python"


def run(*args, **kwargs):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, timeout=300, **kwargs)


def mypy(*args, cache):
    return run(PYTHON, "-m", "mypy", "--config-file", KIT / "pyproject.toml", "--cache-dir", cache,
               *args, env={"MYPYPATH": str(KIT), "PATH": "/usr/bin:/bin"})


@pytest.mark.parametrize("target", ["counter", "window", "gallery", "buttons", "settings", "forms", "gestures", "navigation", "paint", "dashboard", "notes", "uploader"])
def test_mypy_finds_no_error_in_the_kit_and_the_examples(target, tmp_path):
    result = mypy("--disallow-untyped-defs", ROOT / "examples" / target / "main.py", cache=tmp_path)
    assert result.returncode == 0, result.stdout + result.stderr


def test_mypy_sees_the_generated_signatures(tmp_path):
    app = tmp_path / "wrong.py"
    app.write_text("from dorvo import Container, Slider, Text\n"
                   "Text(value=1, size='big')\n"
                   "Container(on_clik=print)\n"
                   "x: str = Slider().value\n"
                   "Container(padding=4, on_click=lambda e: print(e.control.bgcolor))\n")
    result = mypy(app, cache=tmp_path / "cache")
    errors = [line for line in result.stdout.splitlines() if ": error:" in line]
    assert [line.split(":")[1] for line in errors] == ["2", "3", "4"], result.stdout


def test_pip_installs_the_kit_into_a_venv_offline(tmp_path):
    source = tmp_path / "src"
    shutil.copytree(KIT, source, ignore=shutil.ignore_patterns("build", "*.egg-info", "__pycache__"))
    venv = tmp_path / "venv"
    assert run(PYTHON, "-m", "venv", "--system-site-packages", venv).returncode == 0
    installed = run(venv / "bin" / "pip", "install", "-q", "--no-build-isolation", "--no-index", source)
    assert installed.returncode == 0, installed.stderr
    app = tmp_path / "app"
    app.mkdir()
    (app / "main.py").write_text("import dorvo\n")
    check = run(venv / "bin" / "python", "-c",
                "import dorvo, pathlib; print(dorvo.__version__, dorvo.__file__); "
                "print((pathlib.Path(dorvo.__file__).parent / 'py.typed').exists())", cwd=tmp_path)
    version, location, typed = check.stdout.split()[0], check.stdout.split()[1], check.stdout.split()[2]
    assert (version, typed) == (_version.__version__, "True") and location.startswith(str(venv))
    packed = run(venv / "bin" / "python", "-m", "dorvo.pack", app, tmp_path / "assets", cwd=tmp_path)
    assert packed.returncode == 0, packed.stderr
    assert (tmp_path / "assets" / "app" / "app.zip").is_file()


# ---- vendoring --------------------------------------------------------------------------

def make_wheel(folder, name="tinylib-1.0-py3-none-any.whl", purelib=True, extra=None):
    path = folder / name
    files = {"tinylib/__init__.py": "VALUE = 41 + 1\n", "tinylib/data.txt": "data",
             "tinylib-1.0.dist-info/METADATA": "Name: tinylib\nVersion: 1.0\n",
             "tinylib-1.0.dist-info/WHEEL": f"Root-Is-Purelib: {'true' if purelib else 'false'}\n",
             "tinylib-1.0.data/purelib/tinyextra.py": "EXTRA = 1\n",
             "tinylib-1.0.data/scripts/tool": "#!/bin/sh\n", **(extra or {})}
    with zipfile.ZipFile(path, "w") as z:
        for member, text in files.items():
            z.writestr(member, text)
    return path


def make_sdist(folder, files, name="tinysrc-2.0.tar.gz"):
    path = folder / name
    with tarfile.open(path, "w:gz") as tar:
        for member, text in files.items():
            data = text.encode()
            info = tarfile.TarInfo(member)
            info.size = len(data)
            tar.addfile(info, io.BytesIO(data))
    return path


def make_installed(folder, extra_file=None):
    site = folder / "site"
    (site / "instlib").mkdir(parents=True)
    (site / "instlib" / "__init__.py").write_text("NAME = 'inst'\n")
    info = site / "instlib-3.1.dist-info"
    info.mkdir()
    (info / "METADATA").write_text("Metadata-Version: 2.1\nName: instlib\nVersion: 3.1\n")
    record = ["instlib/__init__.py,,", "instlib-3.1.dist-info/METADATA,,", "../../bin/instlib-tool,,"]
    if extra_file:
        (site / "instlib" / extra_file).write_bytes(b"\x7fELF")
        record.append(f"instlib/{extra_file},,")
    (info / "RECORD").write_text("\n".join(record) + "\n")
    return site


@pytest.fixture
def app_dir(tmp_path):
    app = tmp_path / "app"
    app.mkdir()
    (app / "main.py").write_text("print('main')\n")
    return app


def test_pure_dependencies_are_packed_and_importable(app_dir, tmp_path, monkeypatch):
    wheel = make_wheel(tmp_path)
    sdist = make_sdist(tmp_path, {"tinysrc-2.0/setup.py": "", "tinysrc-2.0/src/tinysrc/__init__.py": "S = 2\n",
                                  "tinysrc-2.0/src/tinysrc/tests/__init__.py": "",
                                  "tinysrc-2.0/tests/test_x.py": "", "tinysrc-2.0/README": ""})
    monkeypatch.syspath_prepend(str(make_installed(tmp_path)))
    requirements = tmp_path / "requirements.txt"
    requirements.write_text(f"# vendored\n{sdist}\ninstlib==3.1  # installed\n")
    assert pack.main([str(app_dir), str(tmp_path / "out"), "--require", str(wheel),
                      "--requirements", str(requirements)]) == 0
    archive = tmp_path / "out" / "app" / "app.zip"
    names = set(zipfile.ZipFile(archive).namelist())
    assert {"tinylib/__init__.pyc", "tinylib/data.txt", "tinyextra.pyc", "tinysrc/__init__.pyc",
            "tinysrc/tests/__init__.pyc", "instlib/__init__.pyc"} <= names
    assert not any(n.startswith(("tool", "setup", "tests/", "README")) or ".dist-info" in n
                   or n.endswith(".py") for n in names)
    imported = run(PYTHON, "-c", f"import sys; sys.path.insert(0, {str(archive)!r}); "
                   "import tinylib, tinyextra, tinysrc, instlib; "
                   "print(tinylib.VALUE, tinyextra.EXTRA, tinysrc.S, instlib.NAME)")
    assert imported.stdout.split() == ["42", "1", "2", "inst"], imported.stderr


@pytest.mark.parametrize("make, message", [
    (lambda t: make_wheel(t, "fast-1.0-cp311-cp311-linux_x86_64.whl"), "not a pure-Python wheel .built for cp311-linux_x86_64"),
    (lambda t: make_wheel(t, purelib=False), "Root-Is-Purelib"),
    (lambda t: make_wheel(t, extra={"tinylib/_speed.cpython-311-x86_64-linux-gnu.so": "x"}), "compiled extension"),
    (lambda t: make_wheel(t, extra={"../escape.py": "x"}), "unsafe file name"),
    (lambda t: make_sdist(t, {"p-1/p/__init__.py": "", "p-1/p/fast.c": ""}), "builds native code"),
    (lambda t: make_sdist(t, {"p-1/p/__init__.py": "", "/etc/passwd": ""}), "unsafe file name"),
    (lambda t: make_sdist(t, {"p-1/README": ""}), "no Python package"),
    (lambda t: str(t / "missing-1.0-py3-none-any.whl"), "no wheel at"),
    (lambda t: "surely-not-installed-dist", "no installed distribution named"),
    (lambda t: "instlib==9", "instlib 3.1 is installed, not 9"),
    (lambda t: make_wheel(t, extra={"dorvo/__init__.py": ""}), "would hide the dorvo kit"),
])
def test_unsafe_or_native_dependencies_are_refused_clearly(make, message, app_dir, tmp_path, monkeypatch):
    monkeypatch.syspath_prepend(str(make_installed(tmp_path)))
    with pytest.raises(PackError, match=message):
        pack.pack(app_dir, tmp_path / "out", requirements=[str(make(tmp_path))])


def test_installed_distributions_with_extensions_are_refused(app_dir, tmp_path, monkeypatch):
    monkeypatch.syspath_prepend(str(make_installed(tmp_path, extra_file="_native.so")))
    with pytest.raises(PackError, match="instlib is not pure Python"):
        pack.pack(app_dir, tmp_path / "out", requirements=["instlib"])


def test_tools_pack_py_is_the_kit_packer():
    result = run(PYTHON, ROOT / "tools" / "pack.py", "--help")
    assert result.returncode == 0 and "--require" in result.stdout
    sys.path.insert(0, str(ROOT / "tools"))
    try:
        import importlib
        assert importlib.import_module("pack") is pack
    finally:
        sys.path.remove(str(ROOT / "tools"))
