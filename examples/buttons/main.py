"""Every kind of button, enabled and disabled, each adding to one counter.

The buttons are made with the kit's generic ``Control(type, ...)``. Set BUTTONS_THEME to
"dark" for the dark theme and BUTTONS_ADAPTIVE to "1" to draw the adaptive buttons in the iOS
style (the client reports macOS as its platform).
"""

import os

import dorvo
from dorvo import Column, Control, Row, Text

VARIANTS = [
    ("elevatedbutton", dict(text="Elevated")),
    ("elevatedbutton", dict(text="With icon", icon="add")),
    ("outlinedbutton", dict(text="Outlined")),
    ("outlinedbutton", dict(text="With icon", icon="edit")),
    ("textbutton", dict(text="Text")),
    ("textbutton", dict(text="With icon", icon="send")),
    ("iconbutton", dict(icon="favorite_border", selected_icon="favorite", tooltip="Like")),
    ("floatingactionbutton", dict(icon="add", tooltip="Add", mini=True)),
    ("floatingactionbutton", dict(icon="add", tooltip="Add")),
    ("floatingactionbutton", dict(icon="edit", text="Compose")),
    ("cupertinobutton", dict(text="iOS style")),
    ("cupertinobutton", dict(text="Filled", bgcolor="systemBlue", color="white")),
]


def main(page: dorvo.Page) -> None:
    page.title = "Buttons"
    page["themeMode"] = os.environ.get("BUTTONS_THEME", "light")
    page["adaptive"] = os.environ.get("BUTTONS_ADAPTIVE") == "1"
    count = Text("Clicked 0 times", size=20)
    clicks = 0

    def clicked(e: dorvo.Event) -> None:
        nonlocal clicks
        clicks += 1
        count.value = f"Clicked {clicks} times"
        count.update()

    def row(disabled: bool) -> Row:
        buttons = [Control(kind, on_click=clicked, disabled=disabled, **props) for kind, props in VARIANTS]
        return Row(buttons, spacing=12, wrap=True, run_spacing=12)

    page.add(Column([count, Text("Enabled"), row(False), Text("Disabled"), row(True)], spacing=16))


if __name__ == "__main__":
    dorvo.app(main)
