"""A settings page: checkboxes, a radio group, switches and sliders, each echoing its value.

The switches at the top change the page itself: "Dark mode" switches the theme, "iOS style" turns
on the adaptive flag, so that the toggles are drawn in the iOS style (the client reports macOS).
SETTINGS_THEME=dark and SETTINGS_ADAPTIVE=1 start the page that way (for screenshots).
"""

import os
from typing import Any, Callable

import dorvo
from dorvo import (Checkbox, Column, CrossAxisAlignment, FontWeight, LabelPosition, Radio,
                   RadioGroup, RangeSlider, Row, Slider, Switch, Text, ThemeMode)


def main(page: dorvo.Page) -> None:
    page.title = "Settings"
    page.theme_mode = ThemeMode(os.environ.get("SETTINGS_THEME", "light"))
    page.adaptive = os.environ.get("SETTINGS_ADAPTIVE") == "1"
    page.padding = 20
    echo = Text("Change a setting", size=13, italic=True)

    def show(what: str) -> Callable[[dorvo.ControlEvent[Any]], None]:
        def handler(e: dorvo.ControlEvent[Any]) -> None:
            # The event's text, or the control's value when a change sends none (a checkbox's
            # third state).
            value = e.data if e.name != "change" or e.data else e.control.value
            echo.value = f"{what}: {value!r}"
            echo.update()
        return handler

    def dark_mode(e: dorvo.ToggleEvent[Switch]) -> None:
        page.theme_mode = ThemeMode.DARK if e.value else ThemeMode.LIGHT
        page.update()

    def ios_style(e: dorvo.ToggleEvent[Switch]) -> None:
        page.adaptive = bool(e.value)
        page.update()

    def section(title: str) -> Text:
        return Text(title, size=16, weight=FontWeight.W600)

    appearance = Column([
        section("Appearance"),
        Switch(label="Dark mode", value=page.theme_mode == ThemeMode.DARK, on_change=dark_mode),
        Switch(label="iOS style", value=page.adaptive, on_change=ios_style),
    ], spacing=4)

    notifications = Column([
        section("Notifications"),
        Checkbox(label="Email", value=True, on_change=show("Email")),
        Checkbox(label="Push (tristate)", tristate=True, on_change=show("Push")),
        Checkbox(label="Sounds on the left", label_position=LabelPosition.LEFT, on_change=show("Sounds")),
        Switch(label="Do not disturb", thumb_icon={"selected": "dark_mode"}, on_change=show("Do not disturb")),
    ], spacing=4)

    group = RadioGroup(Column([
        Radio(label="Daily", value="daily"),
        Radio(label="Weekly", value="weekly"),
        Radio(label="Never (tap again to clear)", value="never", toggleable=True),
    ], spacing=0), value="weekly", on_change=show("Digest"))
    digest = Column([section("Digest"), group], spacing=4)

    volume = Slider(label="{value}%", min=0, max=100, divisions=20, value=40,
                    on_change=show("Volume"), on_change_end=show("Volume (drag ended)"))
    brightness = Slider(value=0.7, on_change=show("Brightness"))
    price = RangeSlider(label="{value}", min=0, max=500, divisions=10, start_value=100, end_value=300)

    def echo_range(e: dorvo.ControlEvent[RangeSlider]) -> None:
        echo.value = f"Price: {price.start_value:g} – {price.end_value:g}"
        echo.update()

    price.on_change = echo_range

    levels = Column([section("Levels"), Text("Volume"), volume, Text("Brightness"), brightness,
                     Text("Price range"), price], spacing=4)

    page.add(Row([Column([appearance, notifications, digest], spacing=16, expand=1),
                  Column([levels, echo], spacing=16, expand=1)], spacing=24,
                 vertical_alignment=CrossAxisAlignment.START))


if __name__ == "__main__":
    dorvo.app(main)
