#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets into fuzz/seeds/.

session_stream: what the Python kit really sends, recorded by a fake client that runs each
example app in examples/, registers, then clicks every clickable control; plus the messages
and controls of the C++ tests. Each seed is in the target's input format (fuzz/stream_format.h).

property_decoders: every property value seen in that traffic and the value literals of the
C++ decoder tests.

Usage: /usr/bin/python3 fuzz/make_seeds.py [OUT_DIR]   (default fuzz/seeds)
"""

from __future__ import annotations

import asyncio
import hashlib
import json
import re
import runpy
import sys
import tempfile
from pathlib import Path
from typing import Any

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "sdk" / "python"), str(ROOT / "tests" / "sdk")]

import dorvo  # noqa: E402
from sdk_fake_client import FakeClient  # noqa: E402

QUIET = 0.3  # seconds without a message after which the app is taken to be done


def frame(body: bytes) -> bytes:
    return len(body).to_bytes(4, "big") + body


def stream(bodies: list[bytes], chunk_sizes: bytes = b"") -> bytes:
    """An input of fuzz_session_stream: chunk sizes (each byte + 1), then the frames."""
    return bytes([len(chunk_sizes)]) + chunk_sizes + b"".join(frame(b) for b in bodies)


def message(action: str, payload: Any) -> bytes:
    return json.dumps({"action": action, "payload": payload}, separators=(",", ":")).encode()


class RecordingClient(FakeClient):
    """Keeps every message body exactly as the kit sent it."""

    bodies: list[bytes]

    async def recv(self) -> tuple[str, Any]:
        while True:
            length = int.from_bytes(await self.reader.readexactly(4), "big")
            if length:
                body = await self.reader.readexactly(length)
                self.bodies.append(body)
                message = json.loads(body)
                return message["action"], message["payload"]

    async def drain(self) -> None:
        while True:
            try:
                await asyncio.wait_for(self.recv_tree_change(), QUIET)
            except asyncio.TimeoutError:
                return


async def record_example(name: str) -> list[bytes]:
    main = runpy.run_path(str(ROOT / "examples" / name / "main.py"))["main"]
    server = dorvo.AppServer(main, linger=None)
    with tempfile.TemporaryDirectory() as tmp:
        await server.start(str(Path(tmp) / "app.sock"))
        try:
            client = await RecordingClient.connect(str(Path(tmp) / "app.sock"))
            client.bodies = []
            await client.register()
            await client.drain()
            clickable = [c["i"] for c in client.mirror.as_wire().values() if c.get("onclick") == "true"]
            for cid in clickable:
                client.event(cid, "click")
                await client.drain()
            client.event("page", "keyboard_event",
                         json.dumps({"key": "A", "shift": True, "ctrl": False, "alt": False, "meta": False}))
            client.write_back("page", windowwidth="700.0", windowheight="500.0")
            client.event("page", "window_event", "resized")
            await client.drain()
            await client.close()
            return client.bodies
        finally:
            await server.close()


# ---- the C++ tests ------------------------------------------------------------------------------

RAW_STRING = re.compile(r'R"(\w*)\((.*?)\)\1"', re.S)
PLAIN_STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def raw_strings(path: Path) -> list[str]:
    return [m.group(2) for m in RAW_STRING.finditer(path.read_text())]


def json_literals(path: Path) -> list[Any]:
    out = []
    for text in raw_strings(path):
        try:
            out.append(json.loads(text))
        except ValueError:
            pass
    return out


REGISTER_VIEW = message("registerWebClient", {
    "session": {"id": "s", "controls": {
        "page": {"i": "page", "p": "", "t": "page", "c": ["v"]},
        "v": {"i": "v", "p": "page", "t": "view", "c": [], "padding": "0"}}},
    "appInactive": False, "error": None})


def test_streams() -> dict[str, bytes]:
    """One stream per test file: its messages in order; or, for files that give controls, a page
    with a view and each control added under it in a message of its own."""
    seeds = {}
    for path in sorted((ROOT / "tests").rglob("*.cpp")):
        literals = json_literals(path)
        messages = [m for m in literals if isinstance(m, dict) and isinstance(m.get("action"), str)]
        controls = [c for c in literals if isinstance(c, dict) and isinstance(c.get("t"), str) and "i" in c]
        bodies = [json.dumps(m, separators=(",", ":")).encode() for m in messages]
        if controls:
            bodies.insert(0, REGISTER_VIEW)
            for c in controls:
                c = {**c, "p": "v", "c": []}
                c = {k: v if isinstance(v, (str, list)) or k in ("i", "p", "t", "n") else json.dumps(v)
                     for k, v in c.items()}
                bodies.append(message("addPageControls", {"controls": [c], "trimIDs": []}))
        if bodies:
            seeds[f"test_{path.stem}"] = stream(bodies)
    return seeds


def decoder_values_from_tests() -> set[str]:
    values = set()
    for path in sorted((ROOT / "tests" / "core").glob("decode_*_test.cpp")):
        values.update(raw_strings(path))
        values.update(bytes(m.group(1), "utf-8").decode("unicode_escape", "ignore")
                      for m in PLAIN_STRING.finditer(path.read_text()))
    return {v for v in values if v}


def property_values(bodies: list[bytes]) -> set[str]:
    """Every property value of every control and property update in the traffic."""
    values: set[str] = set()

    def walk(node: Any) -> None:
        if isinstance(node, dict):
            for key, value in node.items():
                if isinstance(value, str) and key not in ("i", "p", "t", "n", "action"):
                    values.add(value)
                walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    for body in bodies:
        walk(json.loads(body))
    return {v for v in values if v}


HAND_WRITTEN_DECODER_VALUES = [
    "#ff00ff", "0x80ff0000", "primary,0.5", "red700", "systemBlue", "blueAccent400", "white54",
    '{"l": 1, "t": 2, "r": 3, "b": 4}', '{"x": -1, "y": 1}', '[1.5, -2]', '{"tl": 4, "br": 1e308}',
    '{"type": "radial", "colors": ["red", "blue"], "stops": [0, 1], "center": {"x": 0, "y": 0}, '
    '"radius": 0.5, "focal": {"x": 0.1, "y": 0.1}, "focal_radius": 0.1, "tile_mode": "mirror"}',
    '{"type": "sweep", "colors": ["red", "#00ff00", "blue"], "start_angle": 0, "end_angle": 6.28, '
    '"center": {"x": 0, "y": 0}, "rotation": 1}',
    '{"blur_radius": 5, "spread_radius": -2, "color": "black26", "offset": [1, 2], "blur_style": "outer"}',
    '{"duration": 300, "curve": "easeInOut"}', '{"sigma_x": 2, "sigma_y": 3, "tile_mode": "decal"}',
    '{"scale": 1.5, "alignment": {"x": 1, "y": 0}}', '{"angle": 3.14, "alignment": {"x": 0, "y": -1}}',
    '{"size": 14, "weight": "w350", "italic": true, "decoration": 5, "decoration_style": "wavy", '
    '"shadow": {"blur_radius": 2}, "letter_spacing": 1, "height": 1.2, "color": "onSurface"}',
    '{"hovered,focused": "red", "": "blue", "disabled": "#80808080"}',
    '{"xs": 12, "md": 6, "xl": "3"}', '{"type": "stadium"}',
    '{"type": "roundedRectangle", "radius": {"tl": 8}}',
    '{"supported_locales": [{"language_code": "de", "country_code": "DE"}], '
    '"current_locale": {"language_code": "de"}}',
    '{"color_scheme_seed": "green", "use_material3": true, "visual_density": "compact", '
    '"color_scheme": {"primary": "red"}, "text_theme": {"body_large": {"size": 20}}, '
    '"page_transitions": {"android": "zoom"}}',
    '{"primary_swatch": "teal", "font_family": "Roboto"}',
    "2024-02-29T23:59:59.123456+05:30", "13:45", "add_outlined", "cupertino_share", "easeOutBack",
    "assets/logo.png", "https://example.com/a.png", "//host/x", "\\\\dir\\file.png", "inf", "-0.0",
]


def hand_written_streams() -> dict[str, bytes]:
    """Every server action once, on a small tree; and the framing's corner cases."""
    column = {"i": "c", "p": "v", "t": "column", "c": ["t1", "t2"], "spacing": "4"}
    texts = [{"i": "t1", "p": "c", "t": "text", "c": [], "value": "one", "size": "20"},
             {"i": "t2", "p": "c", "t": "text", "c": ["s"], "value": "two"},
             {"i": "s", "p": "t2", "t": "textspan", "c": [], "text": "span", "url": "https://x"}]
    add = message("addPageControls", {"controls": [column, *texts], "trimIDs": []})
    every_action = [
        REGISTER_VIEW, add,
        message("updateControlProps", {"props": [{"i": "t1", "value": "uno", "color": "red"}]}),
        message("appendControlProps", {"props": [{"i": "t1", "value": "!"}]}),
        message("pageControlsBatch", [
            json.loads(message("addPageControls", {"controls": [
                {"i": "b", "p": "c", "t": "container", "c": [], "at": "0", "bgcolor": "blue",
                 "padding": "8", "border_radius": "4", "onclick": "true"}], "trimIDs": []})),
            json.loads(message("updateControlProps", {"props": [{"i": "page", "theme": '{"color_scheme_seed": "red"}'}]})),
            json.loads(message("sessionCrashed", {"message": "skipped in a batch"})),
            json.loads(message("removeControl", {"ids": ["t2"]}))]),
        message("invokeMethod", {"methodId": "m1", "methodName": "get", "controlId": "page",
                                 "arguments": {"key": "k"}}),
        message("replacePageControls", {"ids": ["c"], "controls": [{**column, "c": []}], "remove": False}),
        message("cleanControl", {"ids": ["c"]}),
        message("removeControl", {"ids": ["c"]}),
        message("appBecomeInactive", {"message": "bye"}),
        message("appBecomeActive", {}),
        message("sessionCrashed", {"message": "boom"}),
    ]
    return {
        "hand_every_action": stream(every_action),
        "hand_every_action_bytewise": stream(every_action, bytes([0])),
        # An empty frame between two messages, then a frame cut off by the end of the stream.
        "hand_framing": bytes([2, 3, 0]) + frame(REGISTER_VIEW) + frame(b"") + frame(add) + frame(add)[:9],
    }


SOURCE_STRING = re.compile(r'"((?:[^"\\\n]|\\.){2,40})"')
JSON_TOKENS = ['{', '}', '[', ']', ':', ',', '""', 'null', 'true', 'false', '-1', '0.5', '1e308', '"#"', '"0x"']


def dictionary(folders: list[str]) -> list[str]:
    """A libFuzzer dictionary: JSON's tokens and the names the code compares texts with (property
    names, JSON keys, enum names), each also as a quoted JSON string."""
    words = set()
    for folder in folders:
        for path in sorted((ROOT / folder).rglob("*.cpp")):
            for m in SOURCE_STRING.finditer(path.read_text()):
                word = m.group(1)
                if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_.,]*", word):
                    words.add(word)
    entries = [json.dumps(t) for t in JSON_TOKENS]
    for word in sorted(words):
        entries += [json.dumps(word), json.dumps(json.dumps(word))]
    return entries


def write(folder: Path, seeds: dict[str, bytes]) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


def main() -> None:
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "fuzz" / "seeds"
    sessions: dict[str, bytes] = {}
    traffic: list[bytes] = []
    for name in sorted(p.name for p in (ROOT / "examples").iterdir() if (p / "main.py").exists()):
        bodies = asyncio.run(record_example(name))
        traffic += bodies
        sessions[f"example_{name}"] = stream(bodies)
        sessions[f"example_{name}_chunked"] = stream(bodies, bytes([0, 2, 6, 200, 31]))
    sessions.update(test_streams())
    sessions.update(hand_written_streams())
    write(out / "session_stream", sessions)

    values = property_values(traffic) | decoder_values_from_tests() | set(HAND_WRITTEN_DECODER_VALUES)
    write(out / "property_decoders",
          {hashlib.sha1(v.encode()).hexdigest()[:16]: v.encode() for v in sorted(values)})
    dictionaries = {"session_stream": ["src/core/protocol", "src/core/store", "src/ui/controls", "src/ui/element"],
                    "property_decoders": ["src/core/decode", "src/core/theme"]}
    for target, folders in dictionaries.items():
        (out.parent / f"{target}.dict").write_text("\n".join(dictionary(folders)) + "\n")
    print(f"make_seeds: {len(sessions)} session streams, {len(values)} property values in {out}")


if __name__ == "__main__":
    main()
