"""Dorvo: write desktop user interfaces in Python.

    import dorvo
    from dorvo import Text

    def main(page: dorvo.Page) -> None:
        page.add(Text("Hello"))

    dorvo.app(main)
"""

from ._version import __version__
from .control import Control, Event
from .controls import *  # noqa: F401,F403  (the typed control classes)
from .controls import __all__ as _controls
from .events import (
    ControlEvent, DragEndEvent, DragStartEvent, DragUpdateEvent, EventHandler, HoverEvent,
    KeyboardEvent, LongPressEvent, MultiTapEvent, ResizeEvent, RouteChangeEvent, ScaleEndEvent,
    ScaleStartEvent, ScaleUpdateEvent, ScrollEvent, SliderEvent, TapEvent, ToggleEvent,
)
from .page import ClientStorage, MethodError, Page
from .server import AppServer, app, run, serve
from .values import (
    Alignment, Animation, Border, BorderKind, BorderRadius, BorderSide, BoxShadow, BoxShape,
    Capitalization, ClipBehavior, Color, CrossAxisAlignment, FontWeight, Gradient, ImageFit,
    ImageRepeat, KeyboardType, LabelPosition, LinearGradient, MainAxisAlignment, Margin, Offset,
    Padding, RadialGradient, Rotate, Scale, ScrollMode, Shape, SliderInteraction, SweepGradient,
    SwitchTransition, TextAlign, TextOverflow, TextStyle, ThemeMode, VisibilityMode,
)
# The navigation bars, rail, drawer and tabs.
from .events import SelectionEvent
from .values import NavigationLabelBehavior, RailLabelType, TabAlignment
# Drag and drop.
from .events import DismissUpdateEvent, DragTargetEvent
# Dialogs, sheets and messages.
from .values import DismissDirection, SnackBarBehavior
# Search.
from .values import Suggestion
# Canvas and charts.
from .charts import ChartCircleDot, ChartCrossDot, ChartDot, ChartGridLines, ChartLineStyle, ChartSquareDot
from .drawing import (
    ArcTo, BlendMode, Blur, ClosePath, ConicTo, CubicTo, LineTo, MoveTo, Paint, PaintingStyle,
    PaintLinearGradient, PaintRadialGradient, PaintSweepGradient, PathArc, PathElement, PathOval,
    PathRect, PointMode, StrokeCap, StrokeJoin, SubPath, TileMode,
)
from .events import (
    BarChartEvent, CanvasResizeEvent, LineChartEvent, LineChartEventSpot, PieChartEvent,
)
from .events import FilePickerFile, FilePickerResultEvent, FilePickerUploadEvent
from .values import FilePickerFileType, FilePickerUploadFile, MarkdownExtensionSet

__all__ = [
    "AppServer", "ClientStorage", "Control", "ControlEvent", "Event", "EventHandler",
    "MethodError", "Page", "__version__", "app", "run", "serve",
    # events
    "DragEndEvent", "DragStartEvent", "DragUpdateEvent", "HoverEvent", "KeyboardEvent",
    "LongPressEvent", "MultiTapEvent", "ResizeEvent", "RouteChangeEvent", "ScaleEndEvent",
    "ScaleStartEvent", "ScaleUpdateEvent", "ScrollEvent", "SliderEvent", "TapEvent", "ToggleEvent",
    # values
    "Alignment", "Animation", "Border", "BorderKind", "BorderRadius", "BorderSide", "BoxShadow",
    "BoxShape", "Capitalization", "ClipBehavior", "Color", "CrossAxisAlignment", "FontWeight",
    "Gradient", "ImageFit", "ImageRepeat", "KeyboardType", "LabelPosition", "LinearGradient",
    "MainAxisAlignment", "Margin", "Offset", "Padding", "RadialGradient", "Rotate", "Scale",
    "ScrollMode", "Shape", "SliderInteraction", "SweepGradient", "SwitchTransition", "TextAlign",
    "TextOverflow",
    "TextStyle", "ThemeMode", "VisibilityMode",
    "SelectionEvent", "NavigationLabelBehavior", "RailLabelType", "TabAlignment",
    "DismissUpdateEvent", "DragTargetEvent",
    "DismissDirection", "SnackBarBehavior",
    "Suggestion",
    "ChartCircleDot", "ChartCrossDot", "ChartDot", "ChartGridLines", "ChartLineStyle",
    "ChartSquareDot",
    "ArcTo", "BlendMode", "Blur", "ClosePath", "ConicTo", "CubicTo", "LineTo", "MoveTo", "Paint",
    "PaintingStyle", "PaintLinearGradient", "PaintRadialGradient", "PaintSweepGradient", "PathArc",
    "PathElement", "PathOval", "PathRect", "PointMode", "StrokeCap", "StrokeJoin", "SubPath",
    "TileMode",
    "BarChartEvent", "CanvasResizeEvent", "LineChartEvent", "LineChartEventSpot", "PieChartEvent",
    "FilePickerFile", "FilePickerResultEvent", "FilePickerUploadEvent", "FilePickerFileType",
    "FilePickerUploadFile", "MarkdownExtensionSet",
    *_controls,
]
