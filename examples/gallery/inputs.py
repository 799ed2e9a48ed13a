"""The gallery's input controls: one of each, with what they report echoed below them."""

from typing import Any, Callable

import dorvo
from dorvo import (BorderKind, Checkbox, Column, Dropdown, DropdownOption, ElevatedButton,
                   FloatingActionButton, Icon, IconButton, OutlinedButton, Radio, RadioGroup,
                   RangeSlider, Row, Slider, Switch, Text, TextButton, TextField)


def inputs(section: Callable[..., Column]) -> list[Column]:
    """The sections of input controls, titled by `section`."""
    echo = Text("Use a control", italic=True)

    def show(what: str) -> Callable[[dorvo.ControlEvent[Any]], None]:
        def handler(e: dorvo.ControlEvent[Any]) -> None:
            echo.value = f"{what}: {e.name} {e.data or ''}".rstrip()
            echo.update()
        return handler

    buttons = Row([
        ElevatedButton(text="Elevated", icon="add", on_click=show("Elevated")),
        OutlinedButton(text="Outlined", on_click=show("Outlined")),
        TextButton(text="Text", on_click=show("Text")),
        IconButton(icon="favorite_border", selected_icon="favorite", tooltip="Like",
                   on_click=show("Icon")),
        FloatingActionButton(icon="edit", text="Compose", on_click=show("Floating")),
        ElevatedButton(text="Disabled", disabled=True),
    ], wrap=True, spacing=12)
    toggles = Row([
        Checkbox(label="Checkbox", value=True, on_change=show("Checkbox")),
        Checkbox(label="Tristate", tristate=True, on_change=show("Tristate")),
        Switch(label="Switch", on_change=show("Switch")),
        RadioGroup(Row([Radio(label="One", value="1"), Radio(label="Two", value="2")]),
                   value="1", on_change=show("Radio")),
    ], wrap=True, spacing=16)
    sliders = Column([
        Slider(min=0, max=100, divisions=10, label="{value}", value=30, on_change=show("Slider")),
        RangeSlider(min=0, max=100, start_value=20, end_value=70, on_change=show("Range")),
    ])
    fields = Column([
        TextField(label="Weight", prefix=Icon("fitness_center", size=20), suffix=Text("kg"),
                  keyboard_type=dorvo.KeyboardType.NUMBER, on_change=show("Weight")),
        TextField(label="Password", password=True, can_reveal_password=True,
                  helper_text="At least 8 characters", border=BorderKind.OUTLINE),
        Dropdown(label="Colour", border=BorderKind.OUTLINE, on_change=show("Colour"),
                 options=[DropdownOption("r", text="Red"), DropdownOption("g", text="Green"),
                          DropdownOption("b", text="Blue")]),
    ], spacing=12)
    return [
        section("Buttons", buttons),
        section("Toggles and sliders", toggles, sliders),
        section("Text fields and dropdown", fields, echo),
    ]
