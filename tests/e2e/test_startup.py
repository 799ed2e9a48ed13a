"""Start-up of the real client: unpacking, running the Python program, exit codes, errors."""
import subprocess

import pytest

from conftest import pack, read_screen, wait_for


def run_client(dorvo_bin, assets, env, timeout=60):
    return subprocess.run([str(dorvo_bin), "--assets", str(assets)], env=env, timeout=timeout,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


@pytest.mark.parametrize("source, expected", [
    ("import sys\nsys.exit(7)\n", 7),
    ("print('done')\n", 0),
    ("raise SystemExit(3)\n", 3),     # not caught by the bootstrap: the real code still arrives
    ("import sys\nsys.exit(300)\n", 1),  # outside 0-255
])
def test_program_exit_code_becomes_the_client_exit_code(dorvo_bin, client_env, tmp_path, source, expected):
    assets = pack(source, tmp_path)
    assert run_client(dorvo_bin, assets, client_env).returncode == expected


def test_program_sees_exactly_the_three_dorvo_variables(dorvo_bin, client_env, tmp_path):
    out = tmp_path / "env.txt"
    # The program runs in the client's process environment plus the three entries; drop the
    # harness's own DORVO_ variables so that only those three remain to be seen.
    for k in [k for k in client_env if k.startswith("DORVO_")]:
        del client_env[k]
    source = (
        "import os\n"
        f"with open({str(out)!r}, 'w') as f:\n"
        "    for k in sorted(os.environ):\n"
        "        if k.startswith('DORVO_'):\n"
        "            f.write(f'{k}={os.environ[k]}\\n')\n"
        "    f.write('cwd_has_main=' + str(os.path.exists('main.pyc')) + '\\n')\n"
    )
    assets = pack(source, tmp_path)
    assert run_client(dorvo_bin, assets, client_env).returncode == 0
    assert out.read_text().splitlines() == [
        "DORVO_PLATFORM=macos",
        "DORVO_PYTHON_CALLBACK_SOCKET_ADDR=stdout.sock",
        "DORVO_SERVER_UDS_PATH=dorvo.sock",
        "cwd_has_main=True",
    ]


def test_uncaught_exception_shows_the_traceback(dorvo_bin, client_env, tmp_path):
    assets = pack("print('before the failure')\nraise RuntimeError('boom')\n", tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        screen = wait_for(lambda: (s := read_screen(client_env)) and s["screen"] == "error" and s, 30)
        assert screen, "no error screen"
        assert screen["title"] == "Error running app"
        assert "before the failure" in screen["text"]
        assert "Traceback" in screen["text"] and "RuntimeError: boom" in screen["text"]
        assert proc.poll() is None  # the client stays up showing the error
    finally:
        proc.kill()
        proc.wait()


def test_missing_archive_fails_start_with_a_clear_error(dorvo_bin, client_env, tmp_path):
    (tmp_path / "empty-assets").mkdir()
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(tmp_path / "empty-assets")], env=client_env)
    try:
        screen = wait_for(lambda: (s := read_screen(client_env)) and s["screen"] == "error" and s, 20)
        assert screen and screen["title"] == "Error starting app"
        assert "app.zip" in screen["text"]
    finally:
        proc.kill()
        proc.wait()


def test_second_start_reuses_the_unpacked_app(dorvo_bin, client_env, tmp_path):
    assets = pack("import sys\nsys.exit(0)\n", tmp_path)
    assert run_client(dorvo_bin, assets, client_env).returncode == 0
    main_pyc = list((tmp_path / "xdg_cache_home").rglob("main.pyc"))
    assert len(main_pyc) == 1
    marker = main_pyc[0].parent / "marker"
    marker.write_text("kept")
    assert run_client(dorvo_bin, assets, client_env).returncode == 0
    assert marker.exists()  # nothing was unpacked again


def test_help_lists_the_options(dorvo_bin):
    out = subprocess.run([str(dorvo_bin), "--help"], capture_output=True, text=True, timeout=20)
    assert out.returncode == 0
    for option in ("--assets", "--url", "DORVO_HIDE_WINDOW_ON_START"):
        assert option in out.stdout
