"""The real client attached to a raw protocol peer with --url."""
import subprocess

import pytest

from conftest import RawPeer, wait_for


@pytest.fixture
def attached(dorvo_bin, client_env, tmp_path):
    sock = tmp_path / "dorvo.sock"
    peer = RawPeer(["--unix", str(sock)])
    proc = subprocess.Popen([str(dorvo_bin), "--url", str(sock)], env=client_env)
    yield peer, proc
    proc.kill()
    proc.wait()
    peer.close()


def test_registers_and_survives_the_peer_restarting(dorvo_bin, client_env, tmp_path):
    sock = tmp_path / "dorvo.sock"
    peer = RawPeer(["--unix", str(sock), "--drop-after-register", "1"])
    proc = subprocess.Popen([str(dorvo_bin), "--url", str(sock)], env=client_env)
    try:
        regs = wait_for(lambda: len(peer.messages("registerWebClient")) >= 2 and peer.messages("registerWebClient"))
        assert regs, "the client did not register again"
        first, second = regs[0]["payload"], regs[1]["payload"]
        assert first["sessionId"] == "" and first["pageRoute"] == "/" and first["platform"] == "macos"
        assert second["sessionId"] == "s1"
    finally:
        proc.kill()
        proc.wait()
        peer.close()


def test_window_size_from_the_page_is_reported_back(attached):
    peer, _ = attached
    assert wait_for(lambda: peer.messages("registerWebClient"))
    peer.send({"action": "updateControlProps",
               "payload": {"props": [{"i": "page", "windowwidth": "640", "windowheight": "480"}]}})

    def events(name):
        return [m["payload"] for m in peer.messages("pageEventFromWeb") if m["payload"]["eventName"] == name]

    resize = wait_for(lambda: [e for e in events("resize") if e["eventData"] == "640.0,480.0"])
    assert resize, f"no resize: {events('resize')}"
    assert wait_for(lambda: [e for e in events("window_event") if e["eventData"] == "resized"])
    sizes = [p for m in peer.messages("updateControlProps") for p in m["payload"]["props"]
             if p.get("width") == "640.0"]
    assert sizes and sizes[0]["height"] == "480.0" and sizes[0]["windowwidth"] == "640.0"


def test_clipboard_and_client_storage_methods(attached):
    peer, _ = attached
    assert wait_for(lambda: peer.messages("registerWebClient"))

    def invoke(method_id, name, args):
        peer.send({"action": "invokeMethod", "payload": {"methodId": method_id, "methodName": name,
                                                          "controlId": "", "arguments": args}})

    invoke("1", "setClipboard", {"data": "hello clipboard"})
    invoke("2", "getClipboard", {})
    invoke("3", "clientStorage:set", {"key": "a/b\\c", "value": "v1"})
    invoke("4", "clientStorage:get", {"key": "a/b\\c"})
    invoke("5", "clientStorage:getkeys", {"key_prefix": "a/"})
    invoke("6", "canLaunchUrl", {"url": "nonsense-scheme-xyz:abc"})

    import json

    def results():
        out = {}
        for m in peer.messages("pageEventFromWeb"):
            p = m["payload"]
            if p["eventName"] == "invoke_method_result":
                r = json.loads(p["eventData"])
                out[r["method_id"]] = r
        return out

    got = wait_for(lambda: (r := results()) and all(k in r for k in "23456") and r)
    assert got, f"missing results: {results()}"
    assert got["2"]["result"] == "hello clipboard"
    assert got["3"]["result"] == "true"
    assert json.loads(got["4"]["result"]) == "v1"
    assert json.loads(got["5"]["result"]) == ["a/b\\c"]
    assert got["6"]["result"] == "false"
