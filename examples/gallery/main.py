"""A gallery of the controls the client renders: texts, layouts, containers, icons, images and
input controls (in inputs.py) and wrappers (wrappers.py)."""

from typing import Any

import dorvo
from dorvo import (Alignment, Border, BoxShadow, Column, Container, Control, FontWeight, Icon,
                   Image, LinearGradient, MainAxisAlignment, Offset, ResponsiveRow, Row,
                   ScrollMode, Stack, Text, TextOverflow, ThemeMode)
from inputs import inputs
from wrappers import wrappers

CENTER = Alignment(0, 0)


def section(title: str, *controls: Control) -> Column:
    return Column([Text(title, theme_style="titleMedium", weight=FontWeight.W600), *controls],
                  spacing=8)


def swatch(color: str | None, label: str, label_color: str = "white", **box: Any) -> Container:
    return Container(Text(label, color=label_color, size=12), width=96, height=56,
                     alignment=CENTER, bgcolor=color, **box)


def main(page: dorvo.Page) -> None:
    page.title = "Dorvo gallery"
    page.theme_mode = ThemeMode.LIGHT
    page.views[0].scroll = ScrollMode.AUTO  # the gallery is taller than the window
    clicks = Text("Click the boxes", italic=True)

    def clicked(e: dorvo.ControlEvent[Container]) -> None:
        clicks.value = f"Clicked {e.control.data or 'a box'}"
        clicks.update()

    last_key = Text("Tab moves between the boxes you can click; Space or Enter clicks the one in focus.")

    def key_pressed(e: dorvo.KeyboardEvent[dorvo.Page]) -> None:
        held = [name for name in ("ctrl", "alt", "shift", "meta") if getattr(e, name)]
        last_key.value = "Last key: " + "+".join([*held, e.key if e.key != " " else "Space"])
        last_key.update()

    page.on_keyboard_event = key_pressed

    def toggle_theme(e: dorvo.ControlEvent[Container]) -> None:
        page.theme_mode = ThemeMode.DARK if page.theme_mode == ThemeMode.LIGHT else ThemeMode.LIGHT
        page.update()

    page.add(
        Row([
            Text("Dorvo gallery", theme_style="headlineMedium", expand=1),
            Container(Text("Light / dark", color="onPrimary"), padding=10, border_radius=20,
                      bgcolor="primary", on_click=toggle_theme),
        ]),
        section(
            "Text",
            Text("Display small", theme_style="displaySmall"),
            Text("Body large in the primary colour", theme_style="bodyLarge", color="primary"),
            Text("Bold, italic, 18 px", weight=FontWeight.BOLD, italic=True, size=18),
            Text("A long line that wraps when the window is narrow: " + "lorem ipsum dolor sit amet " * 6),
            Text("Ellipsis after one line: " + "consectetur adipiscing elit " * 8, max_lines=1,
                 overflow=TextOverflow.ELLIPSIS),
        ),
        section(
            "Row with expand and alignment",
            Row([
                swatch("red", "fixed"),
                Container(Text("expand 1", color="white"), height=56, bgcolor="green", expand=1,
                          alignment=CENTER),
                Container(Text("expand 2", color="white"), height=56, bgcolor="blue", expand=2,
                          alignment=CENTER),
            ]),
            Row([swatch("teal", "a"), swatch("indigo", "b"), swatch("orange", "c")],
                alignment=MainAxisAlignment.SPACE_BETWEEN),
        ),
        section(
            "Containers",
            Row([
                swatch("deepPurple", "radius", border_radius=16, data="radius", on_click=clicked),
                swatch("white", "border", label_color="pink", border=Border.all(3, "pink"),
                       data="border", on_click=clicked),
                swatch("amber", "shadow", border_radius=8,
                       shadow=[BoxShadow(blur_radius=12, spread_radius=1, color="black26",
                                         offset=Offset(0, 4))], data="shadow", on_click=clicked,
                       tooltip="Blur 12, spread 1, 4 px down"),
                swatch(None, "gradient", border_radius=8,
                       gradient=LinearGradient(colors=["cyan", "indigo"], begin=Alignment(-1, -1),
                                               end=Alignment(1, 1)),
                       data="gradient", on_click=clicked),
                Container(Container(Text("clipped", color="white", size=12), bgcolor="pink400",
                                    alignment=CENTER),
                          width=96, height=56, border_radius=28),
                Container(Text("ink", color="onSurface"), width=96, height=56, ink=True,
                          bgcolor="surfaceVariant", border_radius=8, alignment=CENTER,
                          data="ink", on_click=clicked),
            ], wrap=True),
            clicks,
            last_key,
        ),
        section(
            "Stack",
            Stack([
                Container(width=240, height=120, bgcolor="secondaryContainer", border_radius=8),
                Container(Text("left 10, top 10"), left=10, top=10, padding=6, bgcolor="surface",
                          border_radius=4),
                Container(Text("right 10, bottom 10"), right=10, bottom=10, padding=6,
                          bgcolor="surface", border_radius=4),
                Container(Text("blur 4", size=12), left=70, top=24, width=100, height=50, blur=4,
                          bgcolor="#33ffffff", border_radius=12, alignment=CENTER),
            ]),
        ),
        section(
            "Responsive row",
            ResponsiveRow([
                Container(Text(f"col {{'md': 4}} #{i}", color="white"), padding=10,
                          bgcolor=c, col={"md": 4}) for i, c in enumerate(["red400", "green400", "blue400"])
            ]),
        ),
        section(
            "Icons and images",
            Row([
                Icon("home", size=32, color="primary"),
                Icon("favorite", size=32, color="red"),
                Icon("settings_outlined", size=32),
                Icon("cupertino_heart", size=32, color="pink"),
                Image("logo.svg", width=48, height=48),
            ]),
        ),
        *inputs(section),
        *wrappers(section),
    )


if __name__ == "__main__":
    dorvo.app(main)
