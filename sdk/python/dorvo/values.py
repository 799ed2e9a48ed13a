"""Structured property values and the names the client knows.

Each dataclass here turns into the JSON the client's decoders read (`wire()`), and
back (`from_wire`), so ``Container(padding=Padding(left=8))`` and
``Container(padding={"l": 8})`` put the same text on the wire. Enumerations are
``str`` enums: their value is the name the client compares against.
"""

from __future__ import annotations

import enum
import json
from dataclasses import dataclass, field, fields
from typing import Any, ClassVar, Union

Color = str
"""A colour: "#RRGGBB", "#AARRGGBB", a named colour ("red700", "primary") or
"name,opacity" ("red,0.5")."""


class WireValue:
    """A structured value: `wire()` is the JSON-able form the client decodes."""

    # Short wire keys for field names; fields not listed keep their names.
    _KEYS: ClassVar[dict[str, str]] = {}

    def wire(self) -> Any:
        out: dict[str, Any] = {}
        for f in fields(self):
            value = getattr(self, f.name)
            if value is not None:
                out[self._KEYS.get(f.name, f.name)] = _jsonable(value)
        return out

    @classmethod
    def from_wire(cls, value: Any) -> Any:
        """The value decoded from its JSON form (the inverse of `wire()`)."""
        if not isinstance(value, dict):
            raise ValueError(f"{cls.__name__} needs a JSON object, not {value!r}")
        kwargs = {}
        for f in fields(cls):
            key = cls._KEYS.get(f.name, f.name)
            if key in value:
                kwargs[f.name] = _nested_from_wire(f.type, value[key])
        return cls(**kwargs)


def _jsonable(value: Any) -> Any:
    if isinstance(value, WireValue):
        return value.wire()
    if isinstance(value, enum.Enum):
        return value.value
    if isinstance(value, (list, tuple)):
        return [_jsonable(v) for v in value]
    return value


# Field annotations are strings (from __future__ import annotations); nested value
# types are found by name.
def _nested_from_wire(annotation: Any, value: Any) -> Any:
    text = str(annotation)
    for name, cls in _NESTED.items():
        if name in text:
            if isinstance(value, list):
                return [cls.from_wire(v) for v in value]
            if isinstance(value, dict):
                return cls.from_wire(value)
    return value


@dataclass
class Padding(WireValue):
    """Insets on the four sides ("padding", "margin", "contentPadding")."""

    left: float = 0
    top: float = 0
    right: float = 0
    bottom: float = 0
    _KEYS: ClassVar[dict[str, str]] = {"left": "l", "top": "t", "right": "r", "bottom": "b"}

    @classmethod
    def all(cls, value: float) -> Padding:
        return cls(value, value, value, value)

    @classmethod
    def symmetric(cls, *, horizontal: float = 0, vertical: float = 0) -> Padding:
        return cls(horizontal, vertical, horizontal, vertical)

    @classmethod
    def from_wire(cls, value: Any) -> Padding:
        if isinstance(value, (int, float)):
            return cls.all(value)
        return super().from_wire(value)


Margin = Padding


@dataclass
class BorderSide(WireValue):
    """One side of a border: its width and colour (black when not given)."""

    width: float = 1
    color: Color | None = None
    _KEYS: ClassVar[dict[str, str]] = {"width": "w", "color": "c"}


@dataclass
class Border(WireValue):
    """A border of up to four sides; a missing side draws nothing."""

    left: BorderSide | None = None
    top: BorderSide | None = None
    right: BorderSide | None = None
    bottom: BorderSide | None = None
    _KEYS: ClassVar[dict[str, str]] = {"left": "l", "top": "t", "right": "r", "bottom": "b"}

    @classmethod
    def all(cls, width: float = 1, color: Color | None = None) -> Border:
        side = BorderSide(width, color)
        return cls(side, side, side, side)


@dataclass
class BorderRadius(WireValue):
    """Circular corner radii; ``BorderRadius.all(8)`` rounds every corner."""

    top_left: float = 0
    top_right: float = 0
    bottom_left: float = 0
    bottom_right: float = 0
    _KEYS: ClassVar[dict[str, str]] = {"top_left": "tl", "top_right": "tr",
                                       "bottom_left": "bl", "bottom_right": "br"}

    @classmethod
    def all(cls, radius: float) -> BorderRadius:
        return cls(radius, radius, radius, radius)

    @classmethod
    def from_wire(cls, value: Any) -> BorderRadius:
        if isinstance(value, (int, float)):
            return cls.all(value)
        return super().from_wire(value)


@dataclass
class Alignment(WireValue):
    """A point in a box: (0, 0) the centre, (-1, -1) the top left, (1, 1) the bottom right."""

    x: float = 0
    y: float = 0

    def wire(self) -> Any:
        return {"x": self.x, "y": self.y}


@dataclass
class Offset(WireValue):
    """A displacement, in logical pixels or in fractions of a size ("offset")."""

    x: float = 0
    y: float = 0

    def wire(self) -> Any:
        return {"x": self.x, "y": self.y}


@dataclass
class BoxShadow(WireValue):
    """A shadow under a box ("shadow" takes one or a list)."""

    blur_radius: float = 0
    spread_radius: float = 0
    color: Color | None = None
    offset: Offset | None = None
    blur_style: str | None = None  # "normal", "solid", "outer" or "inner"


@dataclass
class LinearGradient(WireValue):
    """Colours blended along the line from `begin` to `end`."""

    colors: list[Color] = field(default_factory=list)
    begin: Alignment = field(default_factory=lambda: Alignment(-1, 0))
    end: Alignment = field(default_factory=lambda: Alignment(1, 0))
    stops: list[float] | None = None
    tile_mode: str | None = None
    rotation: float | None = None

    def wire(self) -> Any:
        return {"type": "linear", **super().wire()}


@dataclass
class RadialGradient(WireValue):
    """Colours blended outwards from `center` over `radius` (a fraction of the box)."""

    colors: list[Color] = field(default_factory=list)
    center: Alignment = field(default_factory=Alignment)
    radius: float = 0.5
    focal: Alignment | None = None
    focal_radius: float | None = None
    stops: list[float] | None = None
    tile_mode: str | None = None
    rotation: float | None = None

    def wire(self) -> Any:
        return {"type": "radial", **super().wire()}


@dataclass
class SweepGradient(WireValue):
    """Colours blended around `center` from `start_angle` to `end_angle` (radians)."""

    colors: list[Color] = field(default_factory=list)
    center: Alignment = field(default_factory=Alignment)
    start_angle: float = 0
    end_angle: float = 6.283185307179586
    stops: list[float] | None = None
    tile_mode: str | None = None
    rotation: float | None = None

    def wire(self) -> Any:
        return {"type": "sweep", **super().wire()}


Gradient = Union[LinearGradient, RadialGradient, SweepGradient]


def gradient_from_wire(value: Any) -> Gradient:
    kinds: dict[str, Any] = {"linear": LinearGradient, "radial": RadialGradient,
                             "sweep": SweepGradient}
    if not isinstance(value, dict) or value.get("type") not in kinds:
        raise ValueError(f"not a gradient: {value!r}")
    rest = {k: v for k, v in value.items() if k != "type"}
    return kinds[value["type"]].from_wire(rest)


@dataclass
class TextStyle(WireValue):
    """A text style ("textStyle", "labelStyle", "hintStyle", ...)."""

    size: float | None = None
    weight: str | None = None  # "bold", "normal", "w100" .. "w900"
    italic: bool | None = None
    font_family: str | None = None
    height: float | None = None
    color: Color | None = None
    bgcolor: Color | None = None
    letter_spacing: float | None = None
    decoration: int | None = None  # bits: 1 underline, 2 overline, 4 line through
    decoration_style: str | None = None
    decoration_color: Color | None = None
    decoration_thickness: float | None = None
    shadow: list[BoxShadow] | None = None


@dataclass
class Shape(WireValue):
    """An outlined shape: "roundedRectangle", "stadium", "circle", "beveledRectangle"
    or "continuousRectangle"; `radius` rounds the rectangle kinds."""

    type: str = "roundedRectangle"
    radius: float | BorderRadius | None = None


@dataclass
class Animation(WireValue):
    """How a property change is animated: milliseconds and a curve name ("easeInOut")."""

    duration: int = 1000
    curve: str | None = None


@dataclass
class Scale(WireValue):
    """A scale transform ("scale"): uniform and/or per axis, about `alignment`."""

    scale: float | None = None
    scale_x: float | None = None
    scale_y: float | None = None
    alignment: Alignment | None = None


@dataclass
class Rotate(WireValue):
    """A rotation ("rotate") by `angle` radians about `alignment`."""

    angle: float = 0  # radians
    alignment: Alignment | None = None


@dataclass
class Suggestion(WireValue):
    """One suggestion of an AutoComplete: `key` is matched against the typed text, `value` is
    listed and put into the field when chosen (either one missing takes the other)."""

    key: str | None = None
    value: str | None = None


_NESTED: dict[str, Any] = {"BoxShadow": BoxShadow, "BorderSide": BorderSide,
                           "BorderRadius": BorderRadius, "Alignment": Alignment,
                           "Offset": Offset}


# ---- enumerations: the names the client compares ---------------------------------

class MainAxisAlignment(str, enum.Enum):
    """How children share the main axis of a row or column."""

    START = "start"
    END = "end"
    CENTER = "center"
    SPACE_BETWEEN = "spaceBetween"
    SPACE_AROUND = "spaceAround"
    SPACE_EVENLY = "spaceEvenly"


class CrossAxisAlignment(str, enum.Enum):
    """How children line up across a row or column."""

    START = "start"
    END = "end"
    CENTER = "center"
    STRETCH = "stretch"
    BASELINE = "baseline"


class ScrollMode(str, enum.Enum):
    """Whether and how a row, column or view scrolls."""

    AUTO = "auto"
    ADAPTIVE = "adaptive"
    ALWAYS = "always"
    HIDDEN = "hidden"


class ClipBehavior(str, enum.Enum):
    """How content is clipped to its box."""

    NONE = "none"
    HARD_EDGE = "hardEdge"
    ANTI_ALIAS = "antiAlias"
    ANTI_ALIAS_WITH_SAVE_LAYER = "antiAliasWithSaveLayer"


class TextAlign(str, enum.Enum):
    """Horizontal alignment of text."""

    LEFT = "left"
    RIGHT = "right"
    CENTER = "center"
    JUSTIFY = "justify"
    START = "start"
    END = "end"


class TextOverflow(str, enum.Enum):
    """How text that does not fit ends."""

    CLIP = "clip"
    FADE = "fade"
    ELLIPSIS = "ellipsis"
    VISIBLE = "visible"


class FontWeight(str, enum.Enum):
    """Font weights by name."""

    NORMAL = "normal"
    BOLD = "bold"
    W100 = "w100"
    W200 = "w200"
    W300 = "w300"
    W400 = "w400"
    W500 = "w500"
    W600 = "w600"
    W700 = "w700"
    W800 = "w800"
    W900 = "w900"


class ImageFit(str, enum.Enum):
    """How a picture fits its box."""

    NONE = "none"
    CONTAIN = "contain"
    COVER = "cover"
    FILL = "fill"
    FIT_HEIGHT = "fitHeight"
    FIT_WIDTH = "fitWidth"
    SCALE_DOWN = "scaleDown"


class ImageRepeat(str, enum.Enum):
    """How a picture is tiled."""

    NO_REPEAT = "noRepeat"
    REPEAT = "repeat"
    REPEAT_X = "repeatX"
    REPEAT_Y = "repeatY"


class BoxShape(str, enum.Enum):
    """The shape of a container's decoration."""

    RECTANGLE = "rectangle"
    CIRCLE = "circle"


class ThemeMode(str, enum.Enum):
    """Light, dark, or as the system says."""

    SYSTEM = "system"
    LIGHT = "light"
    DARK = "dark"


class LabelPosition(str, enum.Enum):
    """Which side of a checkbox, switch or radio its label goes."""

    RIGHT = "right"
    LEFT = "left"


class BorderKind(str, enum.Enum):
    """The border of a text field or dropdown."""

    OUTLINE = "outline"
    UNDERLINE = "underline"
    NONE = "none"


class KeyboardType(str, enum.Enum):
    """The kind of soft keyboard a text field asks for."""

    TEXT = "text"
    MULTILINE = "multiline"
    NUMBER = "number"
    PHONE = "phone"
    DATETIME = "datetime"
    EMAIL = "email"
    URL = "url"
    VISIBLE_PASSWORD = "visiblePassword"
    NAME = "name"
    STREET_ADDRESS = "streetAddress"
    NONE = "none"


class Capitalization(str, enum.Enum):
    """Which letters a text field capitalises."""

    NONE = "none"
    WORDS = "words"
    SENTENCES = "sentences"
    CHARACTERS = "characters"


class SliderInteraction(str, enum.Enum):
    """What a slider reacts to."""

    TAP_AND_SLIDE = "tapAndSlide"
    TAP_ONLY = "tapOnly"
    SLIDE_ONLY = "slideOnly"
    SLIDE_THUMB = "slideThumb"


class VisibilityMode(str, enum.Enum):
    """When an iOS-styled text field shows its prefix or suffix."""

    NEVER = "never"
    EDITING = "editing"
    NOT_EDITING = "notEditing"
    ALWAYS = "always"


class SwitchTransition(str, enum.Enum):
    """How an AnimatedSwitcher swaps its content."""

    FADE = "fade"
    SCALE = "scale"
    ROTATION = "rotation"


class NavigationLabelBehavior(str, enum.Enum):
    """Which destinations of a navigation bar show their label."""

    ALWAYS_SHOW = "alwaysShow"
    ALWAYS_HIDE = "alwaysHide"
    ONLY_SHOW_SELECTED = "onlyShowSelected"


class RailLabelType(str, enum.Enum):
    """Which destinations of a navigation rail show their label."""

    NONE = "none"
    SELECTED = "selected"
    ALL = "all"


class TabAlignment(str, enum.Enum):
    """Where the tabs stand in their bar."""

    START = "start"
    START_OFFSET = "startOffset"
    FILL = "fill"
    CENTER = "center"


class SnackBarBehavior(str, enum.Enum):
    """Where a snack bar stands: across the bottom, or floating above it."""

    FIXED = "fixed"
    FLOATING = "floating"


class DismissDirection(str, enum.Enum):
    """The swipes that dismiss a snack bar or a dismissible."""

    VERTICAL = "vertical"
    HORIZONTAL = "horizontal"
    END_TO_START = "endToStart"
    START_TO_END = "startToEnd"
    UP = "up"
    DOWN = "down"
    NONE = "none"


# ---- conversion from the wire text back to a declared type ----------------------

def from_wire(text: str | None, kind: Any) -> Any:
    """The Python value of a property text for the declared `kind` (a type or a
    tuple of types, tried in order). Unreadable text comes back as it is."""
    if text is None:
        return None
    kinds = kind if isinstance(kind, tuple) else (kind,)
    for k in kinds:
        try:
            return _one_from_wire(text, k)
        except (ValueError, TypeError, KeyError):
            continue
    return text


def _one_from_wire(text: str, kind: Any) -> Any:
    if kind is bool:
        lowered = text.lower()
        if lowered not in ("true", "false"):
            raise ValueError(text)
        return lowered == "true"
    if kind is int:
        number = float(text)
        if not number.is_integer():
            raise ValueError(text)
        return int(number)
    if kind is float:
        return float(text)
    if kind is str or kind is object:
        return text
    if isinstance(kind, type) and issubclass(kind, enum.Enum):
        for member in kind:
            if str(member.value).lower() == text.lower():
                return member
        raise ValueError(text)
    if kind is Gradient:
        return gradient_from_wire(json.loads(text))
    if isinstance(kind, type) and issubclass(kind, WireValue):
        return kind.from_wire(json.loads(text))
    if kind in (dict, list):
        value = json.loads(text)
        if not isinstance(value, kind):
            raise TypeError(text)
        return value
    raise TypeError(f"no conversion to {kind!r}")


# ---- file picker and Markdown -----------------------------------------------------

class FilePickerFileType(str, enum.Enum):
    """The kind of files a file dialog offers (a list of allowed extensions makes it custom)."""

    ANY = "any"
    MEDIA = "media"
    IMAGE = "image"
    VIDEO = "video"
    AUDIO = "audio"
    CUSTOM = "custom"


@dataclass
class FilePickerUploadFile(WireValue):
    """Where to upload one picked file: `upload_url` (a path alone goes to the page's own host)
    and the HTTP `method`."""

    name: str
    upload_url: str
    method: str = "PUT"


class MarkdownExtensionSet(str, enum.Enum):
    """The Markdown dialect: CommonMark alone, or with tables, strikethrough, task lists and
    autolinks (the two GitHub sets)."""

    NONE = "none"
    COMMONMARK = "commonMark"
    GITHUB_WEB = "gitHubWeb"
    GITHUB_FLAVORED = "gitHubFlavored"
