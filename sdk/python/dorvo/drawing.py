"""What a Canvas draws with: paints, their gradients, and the elements of a path.

A shape's `paint` is a `Paint`; a Path or Shadow shape's `elements` is a list of
path elements (MoveTo, LineTo, CubicTo, ...). Points are canvas coordinates in
logical pixels, angles are radians, clockwise from the positive x axis.

    Path(elements=[MoveTo(0, 0), LineTo(100, 0), LineTo(50, 80), ClosePath()],
         paint=Paint(color="primary", style=PaintingStyle.STROKE, stroke_width=2))
"""

from __future__ import annotations

import enum
from dataclasses import dataclass, field
from typing import Any, ClassVar, Union

from .values import Color, WireValue, _jsonable

Point = tuple[float, float]
"""A canvas point (x, y)."""


class PaintingStyle(str, enum.Enum):
    FILL = "fill"
    STROKE = "stroke"


class StrokeCap(str, enum.Enum):
    BUTT = "butt"
    ROUND = "round"
    SQUARE = "square"


class StrokeJoin(str, enum.Enum):
    MITER = "miter"
    ROUND = "round"
    BEVEL = "bevel"


class TileMode(str, enum.Enum):
    """What a gradient paints beyond its ends."""

    CLAMP = "clamp"
    REPEATED = "repeated"
    MIRROR = "mirror"
    DECAL = "decal"


class PointMode(str, enum.Enum):
    """How a Points shape joins its points: dots, separate pairs, or one polyline."""

    POINTS = "points"
    LINES = "lines"
    POLYGON = "polygon"


class BlendMode(str, enum.Enum):
    """How a paint is composited with what is already drawn."""

    CLEAR = "clear"
    SRC = "src"
    DST = "dst"
    SRC_OVER = "srcOver"
    DST_OVER = "dstOver"
    SRC_IN = "srcIn"
    DST_IN = "dstIn"
    SRC_OUT = "srcOut"
    DST_OUT = "dstOut"
    SRC_ATOP = "srcATop"
    DST_ATOP = "dstATop"
    XOR = "xor"
    PLUS = "plus"
    MODULATE = "modulate"
    SCREEN = "screen"
    OVERLAY = "overlay"
    DARKEN = "darken"
    LIGHTEN = "lighten"
    COLOR_DODGE = "colorDodge"
    COLOR_BURN = "colorBurn"
    HARD_LIGHT = "hardLight"
    SOFT_LIGHT = "softLight"
    DIFFERENCE = "difference"
    EXCLUSION = "exclusion"
    MULTIPLY = "multiply"
    HUE = "hue"
    SATURATION = "saturation"
    COLOR = "color"
    LUMINOSITY = "luminosity"


def _point(value: Point | None) -> list[float] | None:
    return None if value is None else [float(value[0]), float(value[1])]


@dataclass
class PaintLinearGradient(WireValue):
    """Colours blended along the line from `begin` to `end` (canvas points)."""

    begin: Point
    end: Point
    colors: list[Color] = field(default_factory=list)
    color_stops: list[float] | None = None
    tile_mode: TileMode | None = None

    def wire(self) -> Any:
        return {"type": "linear", **super().wire(), "begin": _point(self.begin), "end": _point(self.end)}


@dataclass
class PaintRadialGradient(WireValue):
    """Colours blended outwards from `center` over `radius` pixels; `focal` moves the
    point the colours start from."""

    center: Point
    radius: float
    colors: list[Color] = field(default_factory=list)
    color_stops: list[float] | None = None
    tile_mode: TileMode | None = None
    focal: Point | None = None
    focal_radius: float | None = None

    def wire(self) -> Any:
        out = {"type": "radial", **super().wire(), "center": _point(self.center)}
        if self.focal is not None:
            out["focal"] = _point(self.focal)
        return out


@dataclass
class PaintSweepGradient(WireValue):
    """Colours blended around `center` from `start_angle` to `end_angle`."""

    center: Point
    colors: list[Color] = field(default_factory=list)
    color_stops: list[float] | None = None
    tile_mode: TileMode | None = None
    start_angle: float | None = None
    end_angle: float | None = None
    rotation: float | None = None

    def wire(self) -> Any:
        return {"type": "sweep", **super().wire(), "center": _point(self.center)}


PaintGradient = Union[PaintLinearGradient, PaintRadialGradient, PaintSweepGradient]


@dataclass
class Blur(WireValue):
    """A Gaussian blur of what a paint draws."""

    sigma_x: float = 0
    sigma_y: float = 0
    tile_mode: TileMode | None = None


@dataclass
class Paint(WireValue):
    """How a shape is drawn: filled or stroked, in a colour or a gradient. Left at None,
    a field keeps the default: black, filled, hairline, butt caps, miter joins."""

    color: Color | None = None
    style: PaintingStyle | None = None
    stroke_width: float | None = None
    stroke_cap: StrokeCap | None = None
    stroke_join: StrokeJoin | None = None
    stroke_miter_limit: float | None = None
    stroke_dash_pattern: list[float] | None = None  # dash, gap, dash, ... (lines and paths)
    gradient: PaintGradient | None = None
    blend_mode: BlendMode | None = None
    blur_image: float | Blur | None = None
    anti_alias: bool | None = None


# ---- path elements -----------------------------------------------------------------


class PathElement(WireValue):
    """One step of a path; `_TYPE` is its name on the wire."""

    _TYPE: ClassVar[str] = ""

    def wire(self) -> Any:
        return {"type": self._TYPE, **super().wire()}


@dataclass
class MoveTo(PathElement):
    """Starts a new sub-path at (x, y)."""

    x: float
    y: float
    _TYPE: ClassVar[str] = "moveto"


@dataclass
class LineTo(PathElement):
    x: float
    y: float
    _TYPE: ClassVar[str] = "lineto"


@dataclass
class CubicTo(PathElement):
    """A cubic Bézier curve to (x, y) with two control points."""

    cp1x: float
    cp1y: float
    cp2x: float
    cp2y: float
    x: float
    y: float
    _TYPE: ClassVar[str] = "cubicto"


@dataclass
class ConicTo(PathElement):
    """A conic curve to (x, y) through the control point, with weight `w` (1: a quadratic
    Bézier curve; below 1 an ellipse arc, above 1 a hyperbola)."""

    cp1x: float
    cp1y: float
    x: float
    y: float
    w: float = 1
    _TYPE: ClassVar[str] = "conicto"


@dataclass
class ArcTo(PathElement):
    """An elliptical arc to (x, y) with radius `radius`, the ellipse turned by `rotation`;
    `large_arc` and `clockwise` choose which of the four arcs."""

    x: float
    y: float
    radius: float = 0
    rotation: float = 0
    large_arc: bool = False
    clockwise: bool = True
    _TYPE: ClassVar[str] = "arcto"


@dataclass
class PathArc(PathElement):
    """A new sub-path: the arc of the oval inscribed in the rectangle."""

    x: float
    y: float
    width: float
    height: float
    start_angle: float = 0
    sweep_angle: float = 0
    _TYPE: ClassVar[str] = "arc"


@dataclass
class PathOval(PathElement):
    x: float
    y: float
    width: float
    height: float
    _TYPE: ClassVar[str] = "oval"


@dataclass
class PathRect(PathElement):
    x: float
    y: float
    width: float
    height: float
    border_radius: float | Any | None = None  # a number or a BorderRadius
    _TYPE: ClassVar[str] = "rect"


@dataclass
class SubPath(PathElement):
    """Another path added shifted by (x, y)."""

    elements: list[PathElement] = field(default_factory=list)
    x: float = 0
    y: float = 0
    _TYPE: ClassVar[str] = "subpath"

    def wire(self) -> Any:
        return {"type": self._TYPE, "elements": _jsonable(self.elements), "x": self.x, "y": self.y}


@dataclass
class ClosePath(PathElement):
    """Closes the current sub-path with a line to its start."""

    _TYPE: ClassVar[str] = "close"
