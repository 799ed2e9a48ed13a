"""A live dashboard: a line, a bar and a pie chart fed by a timer in Python.

The line chart shows the last minute of two signals (a point every DASH_INTERVAL ms, 500 by
default); the bars show requests per weekday, stacked by outcome, with this week beside last
week; the pie shows where the traffic comes from, with an icon badge on each section. Every
chart reports the pointer: hover or click one and the status line says what is under it.
DASH_THEME=dark shows the dark theme; DASH_STATIC=1 stops the timer (for screenshots).
"""

import asyncio
import math
import os
import random

import dorvo
from dorvo import (
    Alignment, BarChart, BarChartEvent, BarChartGroup, BarChartRod, BarChartRodStackItem, Border, BorderSide,
    ChartAxis, ChartAxisLabel, ChartCircleDot, ChartGridLines, ChartLineStyle, Column, Container, Icon, LineChart,
    LineChartData, LineChartDataPoint, LineChartEvent, LinearGradient, PieChart, PieChartEvent, PieChartSection,
    ResponsiveRow, Text, TextStyle, ThemeMode,
)

WINDOW = 60          # points kept on the line chart
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
SOURCES = [("Search", 42, "#1E88E5", "search"), ("Direct", 27, "#43A047", "link"),
           ("Social", 18, "#FB8C00", "people"), ("Mail", 13, "#8E24AA", "mail")]


def card(title: str, chart: dorvo.Control, col: dict[str, int]) -> Container:
    return Container(Column([Text(title, theme_style="titleMedium"), chart], spacing=8),
                     padding=16, border_radius=16, bgcolor="surfaceVariant,0.45", col=col)


def signal(t: float, phase: float) -> float:
    return 50 + 30 * math.sin(t / 6 + phase) + random.uniform(-6, 6)


def line_chart(status: Text) -> tuple[LineChart, list[LineChartData]]:
    cpu = LineChartData([LineChartDataPoint(t, signal(t, 0)) for t in range(WINDOW)], color="#1E88E5",
                        stroke_width=3, curved=True, prevent_curve_over_shooting=True,
                        below_line_gradient=LinearGradient(["#661E88E5", "#001E88E5"], begin=Alignment(0, -1),
                                                           end=Alignment(0, 1)))
    memory = LineChartData([LineChartDataPoint(t, signal(t, 2) * 0.6) for t in range(WINDOW)], color="#E53935",
                           stroke_width=2, dash_pattern=[6, 4], selected_point=ChartCircleDot(radius=6))
    chart = LineChart([cpu, memory], min_y=0, max_y=100, height=240,
                      left_axis=ChartAxis(Text("Load %", size=12), labels_size=36, labels_interval=25),
                      bottom_axis=ChartAxis(Text("Seconds", size=12), labels_interval=10),
                      horizontal_grid_lines=ChartGridLines(color="outlineVariant", width=1, dash_pattern=[4, 4]),
                      border=Border(bottom=BorderSide(1, "outline"), left=BorderSide(1, "outline")),
                      tooltip_bgcolor="inverseSurface")

    def touched(e: LineChartEvent[LineChart]) -> None:
        spots = ", ".join(f"{('cpu', 'memory')[s.series_index]} #{s.spot_index}" for s in e.spots or [])
        status.value = f"Line chart: {e.type} {spots}".rstrip()
        status.update()

    chart.on_chart_event = touched
    return chart, [cpu, memory]


def bar_chart(status: Text) -> BarChart:
    groups = []
    for x, day in enumerate(DAYS):
        ok, failed = random.randint(40, 90), random.randint(2, 15)
        last_week = random.randint(40, 100)
        groups.append(BarChartGroup([
            BarChartRod([BarChartRodStackItem(0, ok, "#43A047"), BarChartRodStackItem(ok, ok + failed, "#E53935")],
                        to_y=ok + failed, width=12, border_radius=3, tooltip=f"{day}: {ok} ok, {failed} failed"),
            BarChartRod(to_y=last_week, width=12, color="#90A4AE", border_radius=3, bg_to_y=110,
                        bg_color="#1490A4AE", tooltip=f"{day} last week: {last_week}"),
        ], x=x, bars_space=3))
    bottom = ChartAxis(labels=[ChartAxisLabel(x, Text(day, size=12)) for x, day in enumerate(DAYS)],
                       labels_interval=1)
    chart = BarChart(groups, min_y=0, max_y=110, height=240, bottom_axis=bottom,
                     left_axis=ChartAxis(labels_size=32, labels_interval=25),
                     horizontal_grid_lines=ChartGridLines(color="outlineVariant", width=1, interval=25),
                     tooltip_bgcolor="inverseSurface")

    def touched(e: BarChartEvent[BarChart]) -> None:
        where = "nothing" if e.group_index is None else f"{DAYS[e.group_index]} rod {e.rod_index}"
        if e.stack_item_index is not None:
            where += f" part {e.stack_item_index}"
        status.value = f"Bar chart: {e.type} over {where}"
        status.update()

    chart.on_chart_event = touched
    return chart


def pie_chart(status: Text) -> tuple[PieChart, list[PieChartSection]]:
    sections = [PieChartSection(value, color=color, radius=80, title=f"{value}%",
                                title_style=TextStyle(size=13, weight="bold", color="#FFFFFF"),
                                badge=Container(Icon(icon, size=16, color=color), width=30, height=30,
                                                bgcolor="surface", border_radius=15, alignment=Alignment(0, 0),
                                                border=dorvo.Border.all(2, color), tooltip=name),
                                badge_position=1.05)
                for name, value, color, icon in SOURCES]
    chart = PieChart(sections, center_space_radius=36, sections_space=2, height=240)

    def touched(e: PieChartEvent[PieChart]) -> None:
        hit = "nothing" if e.section_index is None else SOURCES[e.section_index][0]
        status.value = f"Pie chart: {e.type} over {hit}"
        status.update()
        for i, section in enumerate(sections):
            section.radius = 90 if i == e.section_index else 80
        chart.update()

    chart.on_chart_event = touched
    return chart, sections


async def main(page: dorvo.Page) -> None:
    page.title = "Dashboard"
    page.theme_mode = ThemeMode(os.environ.get("DASH_THEME", "light"))
    page.scroll = dorvo.ScrollMode.AUTO
    random.seed(7)
    status = Text("Point at a chart.", size=13, color="onSurfaceVariant")
    line, series = line_chart(status)
    bars = bar_chart(status)
    pie, sections = pie_chart(status)
    page.add(Column([
        Text("Service dashboard", theme_style="headlineSmall"),
        ResponsiveRow([card("Load", line, {"md": 12, "xl": 6}), card("Requests this week", bars, {"md": 6, "xl": 3}),
                       card("Traffic sources", pie, {"md": 6, "xl": 3})], spacing=16, run_spacing=16),
        status,
    ], spacing=16))
    if os.environ.get("DASH_STATIC"):
        return
    interval = int(os.environ.get("DASH_INTERVAL", "500")) / 1000
    t = WINDOW
    while True:
        await asyncio.sleep(interval)
        for data, phase, scale in ((series[0], 0, 1.0), (series[1], 2, 0.6)):
            data.controls.pop(0)
            data.controls.append(LineChartDataPoint(t, signal(t, phase) * scale))
        line.min_x, line.max_x = t - WINDOW + 1, t
        if t % 10 == 0:  # the traffic shares drift now and then; the pie animates to them
            for section in sections:
                section.value = max(5, (section.value or 10) + random.uniform(-3, 3))
                section.title = f"{section.value:.0f}%"
        t += 1
        page.update()


if __name__ == "__main__":
    dorvo.app(main)
