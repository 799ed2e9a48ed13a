"""The gallery's wrappers: controls that shape how their content sits without drawing."""

from typing import Callable

import dorvo
from dorvo import (Alignment, AnimatedSwitcher, Checkbox, Column, Container, ElevatedButton,
                   LinearGradient, MergeSemantics, Padding, Row, SafeArea, SelectionArea,
                   ShaderMask, Stack, SwitchTransition, Text, TransparentPointer, WindowDragArea)


def wrappers(section: Callable[..., Column]) -> list[Column]:
    """The sections of wrapper controls, titled by `section`."""
    faces = [Container(Text(face, color="white", size=20), width=120, height=60, bgcolor=color,
                       border_radius=8, padding=16) for face, color in (("Heads", "indigo"), ("Tails", "teal"))]
    switcher = AnimatedSwitcher(faces[0], duration=400, reverse_duration=400,
                                transition=SwitchTransition.SCALE)

    def flip(e: dorvo.ControlEvent[ElevatedButton]) -> None:
        switcher.content = faces[1] if switcher.content is faces[0] else faces[0]
        switcher.update()

    beneath = Text("Click the button under the label")

    def pressed(e: dorvo.ControlEvent[ElevatedButton]) -> None:
        beneath.value = "The click went through the label"
        beneath.update()

    selection = Text("Nothing selected", italic=True)

    def selected(e: dorvo.ControlEvent[SelectionArea]) -> None:
        selection.value = f"Selected: {e.data!r}" if e.data else "Nothing selected"
        selection.update()

    return [
        section(
            "Wrappers",
            Row([ElevatedButton(text="Flip", on_click=flip), switcher], spacing=16),
            WindowDragArea(Container(Text("Drag here to move the window; double-click to maximize",
                                          color="onSecondaryContainer"),
                                     bgcolor="secondaryContainer", padding=10, border_radius=6)),
            Row([
                Stack([
                    ElevatedButton(text="Beneath", width=160, height=48, on_click=pressed),
                    TransparentPointer(Text("label over it", size=11, italic=True), left=0, top=0),
                ]),
                beneath,
            ], spacing=16),
            MergeSemantics(Row([Checkbox(value=True), Text("Read as one check box")])),
            SelectionArea(Column([Text("Drag across these two lines to select them together;"),
                                  Text("Ctrl+C copies what is selected.")], spacing=2),
                          on_change=selected),
            selection,
            ShaderMask(Text("A line that fades out to the right " * 2, size=18, max_lines=1),
                       shader=LinearGradient(colors=["black", "#00000000"], begin=Alignment(-1, 0),
                                             end=Alignment(1, 0)),
                       blend_mode="dstIn", width=480),
            SafeArea(Container(Text("Safe area, at least 12 px in"), bgcolor="surfaceVariant"),
                     minimum=Padding.all(12)),
        ),
    ]
