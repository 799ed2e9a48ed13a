"""Menus: a menu bar with File, Edit and View menus (a cascading "Open recent" sub-menu,
shortcuts shown as trailing texts, check-mark entries in View), a pop-up menu button with plain,
check-mark and divider items, and a line at the bottom that echoes every event the menus send.

MENUS_THEME=dark shows the dark theme. The menus open with a click or from the keyboard: Tab to
File, then Enter, the arrows, Enter again.
"""

import os
from typing import Any

import dorvo
from dorvo import (Column, Container, Icon, MenuBar, MenuItemButton, PopupMenuButton, PopupMenuItem, Row,
                   SubMenuButton, Text, ThemeMode)


def main(page: dorvo.Page) -> None:
    page.title = "Menus"
    page.theme_mode = ThemeMode(os.environ.get("MENUS_THEME", "light"))
    echo = Text("Choose something from a menu", size=13, italic=True)

    def report(what: str) -> None:
        echo.value = what
        echo.update()

    def item(label: str, icon: str | None = None, shortcut: str | None = None) -> MenuItemButton:
        return MenuItemButton(Text(label), leading=Icon(icon) if icon else None,
                              trailing=Text(shortcut, color="onSurfaceVariant") if shortcut else None,
                              on_click=lambda e: report(f"click: {label}"))

    # Check-mark entries: the server keeps the state and shows it as the leading icon.
    view_state = {"Ruler": True, "Grid": False, "Status bar": True}

    def toggle(label: str, entry: MenuItemButton) -> None:
        view_state[label] = not view_state[label]
        entry.leading = Icon("check" if view_state[label] else "check_box_outline_blank")
        entry.update()
        report(f"{label}: {'on' if view_state[label] else 'off'}")

    def check_entry(label: str) -> MenuItemButton:
        entry = MenuItemButton(Text(label), leading=Icon("check" if view_state[label] else "check_box_outline_blank"),
                               close_on_click=False)
        entry.on_click = lambda e: toggle(label, entry)
        return entry

    recent = SubMenuButton(Text("Open recent"), [item("report.txt"), item("notes.md"), item("budget.csv")],
                           leading=Icon("history"), on_open=lambda e: report("open: Open recent"))
    file_menu = SubMenuButton(Text("File"), [
        item("New", "add", "Ctrl+N"),
        item("Open…", "folder_open", "Ctrl+O"),
        recent,
        item("Save", "save", "Ctrl+S"),
        item("Quit", "logout", "Ctrl+Q"),
    ], on_open=lambda e: report("open: File"), on_close=lambda e: report("close: File"))
    edit_menu = SubMenuButton(Text("Edit"), [
        item("Undo", "undo", "Ctrl+Z"), item("Redo", "redo", "Ctrl+Y"),
        item("Cut", "content_cut", "Ctrl+X"), item("Copy", "content_copy", "Ctrl+C"),
        item("Paste", "content_paste", "Ctrl+V"),
    ])
    view_menu = SubMenuButton(Text("View"), [check_entry(label) for label in view_state])
    bar = MenuBar([file_menu, edit_menu, view_menu])

    pinned = {"value": True}

    def pin(e: dorvo.ToggleEvent[Any]) -> None:
        pinned["value"] = bool(e.value)
        pin_item.checked = pinned["value"]
        pin_item.update()
        report(f"Pinned: {pinned['value']}")

    pin_item = PopupMenuItem("Pinned", checked=True, on_click=pin)
    popup = PopupMenuButton([
        PopupMenuItem("Share", icon="share", on_click=lambda e: report("click: Share")),
        PopupMenuItem("Rename", icon="edit", on_click=lambda e: report("click: Rename")),
        pin_item,
        PopupMenuItem(),
        PopupMenuItem("Delete", icon="delete", on_click=lambda e: report("click: Delete")),
    ], tooltip="More", menu_position="under",
        on_open=lambda e: report("open: popup"), on_cancel=lambda e: report("cancel: popup"))

    page.add(bar, Row([Text("Document actions"), popup]), Container(echo, padding=8))


if __name__ == "__main__":
    dorvo.app(main)
