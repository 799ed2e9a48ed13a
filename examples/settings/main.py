"""A settings page: checkboxes, a radio group, switches and sliders, each echoing its value.

The switches at the top change the page itself: "Dark mode" switches the theme, "iOS style" turns
on the adaptive flag, so that the toggles are drawn in the iOS style (the client reports macOS).
SETTINGS_THEME=dark and SETTINGS_ADAPTIVE=1 start the page that way (for screenshots).
"""

import os

import dorvo
from dorvo import Column, Control, Row, Text


def main(page: dorvo.Page) -> None:
    page.title = "Settings"
    page.theme_mode = os.environ.get("SETTINGS_THEME", "light")
    page.adaptive = os.environ.get("SETTINGS_ADAPTIVE") == "1"
    page.padding = 20
    echo = Text("Change a setting", size=13, italic=True)

    def show(what: str):
        def handler(e: dorvo.Event) -> None:
            value = e.data if e.name != "change" or e.data else e.control.value
            echo.value = f"{what}: {value!r}"
            echo.update()
        return handler

    def dark_mode(e: dorvo.Event) -> None:
        page.theme_mode = "dark" if e.data == "true" else "light"
        page.update()

    def ios_style(e: dorvo.Event) -> None:
        page.adaptive = e.data == "true"
        page.update()

    def section(title: str) -> Text:
        return Text(title, size=16, weight="w600")

    appearance = Column([
        section("Appearance"),
        Control("switch", label="Dark mode", value=page.theme_mode == "dark", on_change=dark_mode),
        Control("switch", label="iOS style", value=page.adaptive, on_change=ios_style),
    ], spacing=4)

    notifications = Column([
        section("Notifications"),
        Control("checkbox", label="Email", value=True, on_change=show("Email")),
        Control("checkbox", label="Push (tristate)", tristate=True, on_change=show("Push")),
        Control("checkbox", label="Sounds on the left", label_position="left", on_change=show("Sounds")),
        Control("switch", label="Do not disturb", thumb_icon='{"selected":"dark_mode"}',
                on_change=show("Do not disturb")),
    ], spacing=4)

    group = Control("radiogroup", value="weekly", on_change=show("Digest"), content=Column([
        Control("radio", label="Daily", value="daily"),
        Control("radio", label="Weekly", value="weekly"),
        Control("radio", label="Never (tap again to clear)", value="never", toggleable=True),
    ], spacing=0))
    digest = Column([section("Digest"), group], spacing=4)

    volume = Control("slider", label="{value}%", min=0, max=100, divisions=20, value=40,
                     on_change=show("Volume"), on_change_end=show("Volume (drag ended)"))
    brightness = Control("slider", value=0.7, on_change=show("Brightness"))
    price = Control("rangeslider", label="{value}", min=0, max=500, divisions=10, startvalue=100,
                    endvalue=300, on_change=lambda e: echo_range(e))

    def echo_range(e: dorvo.Event) -> None:
        echo.value = f"Price: {price.startvalue} – {price.endvalue}"
        echo.update()

    levels = Column([section("Levels"), Text("Volume"), volume, Text("Brightness"), brightness,
                     Text("Price range"), price], spacing=4)

    page.add(Row([Column([appearance, notifications, digest], spacing=16, expand=1),
                  Column([levels, echo], spacing=16, expand=1)], spacing=24,
                 vertical_alignment="start"))


if __name__ == "__main__":
    dorvo.app(main)
