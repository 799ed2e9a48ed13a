"""Every kind of button, enabled and disabled, each adding to one counter.

Set BUTTONS_THEME to "dark" for the dark theme and BUTTONS_ADAPTIVE to "1" to draw the adaptive
buttons in the iOS style (the client reports macOS as its platform).
"""

import os
from typing import Any

import dorvo
from dorvo import (Column, CupertinoButton, ElevatedButton, FloatingActionButton, IconButton,
                   OutlinedButton, Row, Text, TextButton, ThemeMode)


def main(page: dorvo.Page) -> None:
    page.title = "Buttons"
    page.theme_mode = ThemeMode(os.environ.get("BUTTONS_THEME", "light"))
    page.adaptive = os.environ.get("BUTTONS_ADAPTIVE") == "1"
    count = Text("Clicked 0 times", size=20)
    clicks = 0

    def clicked(e: dorvo.ControlEvent[Any]) -> None:
        nonlocal clicks
        clicks += 1
        count.value = f"Clicked {clicks} times"
        count.update()

    def row(disabled: bool) -> Row:
        buttons: list[dorvo.Control] = [
            ElevatedButton("Elevated", on_click=clicked, disabled=disabled),
            ElevatedButton("With icon", icon="add", on_click=clicked, disabled=disabled),
            OutlinedButton("Outlined", on_click=clicked, disabled=disabled),
            OutlinedButton("With icon", icon="edit", on_click=clicked, disabled=disabled),
            TextButton("Text", on_click=clicked, disabled=disabled),
            TextButton("With icon", icon="send", on_click=clicked, disabled=disabled),
            IconButton("favorite_border", selected_icon="favorite", tooltip="Like", on_click=clicked,
                       disabled=disabled),
            FloatingActionButton(icon="add", tooltip="Add", mini=True, on_click=clicked, disabled=disabled),
            FloatingActionButton(icon="add", tooltip="Add", on_click=clicked, disabled=disabled),
            FloatingActionButton("Compose", icon="edit", on_click=clicked, disabled=disabled),
            CupertinoButton("iOS style", on_click=clicked, disabled=disabled),
            CupertinoButton("Filled", bgcolor="systemBlue", color="white", on_click=clicked, disabled=disabled),
        ]
        return Row(buttons, spacing=12, wrap=True, run_spacing=12)

    page.add(Column([count, Text("Enabled"), row(False), Text("Disabled"), row(True)], spacing=16))


if __name__ == "__main__":
    dorvo.app(main)
