#!/usr/bin/python3
"""Pack a Dorvo app folder into an assets folder the client can run.

    /usr/bin/python3 -m dorvo.pack APP_DIR OUT_DIR [--name NAME] [--exe PATH [--symlink]]
                                   [--require REQUIREMENT]... [--requirements FILE]

(tools/pack.py in the repository runs the same.)

APP_DIR holds main.py (and any other modules) and optionally assets/. OUT_DIR
receives app/app.zip, holding the modules compiled to .pyc (main.pyc first among
them), the compiled dorvo kit and assets/ as it is; app/app.zip.hash, the
lower-case hex SHA-256 of the archive; and app/app.zip.identity, the app's
identity as JSON: {"name": NAME, "digest": <that SHA-256>}. The client unpacks
each app (and each version of it) into a folder of its own named from the
identity, and keeps the app's client storage under its name: give every app a
name of its own. NAME defaults to APP_DIR's folder name; it may hold letters,
digits, ".", "_" and "-" (at most 64, not starting with "."). With --exe the
client executable is placed beside OUT_DIR, which must then be named "assets":
the client looks for <its own folder>/assets/app/app.zip.

Each --require REQUIREMENT (or line of the --requirements FILE) is a pure-Python
dependency to put into the archive beside main: a local wheel (.whl), a local
source archive (.tar.gz, .zip) or the name of an installed distribution
("name" or "name==version"). Nothing is downloaded; wheels for one platform and
packages with compiled extensions are refused (the client embeds one Python and
imports only pure-Python code from the archive).

The archive is reproducible: entries sorted, fixed timestamps, hash-based .pyc.
Modules are compiled by the interpreter running this tool, which must be the
Python 3.11 the client embeds.
"""

from __future__ import annotations

import argparse
import hashlib
import json
import os
import py_compile
import re
import shutil
import sys
import tempfile
import zipfile
from pathlib import Path, PurePosixPath

from . import vendor
from .vendor import PackError

PYTHON_VERSION = (3, 11)
KIT_DIR = Path(__file__).resolve().parent  # the kit packed with every app: this one
FIXED_TIME = (1980, 1, 1, 0, 0, 0)
SKIPPED_DIRS = {"__pycache__", ".git", ".venv", "venv"}
NAME_PATTERN = re.compile(r"[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}")


def check_interpreter(version: tuple[int, ...] = tuple(sys.version_info[:3])) -> None:
    if tuple(version[:2]) != PYTHON_VERSION:
        raise PackError(
            f"pack.py must run on Python {PYTHON_VERSION[0]}.{PYTHON_VERSION[1]} (the client's "
            f"interpreter: .pyc files load only on the version that wrote them), not {version[0]}.{version[1]}: "
            f"use /usr/bin/python3")


def app_name(app_dir: Path, name: str | None = None) -> str:
    """The app's name: `name` when given (it must be valid), else the folder's name with
    every character that is not allowed replaced by "_"."""
    if name is not None:
        if not NAME_PATTERN.fullmatch(name):
            raise PackError(f"app name not allowed: {name!r} (letters, digits, '.', '_' and '-', "
                            f"at most 64, not starting with '.')")
        return name
    derived = re.sub(r"[^A-Za-z0-9._-]", "_", Path(app_dir).resolve().name)[:64]
    if not derived or derived.startswith("."):
        derived = "_" + derived[1:] if derived else "app"
    return derived


def _entry_name(relative: Path) -> str:
    """The archive name of a file; refuses names the client will not extract."""
    name = PurePosixPath(*relative.parts).as_posix()
    if "\\" in name or any(part in ("", ".", "..") for part in name.split("/")):
        raise PackError(f"file name not allowed in an app archive: {name!r}")
    return name


def _sources(app_dir: Path) -> list[Path]:
    """The app's Python modules, relative to app_dir (assets/ excluded)."""
    found = []
    for root, dirs, files in os.walk(app_dir):
        rel_root = Path(root).relative_to(app_dir)
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith(".")
                         and not (rel_root == Path(".") and d == "assets"))
        found += [rel_root / f for f in files if f.endswith(".py")]
    return found


def _compile(source: Path, shown_name: str, work_dir: Path) -> bytes:
    target = work_dir / "out.pyc"
    try:
        py_compile.compile(str(source), cfile=str(target), dfile=shown_name, doraise=True,
                           invalidation_mode=py_compile.PycInvalidationMode.UNCHECKED_HASH)
    except py_compile.PyCompileError as e:
        raise PackError(f"cannot compile {source}:\n{e.msg}") from None
    return target.read_bytes()


def collect_entries(app_dir: Path, requirements: list[str] | None = None) -> dict[str, bytes]:
    """Archive name -> content."""
    if not (app_dir / "main.py").is_file():
        raise PackError(f"{app_dir} has no main.py")
    if not (KIT_DIR / "__init__.py").is_file():
        raise PackError(f"the dorvo kit is missing at {KIT_DIR}")
    entries: dict[str, bytes] = {}
    with tempfile.TemporaryDirectory() as work:
        work_dir = Path(work)
        for rel in _sources(app_dir):
            name = _entry_name(rel)
            if name.split("/")[0] in ("dorvo", "dorvo.py"):
                raise PackError(f"{name} would hide the dorvo kit; rename it")
            entries[name[:-3] + ".pyc"] = _compile(app_dir / rel, name, work_dir)
        for rel in _sources(KIT_DIR):
            name = "dorvo/" + _entry_name(rel)
            entries[name[:-3] + ".pyc"] = _compile(KIT_DIR / rel, name, work_dir)
        for requirement in requirements or []:
            _add_vendored(entries, vendor.collect(requirement), requirement, work_dir)
    assets = app_dir / "assets"
    if assets.is_dir():
        for root, dirs, files in os.walk(assets):
            dirs.sort()
            for f in files:
                path = Path(root) / f
                if not path.is_file():
                    raise PackError(f"not a plain file: {path}")
                entries[_entry_name(path.relative_to(app_dir))] = path.read_bytes()
    return entries


def _add_vendored(entries: dict[str, bytes], files: dict[str, bytes], requirement: str,
                  work_dir: Path) -> None:
    """Add a dependency's files (archive name -> content), .py compiled."""
    for name, content in sorted(files.items()):
        name = _entry_name(Path(name))
        top = name.split("/")[0]
        if top in ("dorvo", "dorvo.py") or top.removesuffix(".py") == "main":
            raise PackError(f"{requirement}: {name} would hide the dorvo kit or the app")
        target = name[:-3] + ".pyc" if name.endswith(".py") else name
        if target in entries:
            raise PackError(f"{requirement}: {name} is already in the archive (from the app or "
                            f"another dependency)")
        if name.endswith(".py"):
            source = work_dir / "vendored.py"
            source.write_bytes(content)
            entries[target] = _compile(source, name, work_dir)
        else:
            entries[target] = content


def read_requirements(path: Path) -> list[str]:
    """The specs of a requirements file: one a line; "#" starts a comment."""
    lines = (line.split("#", 1)[0].strip() for line in Path(path).read_text().splitlines())
    return [line for line in lines if line]


def write_zip(entries: dict[str, bytes], target: Path) -> None:
    with zipfile.ZipFile(target, "w") as archive:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 3  # Unix, so the mode above is read as such
            archive.writestr(info, entries[name])


def pack(app_dir: Path, out_dir: Path, exe: Path | None = None, symlink: bool = False,
         name: str | None = None, requirements: list[str] | None = None) -> Path:
    """Write <out_dir>/app/app.zip, its .hash and its .identity; returns the archive's path."""
    check_interpreter()
    app_dir, out_dir = Path(app_dir), Path(out_dir)
    name = app_name(app_dir, name)
    if exe is not None:
        if out_dir.resolve().name != "assets":
            raise PackError(f"with --exe the output folder must be named 'assets' "
                            f"(the client reads <its folder>/assets), not {out_dir.name!r}")
        if not Path(exe).is_file():
            raise PackError(f"no executable at {exe}")
    entries = collect_entries(app_dir, requirements)
    app_out = out_dir / "app"
    app_out.mkdir(parents=True, exist_ok=True)
    archive = app_out / "app.zip"
    partial = app_out / "app.zip.partial"
    write_zip(entries, partial)
    digest = hashlib.sha256(partial.read_bytes()).hexdigest()
    os.replace(partial, archive)
    (app_out / "app.zip.hash").write_text(digest)
    (app_out / "app.zip.identity").write_text(json.dumps({"name": name, "digest": digest}) + "\n")
    if exe is not None:
        _place_executable(Path(exe), out_dir.resolve().parent, symlink)
    return archive


def _place_executable(exe: Path, folder: Path, symlink: bool) -> None:
    target = folder / exe.name
    if target.resolve() == exe.resolve():
        return
    if target.is_symlink() or target.exists():
        target.unlink()
    if symlink:
        target.symlink_to(exe.resolve())
    else:
        shutil.copy2(exe, target)
    # The client loads its icon fonts from the "fonts" folder beside it and the code
    # highlighter's scripts from "highlight".
    for runtime in ("fonts", "highlight"):
        source = exe.resolve().parent / runtime
        if source.is_dir() and not symlink:
            shutil.rmtree(folder / runtime, ignore_errors=True)
            shutil.copytree(source, folder / runtime)


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("app_dir", type=Path, help="folder with main.py and optional assets/")
    parser.add_argument("out_dir", type=Path, help="assets folder to write (app/app.zip, app/app.zip.hash)")
    parser.add_argument("--name", help="the app's name (default: app_dir's folder name)")
    parser.add_argument("--exe", type=Path, help="dorvo executable to place beside out_dir")
    parser.add_argument("--symlink", action="store_true", help="link the executable instead of copying it")
    parser.add_argument("--require", action="append", default=[], metavar="REQUIREMENT",
                        help="a pure-Python dependency to vendor: wheel, source archive or "
                             "installed distribution name (repeatable)")
    parser.add_argument("--requirements", type=Path, metavar="FILE",
                        help="a file of such specs, one a line")
    args = parser.parse_args(argv)
    try:
        requirements = list(args.require)
        if args.requirements:
            requirements += read_requirements(args.requirements)
        archive = pack(args.app_dir, args.out_dir, args.exe, args.symlink, args.name, requirements)
    except PackError as e:
        print(f"dorvo.pack: {e}", file=sys.stderr)
        return 2
    print(archive)
    return 0


if __name__ == "__main__":
    sys.exit(main())
