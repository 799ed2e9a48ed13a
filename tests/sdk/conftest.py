"""Test set-up for the Python kit: import paths and a runner for coroutine tests."""

from __future__ import annotations

import asyncio
import inspect
import sys
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sdk" / "python"), str(ROOT / "tools"), str(Path(__file__).parent)]

TEST_TIMEOUT = 30.0  # a safety net against hangs, not a timing assertion


@pytest.hookimpl(tryfirst=True)
def pytest_pyfunc_call(pyfuncitem: pytest.Function) -> bool | None:
    if not inspect.iscoroutinefunction(pyfuncitem.obj):
        return None
    args = {name: pyfuncitem.funcargs[name] for name in pyfuncitem._fixtureinfo.argnames}
    asyncio.run(asyncio.wait_for(pyfuncitem.obj(**args), TEST_TIMEOUT))
    return True


@pytest.fixture(autouse=True)
def _no_client_socket_env(monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.delenv("DORVO_SERVER_UDS_PATH", raising=False)
