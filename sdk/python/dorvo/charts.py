"""Values the charts take: line styles for grids and spot lines, and point dots.

    LineChart(horizontal_grid_lines=ChartGridLines(color="outlineVariant", width=1),
              data_series=[LineChartData([LineChartDataPoint(0, 1), LineChartDataPoint(1, 3)],
                                         point=ChartCircleDot(radius=3))])
"""

from __future__ import annotations

from dataclasses import dataclass
from typing import Any, Union

from .values import Color, WireValue


@dataclass
class ChartLineStyle(WireValue):
    """A line of a chart: spot lines above or below a series, a touched point's indicator."""

    color: Color | None = None
    width: float | None = None
    dash_pattern: list[int] | None = None  # dash, gap, dash, ...


@dataclass
class ChartGridLines(ChartLineStyle):
    """The grid lines of one direction, every `interval` units of the axis (chosen by the
    chart when None)."""

    interval: float | None = None


@dataclass
class ChartCircleDot(WireValue):
    """A round dot on a point; colours default to the point's colour and a darker stroke."""

    color: Color | None = None
    radius: float | None = None
    stroke_color: Color | None = None
    stroke_width: float | None = None

    def wire(self) -> Any:
        return {"type": "circle", **super().wire()}


@dataclass
class ChartSquareDot(WireValue):
    color: Color | None = None
    size: float | None = None
    stroke_color: Color | None = None
    stroke_width: float | None = None

    def wire(self) -> Any:
        return {"type": "square", **super().wire()}


@dataclass
class ChartCrossDot(WireValue):
    color: Color | None = None
    size: float | None = None
    width: float | None = None

    def wire(self) -> Any:
        return {"type": "cross", **super().wire()}


ChartDot = Union[ChartCircleDot, ChartSquareDot, ChartCrossDot]
"""How a point is marked; `True` gives the default dot and `False` none."""
