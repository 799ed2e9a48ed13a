"""A task board: cards dragged between three columns (each column a drop target of the "cards"
group), and beside it a list of tiles — leading icons, switches a click on the tile toggles, an
expansion tile — and a list of messages swiped away, the last one only after asking."""

import os

import dorvo
from dorvo import (Column, Container, Dismissible, Draggable, DragTarget, ExpansionTile, Icon, ListTile, Row,
                   Switch, Text, ThemeMode)

COLUMNS = {"To do": ["Write the brief", "Book the room"], "Doing": ["Review the layout"], "Done": ["Order paper"]}


def card(title: str) -> Draggable:
    face = Container(Text(title, color="onSecondaryContainer"), padding=12, width=170, border_radius=10,
                     bgcolor="secondaryContainer")
    return Draggable(
        face, group="cards",
        content_when_dragging=Container(width=170, height=44, border_radius=10, bgcolor="outlineVariant"),
        content_feedback=Container(Text(title, color="onPrimary"), padding=12, width=170, border_radius=10,
                                   bgcolor="primary", opacity=0.9))


def main(page: dorvo.Page) -> None:
    page.title = "Board"
    page.theme_mode = ThemeMode(os.environ.get("BOARD_THEME", "light"))
    status = Text("Drag a card to another column")
    lists: dict[str, Column] = {}
    titles: dict[str, str] = {}  # the draggable's id -> its card's title

    def column(name: str) -> DragTarget:
        cards = Column([card(t) for t in COLUMNS[name]], spacing=8)
        lists[name] = cards
        frame = Container(Column([Text(name, weight="bold"), cards], spacing=10), padding=12, width=194,
                          height=320, border_radius=14, bgcolor="surfaceVariant")
        target = DragTarget(frame, group="cards")

        def enter(e: dorvo.ToggleEvent[DragTarget]) -> None:
            frame.bgcolor = "primaryContainer" if e.value else "errorContainer"
            frame.update()

        def leave(e: dorvo.ControlEvent[DragTarget]) -> None:
            frame.bgcolor = "surfaceVariant"
            frame.update()

        def accept(e: dorvo.DragTargetEvent[DragTarget]) -> None:
            frame.bgcolor = "surfaceVariant"
            moved = next((c for cs in lists.values() for c in cs.controls if c.id == e.src_id), None)
            if moved is not None:
                for cs in lists.values():
                    if moved in cs.controls:
                        cs.controls.remove(moved)
                        cs.update()
                cards.controls.append(moved)
            status.value = f"Moved to {name}"
            page.update()

        target.on_will_accept = enter
        target.on_leave = leave
        target.on_accept = accept
        return target

    board = Row([column(name) for name in COLUMNS], spacing=12, vertical_alignment="start")

    wifi = Switch(value=True)
    bluetooth = Switch(value=False)
    settings = Column([
        ListTile(Text("Wi-Fi"), leading=Icon("wifi"), subtitle=Text("Home network", color="onSurfaceVariant"),
                 trailing=wifi,
                 toggle_inputs=True),
        ListTile(Text("Bluetooth"), leading=Icon("bluetooth"), trailing=bluetooth, toggle_inputs=True),
        ListTile(Text("Airplane mode"), leading=Icon("airplanemode_active"), selected=True,
                 selected_tile_color="secondaryContainer", on_click=lambda e: None),
        ExpansionTile(Text("More settings"), [
            ListTile(Text("Hotspot"), leading=Icon("wifi_tethering"), dense=True),
            ListTile(Text("VPN"), leading=Icon("vpn_key"), dense=True),
        ], leading=Icon("settings"), subtitle=Text("Hotspot, VPN", color="onSurfaceVariant")),
    ], spacing=0)

    inbox = Column(spacing=0)

    def message(title: str, confirm: bool = False) -> Dismissible:
        tile = ListTile(Text(title), leading=Icon("mail"),
                        subtitle=Text("Swipe to archive or delete", color="onSurfaceVariant"),
                        bgcolor="surface")
        item = Dismissible(
            tile, duration=200, resize_duration=250,
            background=Container(Row([Icon("archive", color="onPrimary"), Text("Archive", color="onPrimary")]),
                                 bgcolor="primary", padding=16),
            secondary_background=Container(Row([Text("Delete", color="onError"), Icon("delete", color="onError")],
                                               alignment="end"), bgcolor="error", padding=16))

        def dismissed(e: dorvo.ControlEvent[Dismissible]) -> None:
            inbox.controls.remove(item)
            status.value = f"{title}: {'archived' if e.data == 'startToEnd' else 'deleted'}"
            page.update()

        async def confirm_it(e: dorvo.ControlEvent[Dismissible]) -> None:
            # This one stays unless swiped towards the start (delete).
            await item.invoke_method("confirm_dismiss", {"dismiss": str(e.data == "endToStart").lower()},
                                     wait_for_result=False)

        item.on_dismiss = dismissed
        if confirm:
            item.on_confirm_dismiss = confirm_it
        return item

    inbox.controls.extend([message("Lunch on Friday?"), message("Invoice 1042"),
                           message("Keep me: swipe left only", confirm=True)])
    side = Column([settings, inbox], spacing=16, width=360)
    page.add(Row([Column([status, board], spacing=12), side], spacing=24, vertical_alignment="start"))


if __name__ == "__main__":
    dorvo.app(main)
