"""Python values to the JSON the client's decoders read, and the client's texts back to Python."""

import asyncio
import json

import pytest

import dorvo
from dorvo import values
from dorvo.values import (Alignment, Animation, Border, BorderRadius, BorderSide, BoxShadow,
                          LinearGradient, Offset, Padding, RadialGradient, Shape, SweepGradient,
                          TextStyle)
from dorvo.wire import to_wire
from sdk_harness import serving


@pytest.mark.parametrize("value, wire", [
    (Padding.all(4), {"l": 4, "t": 4, "r": 4, "b": 4}),
    (Padding.symmetric(horizontal=2, vertical=1), {"l": 2, "t": 1, "r": 2, "b": 1}),
    (Padding(left=5), {"l": 5, "t": 0, "r": 0, "b": 0}),
    (BorderSide(2, "red"), {"w": 2, "c": "red"}),
    (Border(left=BorderSide(3)), {"l": {"w": 3}}),
    (Border.all(1, "pink"), {s: {"w": 1, "c": "pink"} for s in "ltrb"}),
    (BorderRadius.all(8), {"tl": 8, "tr": 8, "bl": 8, "br": 8}),
    (BorderRadius(top_left=4), {"tl": 4, "tr": 0, "bl": 0, "br": 0}),
    (Alignment(-1, 1), {"x": -1, "y": 1}),
    (BoxShadow(blur_radius=12, color="black26", offset=Offset(0, 4)),
     {"blur_radius": 12, "spread_radius": 0, "color": "black26", "offset": {"x": 0, "y": 4}}),
    (LinearGradient(colors=["red", "blue"]),
     {"type": "linear", "colors": ["red", "blue"], "begin": {"x": -1, "y": 0}, "end": {"x": 1, "y": 0}}),
    (RadialGradient(colors=["red", "blue"], radius=0.7, stops=[0.0, 1.0]),
     {"type": "radial", "colors": ["red", "blue"], "center": {"x": 0, "y": 0}, "radius": 0.7,
      "stops": [0.0, 1.0]}),
    (SweepGradient(colors=["a", "b"], end_angle=3.0),
     {"type": "sweep", "colors": ["a", "b"], "center": {"x": 0, "y": 0}, "start_angle": 0,
      "end_angle": 3.0}),
    (TextStyle(size=12, weight="bold", italic=True, color="red",
               shadow=[BoxShadow(color="black")]),
     {"size": 12, "weight": "bold", "italic": True, "color": "red",
      "shadow": [{"blur_radius": 0, "spread_radius": 0, "color": "black"}]}),
    (Shape("roundedRectangle", BorderRadius.all(4)),
     {"type": "roundedRectangle", "radius": {"tl": 4, "tr": 4, "bl": 4, "br": 4}}),
    (Animation(300, "easeInOut"), {"duration": 300, "curve": "easeInOut"}),
    ([BoxShadow(spread_radius=1), BoxShadow(blur_radius=2)],
     [{"blur_radius": 0, "spread_radius": 1}, {"blur_radius": 2, "spread_radius": 0}]),
])
def test_structured_values_become_the_json_the_decoders_read(value, wire):
    assert json.loads(to_wire(value)) == wire


@pytest.mark.parametrize("value, text", [
    (3, "3"), (2.5, "2.5"), (True, "true"), (False, "false"), ("red", "red"),
    (dorvo.MainAxisAlignment.SPACE_EVENLY, "spaceEvenly"), (dorvo.FontWeight.W600, "w600"),
    (dorvo.ThemeMode.DARK, "dark"), (dorvo.TextAlign.CENTER, "center"),
])
def test_scalars_and_enums_become_wire_text(value, text):
    assert to_wire(value) == text


@pytest.mark.parametrize("text, kind, value", [
    ("42.0", float, 42.0), ("7", int, 7), ("7.0", int, 7), ("TRUE", bool, True), ("false", bool, False),
    ("hello", str, "hello"), ("spaceBetween", dorvo.MainAxisAlignment, dorvo.MainAxisAlignment.SPACE_BETWEEN),
    ("SPACEBETWEEN", dorvo.MainAxisAlignment, dorvo.MainAxisAlignment.SPACE_BETWEEN),
    ("10", (float, Padding), 10.0), ('{"l": 1, "t": 2}', (float, Padding), Padding(1, 2, 0, 0)),
    ("true", (int, bool), True), ("3", (int, bool), 3),
    ('{"l":{"w":2,"c":"red"}}', Border, Border(left=BorderSide(2, "red"))),
    ('{"type":"linear","colors":["a","b"],"begin":{"x":-1,"y":-1},"end":{"x":1,"y":1}}',
     values.Gradient, LinearGradient(["a", "b"], Alignment(-1, -1), Alignment(1, 1))),
    ('{"blur_radius":1,"offset":{"x":0,"y":4}}', values.BoxShadow, BoxShadow(1, offset=Offset(0, 4))),
    ("unknownname", dorvo.MainAxisAlignment, "unknownname"),  # unreadable text stays text
    ("abc", float, "abc"),
])
def test_wire_text_reads_back_as_the_declared_type(text, kind, value):
    assert values.from_wire(text, kind) == value


def test_values_read_back_as_set_until_the_client_changes_them():
    shadow = [BoxShadow(blur_radius=3)]
    box = dorvo.Container(shadow=shadow, padding=Padding.all(2), width=10)
    assert box.shadow is shadow and box.padding == Padding.all(2) and box.width == 10
    count = dorvo.Text(value=0)
    count.value += 1
    assert count.value == 1 and count.props["value"] == "1"


@pytest.mark.parametrize("control, written, expected", [
    (lambda: dorvo.TextField(value="a"), {"value": "typed"}, {"value": "typed"}),
    (lambda: dorvo.Slider(value=0.0, max=10.0), {"value": "2.5"}, {"value": 2.5}),
    (lambda: dorvo.RangeSlider(start_value=1.0, end_value=2.0),
     {"startvalue": "0.25", "endvalue": "0.75"}, {"start_value": 0.25, "end_value": 0.75}),
    (lambda: dorvo.Checkbox(value=False), {"value": "true"}, {"value": True}),
    (lambda: dorvo.Checkbox(value=True, tristate=True), {"value": ""}, {"value": None}),
    (lambda: dorvo.Switch(value=True), {"value": "false"}, {"value": False}),
    (lambda: dorvo.Dropdown(value="a"), {"value": "b"}, {"value": "b"}),
    (lambda: dorvo.RadioGroup(value="x"), {"value": "y"}, {"value": "y"}),
    (lambda: dorvo.CupertinoSlider(value=1.0), {"value": "42.0"}, {"value": 42.0}),
])
async def test_values_the_client_writes_back_arrive_as_the_declared_type(tmp_path, control, written,
                                                                         expected):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        c = control()
        page.add(c)
        await client.recv_tree_change()
        client.write_back(c.id, **written)
        marker = asyncio.Event()
        page.on_window_event = lambda e: marker.set()
        client.event("page", "window_event", "x")
        await marker.wait()
        assert {name: getattr(c, name) for name in expected} == expected


def test_structured_alternatives_are_tried_before_text():
    overlay = dorvo.Checkbox.overlay_color.kind  # Color | dict[str, Color]
    assert values.from_wire('{"hovered": "red", "": "blue"}', overlay) == {"hovered": "red", "": "blue"}
    assert values.from_wire("red", overlay) == "red"
    style = dorvo.Text.style.kind  # str | TextStyle
    assert values.from_wire('{"size": 12}', style) == TextStyle(size=12)
    assert values.from_wire("bodyLarge", style) == "bodyLarge"
