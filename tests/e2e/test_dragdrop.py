"""Drag and drop with the real client and a packed kit app, moved by a pointer as a user would: a
card dragged onto a drag target of its group makes the server hear the target's "will_accept"
(true), then its "accept" naming the card, then the card's "dragComplete"; a message swiped
towards the end is dismissed and the server hears "dismiss" with that direction."""
import json
import subprocess
import time

from conftest import APP_LOG, lines, pack, wait_for, window_geometry, window_titled, xdotool

APP = APP_LOG + '''
from dorvo import Column, Dismissible, Draggable, DragTarget, Row


def main(page):
    page.title = "Drag and drop end to end"
    card = Draggable(Container(Text("Card"), width=150, height=150, bgcolor="secondaryContainer"),
                     group="cards", on_drag_start=lambda e: log("dragStart"),
                     on_drag_complete=lambda e: log("dragComplete"))
    target = DragTarget(Container(Text("Drop here"), width=200, height=150, bgcolor="surfaceVariant"),
                        group="cards", on_will_accept=lambda e: log("will_accept " + e.data),
                        on_accept=lambda e: log("accept " + e.data), on_leave=lambda e: log("leave " + e.data))
    message = Dismissible(Container(Text("Swipe me away"), width=400, height=80, bgcolor="primaryContainer"),
                          on_dismiss=lambda e: log("dismiss " + e.data))
    page.add(Column([Row([card, target], spacing=100, vertical_alignment="start"), message], spacing=40))
    log("main " + card.id)


dorvo.app(main)
'''


def drag(window: str, start, end, steps=12):
    """Presses at `start` (window coordinates), moves to `end` in `steps` and releases there."""
    geometry = window_geometry(window)
    at = lambda x, y: (geometry["X"] + x, geometry["Y"] + y)
    xdotool("mousemove", "--sync", *at(*start))
    time.sleep(0.2)
    xdotool("mousedown", 1)
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i / steps
        y = start[1] + (end[1] - start[1]) * i / steps
        xdotool("mousemove", "--sync", *at(int(x), int(y)))
        time.sleep(0.03)
    time.sleep(0.2)
    xdotool("mouseup", 1)


def test_a_card_dropped_on_its_target_and_a_message_swiped_away(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "dragdrop.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: any(l.startswith("main ") for l in lines(log)), 30), "the app's main never ran"
        card_id = next(l for l in lines(log) if l.startswith("main ")).split(" ", 1)[1]
        window = window_titled("Drag and drop end to end")
        xdotool("windowactivate", "--sync", window)
        time.sleep(0.5)

        # The card (150 x 150) sits at the page's top left; the target 100 further right.
        drag(window, (80, 80), (380, 90))
        assert wait_for(lambda: "dragComplete" in lines(log), 15), lines(log)
        events = [l for l in lines(log) if not l.startswith("main ")]
        names = [e.split(" ", 1)[0] for e in events]
        assert names == ["dragStart", "will_accept", "accept", "dragComplete"], events
        assert events[1] == "will_accept true", events
        accept = json.loads(events[2].split(" ", 1)[1])
        assert accept["src_id"] == card_id, accept
        assert isinstance(accept["x"], (int, float)) and isinstance(accept["y"], (int, float)), accept

        # The message (400 wide) lies below the row; a swipe over most of its width towards
        # the end dismisses it.
        drag(window, (40, 230), (380, 230))
        assert wait_for(lambda: any(l.startswith("dismiss") for l in lines(log)), 15), lines(log)
        assert [l for l in lines(log) if l.startswith("dismiss")] == ["dismiss startToEnd"], lines(log)
    finally:
        proc.kill()
        proc.wait()
