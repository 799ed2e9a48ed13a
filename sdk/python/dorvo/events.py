"""Events the client reports, typed per control and event.

Every event is a `ControlEvent`: the control, the event name and `data`, the
text the client sent. Events whose data has a structure (gestures, slider
drags, key presses, toggles) are subclasses whose fields hold that data already
parsed. Handlers take the event and may be plain functions or coroutines.
"""

from __future__ import annotations

import json
from dataclasses import dataclass, fields
from typing import TYPE_CHECKING, Any, Awaitable, Callable, ClassVar, Generic, TypeVar, Union

if TYPE_CHECKING:
    from .control import Control
    from .page import Page

C = TypeVar("C", bound="Control")
E = TypeVar("E", bound="ControlEvent[Any]")

EventHandler = Callable[[E], Union[None, Awaitable[None]]]
"""A handler of events of type E: a function or a coroutine function."""


@dataclass
class ControlEvent(Generic[C]):
    """An event the client reported for a control (or for the page)."""

    control: C
    name: str
    data: str

    @property
    def page(self) -> Page | None:
        return self.control.page

    def json(self) -> Any:
        """The event data decoded as JSON (None when there is no data)."""
        return json.loads(self.data) if self.data else None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        """The event of this class for what the client sent."""
        return cls(control, name, data)


def _number(value: Any, default: float = 0.0) -> float:
    try:
        return float(value)
    except (TypeError, ValueError):
        return default


@dataclass
class _JsonEvent(ControlEvent[C]):
    """An event whose data is a JSON object; `_FIELDS` maps fields to its keys."""

    _FIELDS: ClassVar[dict[str, str]] = {}

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        try:
            obj = json.loads(data) if data else {}
        except ValueError:
            obj = {}
        if not isinstance(obj, dict):
            obj = {}
        extra: dict[str, Any] = {}
        for f in fields(cls):
            key = cls._FIELDS.get(f.name)
            if key is not None:
                extra[f.name] = obj.get(key) if f.name == "kind" else _number(obj.get(key))
        return cls(control, name, data, **extra)


_POSITION = {"local_x": "lx", "local_y": "ly", "global_x": "gx", "global_y": "gy"}


@dataclass
class TapEvent(_JsonEvent[C]):
    """"tap_down", "tap_up" and their secondary and double-tap kin."""

    kind: str | None = None
    local_x: float = 0.0
    local_y: float = 0.0
    global_x: float = 0.0
    global_y: float = 0.0
    _FIELDS = {"kind": "kind", **_POSITION}


@dataclass
class LongPressEvent(_JsonEvent[C]):
    local_x: float = 0.0
    local_y: float = 0.0
    global_x: float = 0.0
    global_y: float = 0.0
    velocity_x: float = 0.0
    velocity_y: float = 0.0
    _FIELDS = {**_POSITION, "velocity_x": "vx", "velocity_y": "vy"}


@dataclass
class DragStartEvent(_JsonEvent[C]):
    kind: str | None = None
    local_x: float = 0.0
    local_y: float = 0.0
    global_x: float = 0.0
    global_y: float = 0.0
    timestamp: float = 0.0
    _FIELDS = {"kind": "kind", **_POSITION, "timestamp": "ts"}


@dataclass
class DragUpdateEvent(_JsonEvent[C]):
    """`delta_x`/`delta_y`: the movement since the last update sent."""

    delta_x: float = 0.0
    delta_y: float = 0.0
    primary_delta: float = 0.0
    local_x: float = 0.0
    local_y: float = 0.0
    global_x: float = 0.0
    global_y: float = 0.0
    timestamp: float = 0.0
    _FIELDS = {"delta_x": "dx", "delta_y": "dy", "primary_delta": "pd", **_POSITION,
               "timestamp": "ts"}


@dataclass
class DragEndEvent(_JsonEvent[C]):
    primary_velocity: float = 0.0
    velocity_x: float = 0.0
    velocity_y: float = 0.0
    _FIELDS = {"primary_velocity": "pv", "velocity_x": "vx", "velocity_y": "vy"}


@dataclass
class ScaleStartEvent(_JsonEvent[C]):
    focal_x: float = 0.0
    focal_y: float = 0.0
    local_focal_x: float = 0.0
    local_focal_y: float = 0.0
    pointer_count: float = 0.0
    _FIELDS = {"focal_x": "fpx", "focal_y": "fpy", "local_focal_x": "lfpx",
               "local_focal_y": "lfpy", "pointer_count": "pc"}


@dataclass
class ScaleUpdateEvent(_JsonEvent[C]):
    focal_x: float = 0.0
    focal_y: float = 0.0
    focal_delta_x: float = 0.0
    focal_delta_y: float = 0.0
    local_focal_x: float = 0.0
    local_focal_y: float = 0.0
    pointer_count: float = 0.0
    horizontal_scale: float = 0.0
    vertical_scale: float = 0.0
    scale: float = 0.0
    rotation: float = 0.0
    _FIELDS = {"focal_x": "fpx", "focal_y": "fpy", "focal_delta_x": "fpdx",
               "focal_delta_y": "fpdy", "local_focal_x": "lfpx", "local_focal_y": "lfpy",
               "pointer_count": "pc", "horizontal_scale": "hs", "vertical_scale": "vs",
               "scale": "s", "rotation": "r"}


@dataclass
class ScaleEndEvent(_JsonEvent[C]):
    pointer_count: float = 0.0
    velocity_x: float = 0.0
    velocity_y: float = 0.0
    _FIELDS = {"pointer_count": "pc", "velocity_x": "vx", "velocity_y": "vy"}


@dataclass
class ScrollEvent(_JsonEvent[C]):
    global_x: float = 0.0
    global_y: float = 0.0
    local_x: float = 0.0
    local_y: float = 0.0
    delta_x: float = 0.0
    delta_y: float = 0.0
    _FIELDS = {**_POSITION, "delta_x": "dx", "delta_y": "dy"}


@dataclass
class HoverEvent(_JsonEvent[C]):
    """"hover", "enter" and "exit" of a gesture detector."""

    kind: str | None = None
    timestamp: float = 0.0
    local_x: float = 0.0
    local_y: float = 0.0
    global_x: float = 0.0
    global_y: float = 0.0
    delta_x: float = 0.0
    delta_y: float = 0.0
    _FIELDS = {"kind": "kind", "timestamp": "ts", **_POSITION, "delta_x": "dx",
               "delta_y": "dy"}


@dataclass
class ToggleEvent(ControlEvent[C]):
    """Data "true", "false" or "" (a checkbox's third state, None)."""

    value: bool | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        value = {"true": True, "false": False}.get(data.lower())
        return cls(control, name, data, value)



@dataclass
class SelectionEvent(ControlEvent[C]):
    """Data: the chosen index as decimal text (navigation bars, rails, drawers and tabs)."""

    index: int = -1

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        try:
            index = int(data)
        except ValueError:
            index = -1
        return cls(control, name, data, index)

@dataclass
class MultiTapEvent(ControlEvent[C]):
    correct_touches: bool = False

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        return cls(control, name, data, data.lower() == "true")


@dataclass
class SliderEvent(ControlEvent[C]):
    """"change_start" and "change_end": the slider's value then."""

    value: float | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        return cls(control, name, data, _number(data) if data else None)


@dataclass
class ResizeEvent(ControlEvent[C]):
    """The page's new size ("resize", data "width,height")."""

    width: float = 0.0
    height: float = 0.0

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        w, _, h = data.partition(",")
        return cls(control, name, data, _number(w), _number(h))


@dataclass
class RouteChangeEvent(ControlEvent[C]):
    route: str = ""

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        return cls(control, name, data, data)


@dataclass
class KeyboardEvent(ControlEvent[C]):
    """A key press on the page ("keyboard_event")."""

    key: str = ""
    shift: bool = False
    ctrl: bool = False
    alt: bool = False
    meta: bool = False

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        try:
            obj = json.loads(data)
        except ValueError:
            obj = {}
        if not isinstance(obj, dict):
            obj = {}
        return cls(control, name, data, str(obj.get("key", "")),
                   *(bool(obj.get(k)) for k in ("shift", "ctrl", "alt", "meta")))


@dataclass
class DragTargetEvent(ControlEvent[C]):
    """"move" and "accept" of a drag target: the draggable's id and the drag image's top-left
    corner in the window."""

    src_id: str = ""
    x: float = 0.0
    y: float = 0.0

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        try:
            obj = json.loads(data) if data else {}
        except ValueError:
            obj = {}
        if not isinstance(obj, dict):
            obj = {}
        return cls(control, name, data, str(obj.get("src_id", "")), _number(obj.get("x")), _number(obj.get("y")))


@dataclass
class DismissUpdateEvent(ControlEvent[C]):
    """"update" of a dismissible: the swipe's direction, how far it went (0 to 1) and whether it
    has passed the threshold now and at the step before."""

    direction: str = ""
    progress: float = 0.0
    reached: bool = False
    previous_reached: bool = False

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        try:
            obj = json.loads(data) if data else {}
        except ValueError:
            obj = {}
        if not isinstance(obj, dict):
            obj = {}
        return cls(control, name, data, str(obj.get("direction", "")), _number(obj.get("progress")),
                   obj.get("reached") is True, obj.get("previous_reached") is True)


def _json_object(data: str) -> dict[str, Any]:
    try:
        obj = json.loads(data) if data else {}
    except ValueError:
        obj = {}
    return obj if isinstance(obj, dict) else {}


def _index(value: Any) -> int | None:
    return value if isinstance(value, int) and not isinstance(value, bool) else None


@dataclass
class CanvasResizeEvent(ControlEvent[C]):
    """"resize" of a canvas: its new size in logical pixels."""

    width: float = 0.0
    height: float = 0.0

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        obj = _json_object(data)
        return cls(control, name, data, _number(obj.get("w")), _number(obj.get("h")))


@dataclass
class LineChartEventSpot:
    """A touched point: the index of its series and its index in the series."""

    series_index: int
    spot_index: int


@dataclass
class LineChartEvent(ControlEvent[C]):
    """"chart_event" of a line chart: the kind of touch ("PointerHoverEvent", "TapDownEvent",
    ...) and the points under it."""

    type: str = ""
    spots: list[LineChartEventSpot] | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        obj = _json_object(data)
        spots = [LineChartEventSpot(int(s.get("bar_index", 0)), int(s.get("spot_index", 0)))
                 for s in obj.get("spots") or [] if isinstance(s, dict)]
        return cls(control, name, data, str(obj.get("type", "")), spots)


@dataclass
class BarChartEvent(ControlEvent[C]):
    """"chart_event" of a bar chart: the kind of touch and the group, rod and stack item under
    it (None where the touch is outside every rod)."""

    type: str = ""
    group_index: int | None = None
    rod_index: int | None = None
    stack_item_index: int | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        obj = _json_object(data)
        return cls(control, name, data, str(obj.get("type", "")), _index(obj.get("group_index")),
                   _index(obj.get("rod_index")), _index(obj.get("stack_item_index")))


@dataclass
class PieChartEvent(ControlEvent[C]):
    """"chart_event" of a pie chart: the kind of touch and the section under it."""

    type: str = ""
    section_index: int | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        obj = _json_object(data)
        return cls(control, name, data, str(obj.get("type", "")), _index(obj.get("section_index")))


@dataclass
class FilePickerFile:
    """A picked file: its name, full path and size in bytes."""

    name: str
    path: str
    size: int


@dataclass
class FilePickerResultEvent(ControlEvent[C]):
    """"result" of a file dialog: the chosen `path` (save and folder dialogs) or the picked
    `files` (open dialog); both None when the dialog was cancelled."""

    path: str | None = None
    files: list[FilePickerFile] | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        obj = _json_object(data)
        path = obj.get("path")
        files = obj.get("files")
        picked = None
        if isinstance(files, list):
            picked = [FilePickerFile(str(f.get("name", "")), str(f.get("path", "")), int(_number(f.get("size"))))
                      for f in files if isinstance(f, dict)]
        return cls(control, name, data, path if isinstance(path, str) else None, picked)


@dataclass
class FilePickerUploadEvent(ControlEvent[C]):
    """"upload" progress of one file: `progress` from 0.0 to 1.0, or an `error` text (then
    `progress` is None)."""

    file_name: str = ""
    progress: float | None = None
    error: str | None = None

    @classmethod
    def parse(cls, control: Any, name: str, data: str) -> ControlEvent[Any]:
        obj = _json_object(data)
        progress = obj.get("progress")
        error = obj.get("error")
        return cls(control, name, data, str(obj.get("file_name", "")),
                   float(progress) if isinstance(progress, (int, float)) and not isinstance(progress, bool) else None,
                   error if isinstance(error, str) else None)
