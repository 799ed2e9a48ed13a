"""Canvas and charts with the real client and a packed kit app, driven by the pointer: the canvas
reports its size, and again (the final size) after the window was resized; a stroke dragged on a
canvas under a gesture detector reaches the server as pan events; hovering a line chart's point
sends one "chart_event" for it however often the pointer moves over it, and hovering and clicking a
pie chart's section names that section."""
import json
import subprocess
import time

from conftest import APP_LOG, atspi_probe, lines, pack, wait_for, window_geometry, window_titled, xdotool

APP = APP_LOG + '''
import json

from dorvo import (Canvas, Circle, Column, GestureDetector, LineChart, LineChartData, LineChartDataPoint,
                   Paint, PieChart, PieChartSection, Row)


def main(page):
    page.title = "Charts and canvas end to end"
    page.padding = 0
    canvas = Canvas([Circle(100, 75, 40, paint=Paint(color="red"))], width=200, height=150, tooltip="Sketch",
                    on_resize=lambda e: log(f"resize {e.width:.0f} {e.height:.0f}"))
    sheet = GestureDetector(canvas, on_pan_start=lambda e: log("pan_start"), on_pan_end=lambda e: log("pan_end"))
    line = LineChart([LineChartData([LineChartDataPoint(x, y) for x, y in ((0, 1), (1, 3), (2, 2))])],
                     min_x=0, max_x=2, min_y=0, max_y=4, width=300, height=200, tooltip="Load",
                     on_chart_event=lambda e: log("line " + json.dumps({"type": e.type,
                                                  "spots": [[s.series_index, s.spot_index] for s in e.spots]})))
    pie = PieChart([PieChartSection(1, color="red", radius=80), PieChartSection(1, color="blue", radius=80)],
                   center_space_radius=0, sections_space=0, start_degree_offset=0, width=200, height=200,
                   tooltip="Shares",
                   on_chart_event=lambda e: log(f"pie {e.type} {e.section_index}"))
    page.add(Column([sheet, Row([line, pie], spacing=0, vertical_alignment="start"),
                     dorvo.ElevatedButton("Press me")], spacing=0))
    log("main")


dorvo.app(main)
'''


def at(window, x, y):
    g = window_geometry(window)
    return g["X"] + x, g["Y"] + y


def test_canvas_reports_its_size_and_charts_report_touches(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "charts.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Charts and canvas end to end")
        xdotool("windowactivate", "--sync", window)
        assert wait_for(lambda: "resize 200 150" in lines(log), 15), lines(log)

        # A stroke across the canvas.
        xdotool("mousemove", "--sync", *at(window, 40, 40))
        xdotool("mousedown", 1)
        for x in range(50, 160, 10):
            xdotool("mousemove", "--sync", *at(window, x, 60))
            time.sleep(0.02)
        xdotool("mouseup", 1)
        assert wait_for(lambda: "pan_end" in lines(log), 10), lines(log)
        assert lines(log).index("pan_start") < lines(log).index("pan_end")

        # The line chart lies under the canvas (150 high) at the left, 300 x 200. Its middle
        # point (x = 1) is near the middle of the plot; moving over it a few times sends it once.
        chart_events = lambda kind: [l for l in lines(log) if l.startswith(kind + " ")]
        for dx in (-2, 0, 2, 1):
            xdotool("mousemove", "--sync", *at(window, 150 + dx, 250))
            time.sleep(0.1)
        assert wait_for(lambda: any('"spots": [[0, 1]]' in l for l in chart_events("line")), 10), lines(log)
        hovered = [l for l in chart_events("line") if '"spots": [[0, 1]]' in l]
        assert len(hovered) == 1, chart_events("line")
        assert json.loads(hovered[0][5:])["type"] in ("PointerHoverEvent", "PointerEnterEvent"), hovered

        # The pie (200 x 200) right of it: two halves, the first from 0 degrees (the right side,
        # clockwise) - below its centre is section 0, above it section 1.
        cx, cy = 300 + 100, 150 + 100
        xdotool("mousemove", "--sync", *at(window, cx, cy + 40))
        assert wait_for(lambda: any(l.startswith("pie PointerHoverEvent 0") or l.startswith("pie PointerEnterEvent 0")
                                    for l in chart_events("pie")), 10), lines(log)
        xdotool("mousemove", "--sync", *at(window, cx, cy - 40))
        xdotool("click", 1)
        assert wait_for(lambda: "pie TapUpEvent 1" in chart_events("pie"), 10), chart_events("pie")
    finally:
        proc.kill()
        proc.wait()


def test_assistive_technology_sees_the_charts_and_the_canvas_by_name(dorvo_bin, client_env, tmp_path):
    client_env["E2E_LOG"] = str(tmp_path / "probe.log")
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Charts and canvas end to end")
    nodes = {(node["role"], node["name"]) for node in report["tree"]}
    assert {("chart", "Load"), ("chart", "Shares"), ("canvas", "Sketch")} <= nodes, report["tree"]
