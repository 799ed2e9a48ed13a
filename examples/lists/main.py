"""Lists: a list of 10,000 rows beside a grid of photo-like tiles. Only the rows and tiles in
sight (and a little around) exist in the client; scroll either with the wheel, the scroll bar or
the keyboard (Tab to it, then arrows, Page Up/Down, Home, End). The buttons scroll the list from
the Python side ("scroll_to").

LISTS_THEME=dark shows the dark theme; LISTS_ADAPTIVE=1 makes the page adaptive (the iOS style
on macOS and iOS).
"""

import json
import os

import dorvo
from dorvo import Column, Container, GridView, ListView, Row, Text, TextButton, ThemeMode

PALETTE = ["#5c6bc0", "#26a69a", "#ef6c00", "#8d6e63", "#ab47bc", "#42a5f5", "#9ccc65", "#ec407a"]


def list_row(i: int) -> Container:
    return Container(
        Row([Container(Text(str(i % 100), color="onPrimaryContainer"), width=36, height=36, border_radius=18,
                       bgcolor="primaryContainer", alignment=dorvo.Alignment(0, 0)),
             Column([Text(f"Row {i}", weight="bold"), Text(f"Second line of row {i}", size=12)], spacing=2)],
            spacing=12),
        padding=dorvo.Padding(16, 8, 16, 8))


def photo(i: int) -> Container:
    return Container(Text(f"#{i}", color="white", weight="bold"), bgcolor=PALETTE[i % len(PALETTE)],
                     border_radius=8, alignment=dorvo.Alignment(-0.8, 0.8), padding=8)


def main(page: dorvo.Page) -> None:
    page.title = "Lists"
    page.theme_mode = ThemeMode(os.environ.get("LISTS_THEME", "light"))
    page.adaptive = os.environ.get("LISTS_ADAPTIVE", "") == "1"
    count = int(os.environ.get("LISTS_ROWS", "10000"))
    rows = ListView([list_row(i) for i in range(count)], spacing=1, divider_thickness=1, expand=True)
    grid = GridView([photo(i) for i in range(600)], max_extent=120, spacing=8, run_spacing=8,
                    child_aspect_ratio=4 / 3, padding=8, expand=True)

    def jump(offset: float) -> None:
        rows["method"] = json.dumps({"n": "scroll_to", "p": {"offset": offset, "duration": 300},
                                  "i": os.urandom(4).hex()})
        rows.update()

    buttons = Row([TextButton("Top", on_click=lambda e: jump(0)),
                   TextButton("Middle", on_click=lambda e: jump(count // 2 * 53)),
                   TextButton("End", on_click=lambda e: jump(-1))])
    page.add(Row([Column([buttons, rows], width=460), Column([grid], width=700)],
                 expand=True, vertical_alignment=dorvo.CrossAxisAlignment.STRETCH))


if __name__ == "__main__":
    dorvo.app(main)
