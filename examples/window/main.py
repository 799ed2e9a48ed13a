"""Driving the desktop window through the page's window properties."""

import itertools
from typing import Callable

import dorvo
from dorvo import Container, Row, Text


def main(page: dorvo.Page) -> None:
    page.title = "Window demo"
    status = Text("Resize or move the window.")
    centring, titles = itertools.count(1), itertools.count(1)

    def show(e: dorvo.ControlEvent[dorvo.Page]) -> None:  # the client reports the window's values before the event
        status.value = (f"{e.data}: {page.window_width} x {page.window_height} "
                        f"at {page.window_left}, {page.window_top}")
        status.update()

    def button(label: str, action: Callable[[], None]) -> Container:
        def clicked(e: dorvo.ControlEvent[Container]) -> None:
            action()
            page.update()
        return Container(Text(label), padding=10, bgcolor="#dde3ff", border_radius=6, on_click=clicked)

    def resize() -> None:
        page.window_width, page.window_height = 640, 480

    def move() -> None:
        page.window_left, page.window_top = 100, 100

    def center() -> None:
        page.window_center = str(next(centring))  # each new text centres again

    def retitle() -> None:
        page.title = f"Window demo ({next(titles)})"

    def full_screen() -> None:
        page.window_full_screen = not page.window_full_screen

    page.on_window_event = show
    page.add(Row([button("640 x 480", resize), button("Move to 100, 100", move),
                  button("Center", center), button("New title", retitle),
                  button("Full screen", full_screen)], spacing=10, wrap=True),
             status)


if __name__ == "__main__":
    dorvo.app(main)
