"""The files of a pure-Python dependency, to be packed into an app archive.

A dependency comes from a local wheel, a local source archive or an installed
distribution; nothing is downloaded. Only pure-Python code is taken: the client
imports the archive's modules on its one embedded interpreter, so compiled
extensions (and wheels built for a platform) are refused. Every name is checked
to stay inside the archive.
"""

from __future__ import annotations

import importlib.metadata
import stat
import tarfile
import zipfile
from pathlib import Path, PurePosixPath

COMPILED_SUFFIXES = (".so", ".pyd", ".dylib", ".dll")
NATIVE_SOURCES = (".c", ".cc", ".cpp", ".cxx", ".pyx", ".rs", ".f90")
NOT_PACKAGES = {"test", "tests", "testing", "doc", "docs", "example", "examples", "benchmarks"}
NOT_MODULES = {"setup.py", "conftest.py", "noxfile.py", "fabfile.py"}


class PackError(Exception):
    """Packing failed; the message says why."""


def collect(requirement: str) -> dict[str, bytes]:
    """Archive name -> content of the dependency `requirement`."""
    if requirement.endswith(".whl"):
        return from_wheel(Path(requirement))
    if requirement.endswith((".tar.gz", ".tgz", ".zip")):
        return from_source_archive(Path(requirement))
    if "/" in requirement or Path(requirement).exists():
        raise PackError(f"{requirement}: not a wheel (.whl) or source archive (.tar.gz, .zip)")
    return from_installed(requirement)


def _safe(name: str, requirement: object) -> str:
    """`name` as a relative archive path; refuses anything that could leave the folder."""
    path = PurePosixPath(name)
    if (name.startswith("/") or "\\" in name or ":" in name
            or any(part in ("", ".", "..") for part in name.rstrip("/").split("/"))):
        raise PackError(f"{requirement}: unsafe file name {name!r}")
    return path.as_posix()


def _refuse_compiled(name: str, requirement: object) -> None:
    if name.endswith(COMPILED_SUFFIXES):
        raise PackError(f"{requirement} is not pure Python: it contains the compiled extension {name} "
                        f"(only pure-Python dependencies can be packed)")


def _skipped(parts: tuple[str, ...]) -> bool:
    return "__pycache__" in parts or parts[-1].endswith((".pyc", ".pyo"))


# ---- wheels -----------------------------------------------------------------------

def from_wheel(path: Path) -> dict[str, bytes]:
    if not path.is_file():
        raise PackError(f"no wheel at {path}")
    tags = path.name[:-4].split("-")
    if len(tags) < 5 or tags[-2] != "none" or tags[-1] != "any":
        raise PackError(f"{path.name} is not a pure-Python wheel (built for "
                        f"{'-'.join(tags[-2:])}); only pure-Python dependencies can be packed")
    files: dict[str, bytes] = {}
    with zipfile.ZipFile(path) as wheel:
        for info in wheel.infolist():
            if info.is_dir():
                continue
            name = _safe(info.filename, path.name)
            if stat.S_ISLNK(info.external_attr >> 16):
                raise PackError(f"{path.name}: {name} is a symbolic link")
            _refuse_compiled(name, path.name)
            parts = tuple(name.split("/"))
            if parts[0].endswith(".dist-info"):
                if parts[1:] == ("WHEEL",) and b"root-is-purelib: true" not in wheel.read(info).lower():
                    raise PackError(f"{path.name} is not a pure-Python wheel (Root-Is-Purelib is not true)")
                continue
            if parts[0].endswith(".data"):
                if len(parts) < 3 or parts[1] != "purelib":
                    continue  # scripts, headers, data files: not importable
                parts = parts[2:]
            if not _skipped(parts):
                files["/".join(parts)] = wheel.read(info)
    return files


# ---- source archives -----------------------------------------------------------------

def _source_members(path: Path) -> dict[str, bytes]:
    """Path inside the project (its top folder stripped) -> content."""
    members: dict[str, bytes] = {}
    if path.name.endswith(".zip"):
        with zipfile.ZipFile(path) as archive:
            for info in archive.infolist():
                if not info.is_dir():
                    if stat.S_ISLNK(info.external_attr >> 16):
                        raise PackError(f"{path.name}: {info.filename} is a symbolic link")
                    members[_safe(info.filename, path.name)] = archive.read(info)
    else:
        with tarfile.open(path) as archive:
            for member in archive.getmembers():
                if member.isdir():
                    continue
                if not member.isfile():
                    raise PackError(f"{path.name}: {member.name} is not a plain file")
                data = archive.extractfile(member)
                assert data is not None
                members[_safe(member.name, path.name)] = data.read()
    tops = {name.split("/")[0] for name in members}
    if len(tops) != 1 or any("/" not in name for name in members):
        raise PackError(f"{path.name}: a source archive holds one top folder")
    return {name.split("/", 1)[1]: data for name, data in members.items()}


def from_source_archive(path: Path) -> dict[str, bytes]:
    if not path.is_file():
        raise PackError(f"no source archive at {path}")
    members = _source_members(path)
    for name in members:
        _refuse_compiled(name, path.name)
        if name.endswith(NATIVE_SOURCES) and not set(name.split("/")) & NOT_PACKAGES:
            raise PackError(f"{path.name} is not pure Python: it builds native code ({name})")
    root = "src/" if any(n.startswith("src/") and n.endswith("/__init__.py") for n in members) else ""
    packages = {n[len(root):].split("/")[0] for n in members
                if n.startswith(root) and n[len(root):].count("/") == 1
                and n.endswith("/__init__.py")} - NOT_PACKAGES
    files: dict[str, bytes] = {}
    for name, data in members.items():
        if not name.startswith(root):
            continue
        parts = tuple(name[len(root):].split("/"))
        module = len(parts) == 1 and parts[0].endswith(".py") and parts[0] not in NOT_MODULES
        if (module or parts[0] in packages) and not _skipped(parts):
            files["/".join(parts)] = data
    if not files:
        raise PackError(f"{path.name}: no Python package or module found")
    return files


# ---- installed distributions -----------------------------------------------------------

def from_installed(requirement: str) -> dict[str, bytes]:
    name, _, version = requirement.partition("==")
    try:
        dist = importlib.metadata.distribution(name.strip())
    except importlib.metadata.PackageNotFoundError:
        raise PackError(f"no installed distribution named {name!r} (nothing is downloaded: "
                        f"install it, or name a wheel or source archive)") from None
    if version and dist.version != version.strip():
        raise PackError(f"{name} {dist.version} is installed, not {version}")
    if dist.files is None:
        raise PackError(f"{name}: its list of installed files is missing")
    base = Path(str(dist.locate_file(""))).resolve()
    files: dict[str, bytes] = {}
    for entry in dist.files:
        parts = PurePosixPath(str(entry)).parts
        if not parts or ".." in parts or parts[0].endswith((".dist-info", ".egg-info")):
            continue  # metadata, and scripts installed outside the import folder
        _refuse_compiled(str(entry), name)
        if _skipped(parts):
            continue
        source = Path(str(dist.locate_file(entry)))
        if source.is_symlink() or not source.resolve().is_relative_to(base) or not source.is_file():
            raise PackError(f"{name}: {entry} is not a plain file inside {base}")
        files[_safe("/".join(parts), name)] = source.read_bytes()
    if not files:
        raise PackError(f"{name}: no importable files")
    return files
