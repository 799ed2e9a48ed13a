"""A counter: a number and a clickable box that increments it."""

import dorvo
from dorvo import Column, Container, Text


def main(page: dorvo.Page) -> None:
    page.title = "Counter"
    count = Text(value=0, size=40)

    def increment(e: dorvo.ControlEvent[Container]) -> None:
        count.value += 1
        count.update()

    button = Container(Text("Add one"), padding=12, bgcolor="blue", border_radius=8,
                       on_click=increment)
    page.add(Column([count, button], spacing=20))


if __name__ == "__main__":
    dorvo.app(main)
