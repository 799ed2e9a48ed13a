"""Property texts, names and frames."""

import asyncio
import enum
import json

import pytest

from dorvo import Container, Control, Text
from dorvo.wire import decode_message, encode_frame, handler_key, property_name, read_frame, to_wire


class Align(enum.Enum):
    START = "start"


@pytest.mark.parametrize("value, text", [
    (True, "true"), (False, "false"),
    (10, "10"), (800.0, "800.0"), (0.1, "0.1"), (-2.5, "-2.5"), (float("inf"), "inf"),
    ("héllo", "héllo"),
    ({"l": 5, "t": 1.5}, '{"l":5,"t":1.5}'), ([1, "a", None], '[1,"a",null]'),
    (Align.START, "start"), ({"a": Align.START}, '{"a":"start"}'),
    (None, None), ("", None),  # both remove the property on the client
])
def test_values_become_wire_text(value, text):
    assert to_wire(value) == text


@pytest.mark.parametrize("value, error", [
    (object(), TypeError), ({"x": float("nan")}, ValueError), ("\ud800", UnicodeEncodeError),
])
def test_values_the_client_cannot_read_are_refused_at_assignment(value, error):
    with pytest.raises(error):
        Text("x").bgcolor = value


@pytest.mark.parametrize("python, wire", [
    ("bgcolor", "bgcolor"), ("expand_loose", "expandloose"), ("expandLoose", "expandloose"),
    ("window_full_screen", "windowfullscreen"), ("on_scroll_interval", "onscrollinterval"),
    ("theme_style", "theme_style"),
])
def test_property_names(python, wire):
    assert property_name(python) == wire


@pytest.mark.parametrize("event, key", [
    ("click", "click"), ("tap_down", "tap_down"), ("mediaChange", "media_change"),
    ("platformBrightnessChange", "platform_brightness_change"), ("onScroll", "scroll"), ("selectionChange", "selection_change"),
    ("one_tap", "one_tap"),
])
def test_handler_keys(event, key):
    assert handler_key(event) == key


def test_generic_control_properties_slots_and_handlers():
    def clicked(e):
        pass

    title, a1, a2 = Text("T"), Text("A"), Text("B")
    c = Control("alertdialog", title=title, action=[a1, a2], modal=True, on_click=clicked,
                on_tap_down=clicked, on_scroll_interval=100, slot="content", name="x")
    assert c.type == "alertdialog" and c.slot == "content"
    assert c.props == {"modal": "true", "onclick": "true", "ontapdown": "true",
                       "onscrollinterval": "100", "name": "x"}
    assert c.controls == [title, a1, a2] and [x.slot for x in c.controls] == ["title", "action", "action"]
    assert c.title is title and c.action == [a1, a2] and c.on_click is clicked
    c.on_click = None
    c.title = Text("U")  # replaces the slot child in place
    c["theme_style"] = "bodyLarge"
    assert "onclick" not in c.props and c.on_click is None and c.missing is None
    assert c.controls[0].slot == "title" and c.controls[0] is not title
    assert c["theme_style"] == "bodyLarge"
    assert Container(Text("x")).content.slot == "content"
    with pytest.raises(AttributeError):
        c.update = 1
    with pytest.raises(ValueError):
        c["t"] = "x"


async def test_frames_are_read_across_chunks_and_empty_frames_skipped():
    first = encode_frame({"action": "a", "payload": {"v": "é"}})
    second = encode_frame({"action": "b", "payload": []})
    assert int.from_bytes(first[:4], "big") == len(first) - 4  # bytes, not characters
    reader = asyncio.StreamReader()
    data = first + b"\0\0\0\0" + second
    for chunk in (data[:2], data[2:7], data[7:]):
        reader.feed_data(chunk)
    reader.feed_eof()
    assert decode_message(await read_frame(reader)) == ("a", {"v": "é"})
    assert decode_message(await read_frame(reader)) == ("b", [])
    assert await read_frame(reader) is None


@pytest.mark.parametrize("body", [b"[]", b"{", b'{"action": 1, "payload": {}}', b'{"action": "x"}', b"\xff"])
def test_non_envelopes_are_dropped(body):
    assert decode_message(body) is None


def test_frames_are_compact_utf8_json():
    frame = encode_frame({"action": "x", "payload": {"k": "ü"}})
    assert frame[4:] == json.dumps({"action": "x", "payload": {"k": "ü"}},
                                   separators=(",", ":"), ensure_ascii=False).encode()
