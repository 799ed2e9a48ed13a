"""A paint app: draw free-hand on a canvas with the pointer.

Each stroke is one path shape that grows while the pointer drags; pick a colour, a width and
a dashed or solid line, undo the last stroke or clear the sheet. The canvas reports its size,
shown in the status line. The sheet starts with a small picture made of the canvas's shapes
(gradients, arcs, text, a shadow); PAINT_BLANK=1 starts with an empty sheet, PAINT_THEME=dark
shows the dark theme.
"""

import math
import os
from dataclasses import dataclass

import dorvo
from dorvo import (
    Alignment, Arc, BlendMode, Canvas, CanvasResizeEvent, CanvasText, Circle, ClosePath, ColorFill, Column,
    Container, CubicTo, DragStartEvent, DragUpdateEvent, Fill, GestureDetector, IconButton, Line, LineTo, MoveTo, Oval,
    Paint, PaintingStyle, PaintLinearGradient, PaintRadialGradient, PaintSweepGradient, Path, PathOval, Points,
    PointMode, Rect, Row, Shadow, Slider, StrokeCap, StrokeJoin, Switch, Text, TextStyle, ThemeMode,
)

COLORS = ["#1B1B1F", "#D32F2F", "#F57C00", "#FBC02D", "#388E3C", "#1976D2", "#7B1FA2"]


@dataclass
class Brush:
    color: str = COLORS[1]
    width: float = 4.0
    dashed: bool = False


def picture() -> list[dorvo.Control]:
    """A small landscape showing the kinds of shapes a canvas draws."""
    sky = Fill(Paint(gradient=PaintLinearGradient((0, 0), (0, 300), ["#81D4FA", "#E1F5FE"])))
    sun = Circle(520, 80, 44, paint=Paint(gradient=PaintRadialGradient((520, 80), 44, ["#FFF59D", "#FF9800"])))
    hills = Path([MoveTo(0, 300), CubicTo(120, 200, 220, 320, 360, 250), CubicTo(460, 200, 560, 260, 640, 230),
                  LineTo(640, 360), LineTo(0, 360), ClosePath()],
                 paint=Paint(gradient=PaintLinearGradient((0, 200), (0, 360), ["#81C784", "#2E7D32"])))
    house_shadow = Shadow([MoveTo(120, 210), LineTo(220, 210), LineTo(220, 290), LineTo(120, 290), ClosePath()],
                          color="#000000", elevation=6)
    house = Rect(120, 210, 100, 80, border_radius=4, paint=Paint(color="#FFCC80"))
    roof = Path([MoveTo(110, 212), LineTo(170, 160), LineTo(230, 212), ClosePath()],
                paint=Paint(color="#8D6E63", style=PaintingStyle.FILL))
    door = Rect(158, 245, 24, 45, border_radius=dorvo.BorderRadius(12, 12, 0, 0), paint=Paint(color="#6D4C41"))
    wheel = Circle(400, 130, 30, paint=Paint(gradient=PaintSweepGradient(
        (400, 130), ["#E53935", "#FDD835", "#43A047", "#1E88E5", "#E53935"])))
    rainbow = Arc(250, 40, 200, 160, start_angle=math.pi, sweep_angle=math.pi,
                  paint=Paint(color="#7E57C2", style=PaintingStyle.STROKE, stroke_width=6))
    path_dash = Line(20, 340, 620, 340, paint=Paint(color="#5D4037", stroke_width=3, stroke_dash_pattern=[14, 8]))
    birds = Points([(300, 60), (310, 52), (310, 52), (320, 60), (336, 74), (344, 68), (344, 68), (352, 74)],
                   point_mode=PointMode.LINES,
                   paint=Paint(color="#37474F", stroke_width=2, stroke_cap=StrokeCap.ROUND))
    pond = Oval(430, 290, 120, 36, paint=Paint(color="#4FC3F7"))
    title = CanvasText(320, 24, "Draw here", alignment=Alignment(0, 0),
                       style=TextStyle(size=20, weight="bold", color="#263238"))
    sign = CanvasText(600, 200, "paint", rotate=-0.35, alignment=Alignment(0, 0),
                      style=TextStyle(size=14, italic=True, color="#4E342E"))
    evening = ColorFill("#FFF3E0", blend_mode=BlendMode.MULTIPLY)  # a warm light over all of it
    return [sky, hills, house_shadow, house, roof, door, sun, wheel, rainbow, path_dash, birds, pond, evening, title, sign]


def main(page: dorvo.Page) -> None:
    page.title = "Paint"
    page.theme_mode = ThemeMode(os.environ.get("PAINT_THEME", "light"))
    brush = Brush()
    status = Text("Drag on the sheet to draw.", size=13, color="onSurfaceVariant")
    canvas = Canvas([] if os.environ.get("PAINT_BLANK") else picture(), resize_interval=100)
    strokes: list[Path] = []

    def resized(e: CanvasResizeEvent[Canvas]) -> None:
        status.value = f"Sheet {e.width:.0f} × {e.height:.0f} · {len(strokes)} strokes"
        status.update()

    canvas.on_resize = resized

    def stroke_paint() -> Paint:
        return Paint(color=brush.color, style=PaintingStyle.STROKE, stroke_width=brush.width,
                     stroke_cap=StrokeCap.ROUND, stroke_join=StrokeJoin.ROUND,
                     stroke_dash_pattern=[brush.width * 3, brush.width * 2] if brush.dashed else None)

    def start(e: DragStartEvent[GestureDetector]) -> None:
        stroke = Path([MoveTo(e.local_x, e.local_y), LineTo(e.local_x, e.local_y)], paint=stroke_paint())
        strokes.append(stroke)
        canvas.controls.append(stroke)
        canvas.update()

    def move(e: DragUpdateEvent[GestureDetector]) -> None:
        if not strokes:
            return
        stroke = strokes[-1]
        stroke.elements = [*(stroke.elements or []), LineTo(e.local_x, e.local_y)]
        stroke.update()

    def undo(e: dorvo.ControlEvent[IconButton]) -> None:
        if strokes:
            canvas.controls.remove(strokes.pop())
            canvas.update()

    def clear(e: dorvo.ControlEvent[IconButton]) -> None:
        canvas.controls = [c for c in canvas.controls if c.slot is not None]
        strokes.clear()
        canvas.update()

    sheet = GestureDetector(canvas, on_pan_start=start, on_pan_update=move, drag_interval=16,
                            mouse_cursor="precise")

    swatches: list[Container] = []

    def pick(color: str) -> None:
        brush.color = color
        for swatch in swatches:
            swatch.border = dorvo.Border.all(3, "primary") if swatch.data == color else dorvo.Border.all(1, "outline")
        page.update()

    def picker(color: str) -> "dorvo.EventHandler[dorvo.ControlEvent[Container]]":
        return lambda e: pick(color)

    for color in COLORS:
        swatches.append(Container(width=28, height=28, bgcolor=color, border_radius=14, data=color,
                                  tooltip=f"Colour {color}", on_click=picker(color)))

    def set_width(e: dorvo.ControlEvent[Slider]) -> None:
        brush.width = float(e.data)

    def set_dashed(e: dorvo.ToggleEvent[Switch]) -> None:
        brush.dashed = e.value is True

    tools = Row([*swatches,
                 Text("Width", size=13), Slider(value=4, min=1, max=24, divisions=23, width=160, label="{value}",
                                                on_change=set_width),
                 Switch(label="Dashed", on_change=set_dashed),
                 IconButton("undo", tooltip="Undo the last stroke", on_click=undo),
                 IconButton("delete", tooltip="Clear the sheet", on_click=clear)],
                spacing=10, vertical_alignment=dorvo.CrossAxisAlignment.CENTER, wrap=True)
    page.add(Column([tools,
                     Container(sheet, expand=True, bgcolor="#FFFFFF", border_radius=12,
                               border=dorvo.Border.all(1, "outlineVariant"), clip_behavior=dorvo.ClipBehavior.HARD_EDGE),
                     status], expand=True, spacing=12, horizontal_alignment=dorvo.CrossAxisAlignment.STRETCH))
    pick(brush.color)


if __name__ == "__main__":
    dorvo.app(main)
