"""Mail: an inbox of 10,000 messages in a lazy list. Type in the search bar to filter them (its
view suggests the first matching messages; pick one to read it, or press Enter to keep the
filter); click a message to read it in a dialog (Escape or a click outside closes it); swipe a message
away, or delete it from its dialog, and a snack bar offers to undo; the pencil button opens a
bottom sheet to write a message; the cloud button shows a banner.

MAIL_THEME=dark shows the dark theme; MAIL_COUNT sets the number of messages; MAIL_SHOW=dialog,
sheet, snack or banner opens that surface at the start (for screenshots).
"""

import json
import os
import random

import dorvo
from dorvo import (AlertDialog, AppBar, Banner, BottomSheet, Column, Container, Dismissible, ElevatedButton,
                   FloatingActionButton, Icon, IconButton, ListTile, ListView, Row, SearchBar,
                   SnackBar, Text, TextButton, TextField, ThemeMode, View)

SENDERS = ["Ada", "Grace", "Linus", "Barbara", "Ken", "Margaret", "Dennis", "Frances", "Alan", "Edsger"]
TOPICS = ["Lunch on Friday", "Invoice", "Release notes", "Build is green", "Design review", "Holiday plans",
          "Budget", "Meeting moved", "Welcome aboard", "Weekly report"]


def messages(count: int) -> list[dict[str, str]]:
    rng = random.Random(7)
    return [{"id": str(i), "sender": rng.choice(SENDERS),
             "subject": f"{rng.choice(TOPICS)} #{i}",
             "body": f"Hello,\n\nthis is message {i}. It is here so that the list has something to show."}
            for i in range(count)]


def main(page: dorvo.Page) -> None:
    page.title = "Mail"
    page.theme_mode = ThemeMode(os.environ.get("MAIL_THEME", "light"))
    inbox = messages(int(os.environ.get("MAIL_COUNT", "10000")))
    deleted: list[tuple[int, dict[str, str]]] = []
    rows = ListView(spacing=0, expand=True)
    query = {"text": ""}

    # ---- the reading dialog -------------------------------------------------------------------
    reading: dict[str, dict[str, str]] = {}
    dialog_title = Text("")
    dialog_body = Text("")

    def close_dialog(e: dorvo.ControlEvent) -> None:
        dialog.open = False
        page.update()

    def delete_from_dialog(e: dorvo.ControlEvent) -> None:
        dialog.open = False
        delete(reading["message"])

    dialog = AlertDialog(dialog_title, dialog_body, [TextButton("Delete", on_click=delete_from_dialog),
                                                     ElevatedButton("Close", on_click=close_dialog)],
                         icon=Icon("mail"))

    def read(message: dict[str, str]) -> None:
        reading["message"] = message
        dialog_title.value = message["subject"]
        dialog_body.value = f"From {message['sender']}\n\n{message['body']}"
        dialog.open = True
        page.update()

    # ---- deleting and undoing -----------------------------------------------------------------
    undo_text = Text("")
    snack = SnackBar(undo_text, action="Undo", behavior=dorvo.SnackBarBehavior.FLOATING, show_close_icon=True,
                     duration=6000)

    def delete(message: dict[str, str]) -> None:
        index = inbox.index(message)
        inbox.remove(message)
        deleted.append((index, message))
        undo_text.value = f"Deleted \u201c{message['subject']}\u201d"
        snack.open = True
        show(query["text"])

    def undo(e: dorvo.ControlEvent) -> None:
        if deleted:
            index, message = deleted.pop()
            inbox.insert(index, message)
            show(query["text"])

    snack.on_action = undo

    # ---- the list -----------------------------------------------------------------------------
    made: dict[str, Dismissible] = {}  # one row per message, kept: a new filter only moves rows

    def row(message: dict[str, str]) -> Dismissible:
        if message["id"] not in made:
            made[message["id"]] = new_row(message)
        return made[message["id"]]

    def new_row(message: dict[str, str]) -> Dismissible:
        tile = ListTile(Text(message["subject"]), leading=Icon("account_circle", size=36, color="primary"),
                        subtitle=Text(message["sender"], color="onSurfaceVariant"),
                        on_click=lambda e: read(message), bgcolor="surface")
        item = Dismissible(
            tile, key=message["id"], dismiss_direction="endToStart",
            background=Container(bgcolor="error"),
            secondary_background=Container(Row([Text("Delete", color="onError"), Icon("delete", color="onError")],
                                               alignment="end"), bgcolor="error", padding=16))
        item.on_dismiss = lambda e: delete(message)
        return item

    def matches(text: str) -> list[dict[str, str]]:
        wanted = text.lower()
        return [m for m in inbox if not wanted or wanted in m["subject"].lower() or wanted in m["sender"].lower()]

    def show(text: str) -> None:
        query["text"] = text
        found = matches(text)
        rows.controls = [row(m) for m in found]
        search.controls = [suggestion(m) for m in found[:8]]
        page.update()

    # ---- search: the bar filters the list; its view suggests the first matches ----------------
    def pick(message: dict[str, str]) -> None:
        search.method = json.dumps({"n": "closeView", "p": {"text": query["text"]}})
        read(message)

    def suggestion(message: dict[str, str]) -> ListTile:
        return ListTile(Text(message["subject"]), leading=Icon("mail_outline"),
                        subtitle=Text(message["sender"], color="onSurfaceVariant"),
                        on_click=lambda e: pick(message))

    def submit(e: dorvo.ControlEvent) -> None:
        search.method = json.dumps({"n": "closeView", "p": {"text": e.data or ""}})
        show(e.data or "")

    search = SearchBar(bar_hint_text="Search mail", view_hint_text="Sender or subject",
                       on_change=lambda e: show(e.data or ""), on_submit=submit)

    # ---- writing, and the banner --------------------------------------------------------------
    def close_sheet(e: dorvo.ControlEvent) -> None:
        sheet.open = False
        page.update()

    sheet = BottomSheet(Container(Column([
        Text("New message", size=22),
        TextField(label="To"), TextField(label="Subject"), TextField(label="Message", multiline=True, min_lines=3),
        Row([TextButton("Discard", on_click=close_sheet), ElevatedButton("Send", on_click=close_sheet)], alignment="end"),
    ], spacing=12), padding=dorvo.Padding(24, 0, 24, 24)), show_drag_handle=True, enable_drag=True)

    def hide_banner(e: dorvo.ControlEvent) -> None:
        banner.open = False
        page.update()

    banner = Banner(Text("You are offline. New mail arrives when the connection is back."),
                    [TextButton("Retry", on_click=hide_banner), TextButton("Dismiss", on_click=hide_banner)],
                    leading=Icon("cloud_off", color="primary"))

    def toggle_banner(e: dorvo.ControlEvent) -> None:
        banner.open = not banner.open
        page.update()

    def compose(e: dorvo.ControlEvent) -> None:
        sheet.open = True
        page.update()

    page.views = [View("/", [Container(search, padding=dorvo.Padding(16, 8, 16, 8)), rows], padding=0, spacing=0,
                       appbar=AppBar(Text("Inbox"), actions=[
                           IconButton(icon="cloud_off", tooltip="Connection", on_click=toggle_banner)]),
                       floatingactionbutton=FloatingActionButton(icon="edit", tooltip="Compose", on_click=compose))]
    page.overlay.extend([dialog, snack, sheet, banner])
    show("")
    start = os.environ.get("MAIL_SHOW", "")
    if start == "dialog":
        read(inbox[0])
    elif start == "sheet":
        compose(None)  # type: ignore[arg-type]
    elif start == "snack":
        delete(inbox[0])
    elif start == "banner":
        toggle_banner(None)  # type: ignore[arg-type]


if __name__ == "__main__":
    dorvo.app(main)
