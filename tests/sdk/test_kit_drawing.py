"""The canvas and chart classes: the wire forms the client's decoders read."""

import json

import pytest

import dorvo as d


@pytest.mark.parametrize("value, wire", [
    (d.Paint(color="red", style=d.PaintingStyle.STROKE, stroke_width=2, stroke_cap=d.StrokeCap.ROUND,
             stroke_dash_pattern=[10, 5], blend_mode=d.BlendMode.MULTIPLY, blur_image=d.Blur(4, 8)),
     {"color": "red", "style": "stroke", "stroke_width": 2, "stroke_cap": "round",
      "stroke_dash_pattern": [10, 5], "blend_mode": "multiply",
      "blur_image": {"sigma_x": 4, "sigma_y": 8}}),
    (d.Paint(gradient=d.PaintLinearGradient((0, 0), (100, 0), ["red", "blue"], color_stops=[0, 1],
                                            tile_mode=d.TileMode.MIRROR)),
     {"gradient": {"type": "linear", "colors": ["red", "blue"], "color_stops": [0, 1],
                   "tile_mode": "mirror", "begin": [0.0, 0.0], "end": [100.0, 0.0]}}),
    (d.PaintRadialGradient((50, 50), 20, ["red", "blue"], focal=(40, 40), focal_radius=2),
     {"type": "radial", "radius": 20, "colors": ["red", "blue"], "focal_radius": 2,
      "center": [50.0, 50.0], "focal": [40.0, 40.0]}),
    (d.PaintSweepGradient((10, 10), ["red", "blue"], start_angle=0, end_angle=3.14),
     {"type": "sweep", "colors": ["red", "blue"], "start_angle": 0, "end_angle": 3.14,
      "center": [10.0, 10.0]}),
    (d.SubPath([d.MoveTo(0, 0), d.ConicTo(5, 0, 10, 10, w=0.5), d.ClosePath()], x=3, y=4),
     {"type": "subpath", "x": 3, "y": 4, "elements": [
         {"type": "moveto", "x": 0, "y": 0},
         {"type": "conicto", "cp1x": 5, "cp1y": 0, "x": 10, "y": 10, "w": 0.5}, {"type": "close"}]}),
    (d.ArcTo(10, 0, radius=5, large_arc=True),
     {"type": "arcto", "x": 10, "y": 0, "radius": 5, "rotation": 0, "large_arc": True, "clockwise": True}),
    (d.ChartCircleDot(radius=3), {"type": "circle", "radius": 3}),
    (d.ChartGridLines(color="red", dash_pattern=[4, 2], interval=5),
     {"color": "red", "dash_pattern": [4, 2], "interval": 5}),
])
def test_values_take_the_json_form_the_client_decodes(value, wire):
    assert value.wire() == wire


def test_canvas_shapes_are_children_and_the_content_a_slot():
    label = d.Text("over")
    canvas = d.Canvas([d.Line(0, 0, 100, 0), d.CanvasText(50, 50, "hi", spans=[d.TextSpan("!")])],
                      content=label, resize_interval=50, on_resize=print)
    assert [c.type for c in canvas.shapes] == ["line", "text"] and canvas.content is label
    assert canvas.props == {"resizeinterval": "50", "onresize": "true"}
    assert canvas.shapes[0].props == {"x1": "0", "y1": "0", "x2": "100", "y2": "0"}
    assert canvas.shapes[1].controls[0].type == "textspan"


def test_chart_axes_and_labels_take_their_one_letter_names_on_the_wire():
    axis = d.ChartAxis(d.Text("Month"), [d.ChartAxisLabel(1, d.Text("Jan"))], labels_size=30)
    chart = d.LineChart([d.LineChartData([d.LineChartDataPoint(1, 2)])], bottom_axis=axis)
    assert axis.slot == "b" and chart.bottom_axis is axis and chart.left_axis is None
    assert [(c.type, c.slot) for c in axis.controls] == [("axislabel", "l"), ("text", "t")]
    assert axis.title is not None and axis.title.slot == "t" and len(axis.labels) == 1
    assert [c.type for c in chart.series] == ["data"]


@pytest.mark.parametrize("cls, data, fields", [
    (d.LineChartEvent, {"type": "PointerHoverEvent", "spots": [{"bar_index": 1, "spot_index": 4}]},
     {"type": "PointerHoverEvent", "spots": [d.LineChartEventSpot(1, 4)]}),
    (d.BarChartEvent, {"type": "TapUpEvent", "group_index": None, "rod_index": None, "stack_item_index": None},
     {"type": "TapUpEvent", "group_index": None, "rod_index": None}),
    (d.BarChartEvent, {"type": "TapDownEvent", "group_index": 2, "rod_index": 0, "stack_item_index": 1},
     {"group_index": 2, "rod_index": 0, "stack_item_index": 1}),
    (d.PieChartEvent, {"type": "PointerExitEvent", "section_index": None}, {"section_index": None}),
    (d.CanvasResizeEvent, {"w": 300.5, "h": 200}, {"width": 300.5, "height": 200.0}),
])
def test_chart_and_canvas_events_parse_their_data(cls, data, fields):
    event = cls.parse(None, "chart_event", json.dumps(data))
    assert {k: getattr(event, k) for k in fields} == fields
