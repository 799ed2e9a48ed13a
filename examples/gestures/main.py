"""Gestures and accessibility: a box to drag around (tap, double-tap and long-press counters,
highlighted while the pointer hovers over it), a control labelled for screen readers, and a
button that makes an announcement."""

import os
from typing import Any

import dorvo
from dorvo import (Alignment, Column, Container, GestureDetector, Row, Semantics, SemanticsService, Stack,
                   Text, ThemeMode)


def main(page: dorvo.Page) -> None:
    page.title = "Gestures"
    page.theme_mode = ThemeMode(os.environ.get("GESTURES_THEME", "light"))
    counts = {"tap": 0, "double_tap": 0, "long_press_start": 0}
    summary = Text("Taps 0 · double taps 0 · long presses 0", size=16)
    box = Container(Text("Drag me", color="onPrimaryContainer"), width=140, height=90, alignment=Alignment(0, 0),
                    bgcolor="primaryContainer", border_radius=16)
    detector = GestureDetector(box, left=40, top=30, mouse_cursor="grab", drag_interval=10)

    def count(e: dorvo.ControlEvent[GestureDetector]) -> None:
        counts[e.name] += 1
        summary.value = (f"Taps {counts['tap']} · double taps {counts['double_tap']} · "
                         f"long presses {counts['long_press_start']}")
        summary.update()

    # The box moves under the pointer, so it follows the pointer's window position.
    last = {"x": 0.0, "y": 0.0}

    def started(e: dorvo.DragStartEvent[GestureDetector]) -> None:
        last.update(x=e.global_x, y=e.global_y)

    def moved(e: dorvo.DragUpdateEvent[GestureDetector]) -> None:
        detector.left = min(max(0, (detector.left or 0) + e.global_x - last["x"]), 460)
        detector.top = min(max(0, (detector.top or 0) + e.global_y - last["y"]), 170)
        last.update(x=e.global_x, y=e.global_y)
        detector.update()

    def hovered(on: bool) -> None:
        box.bgcolor = "tertiaryContainer" if on else "primaryContainer"
        box.update()

    detector.on_tap = count
    detector.on_double_tap = count
    detector.on_long_press_start = count
    detector.on_pan_start = started
    detector.on_pan_update = moved
    detector.on_enter = lambda e: hovered(True)
    detector.on_exit = lambda e: hovered(False)
    area = Container(Stack([detector], width=600, height=260), bgcolor="surfaceVariant", border_radius=12)

    announcer = SemanticsService()

    async def announce(e: dorvo.ControlEvent[Container]) -> None:
        await announcer.invoke_method("announce_message", {"message": summary.value, "assertiveness": "polite"})

    saved = Text("Not saved")

    def save(e: dorvo.ControlEvent[Any]) -> None:
        saved.value = "Saved"
        saved.update()

    save_button = Semantics(Container(Text("💾 Save"), padding=12, bgcolor="secondaryContainer",
                                      border_radius=8, on_click=save),
                            container=True, label="Save the drawing", hint="Keeps the box where it is",
                            button=True, on_click=save)
    announce_button = Container(Text("Announce the counts", color="onPrimary"), padding=12, bgcolor="primary",
                                border_radius=8, on_click=announce)
    page.add(Column([summary, area, Row([save_button, saved, announce_button], spacing=16), announcer], spacing=16))


if __name__ == "__main__":
    dorvo.app(main)
