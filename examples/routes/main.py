"""Routes: an inbox with an app bar, a start drawer, a floating button docked in a notched bottom
app bar, and a settings view pushed on top of it. The app bar's back button, Escape and Alt+Left
ask to pop the settings view; the server pops it and goes back to "/".

ROUTES_THEME=dark shows the dark theme; ROUTES_ADAPTIVE=1 makes the page adaptive, so that on
macOS and iOS the app bars take the iOS style. For looking at every part: ROUTES_RTL=1 lays the
page out right to left, ROUTES_START=/settings starts on the settings view, ROUTES_DRAWER=1 starts
with the drawer open and ROUTES_FAB names the floating button's location ("centerDocked").
"""

import os
from typing import Any

import dorvo
from dorvo import (AppBar, BottomAppBar, Column, Container, ElevatedButton, FloatingActionButton,
                   IconButton, Row, Text, ThemeMode, View)


def main(page: dorvo.Page) -> None:
    page.title = "Routes"
    page.theme_mode = ThemeMode(os.environ.get("ROUTES_THEME", "light"))
    page.adaptive = os.environ.get("ROUTES_ADAPTIVE", "") == "1"
    page.rtl = os.environ.get("ROUTES_RTL", "") == "1"

    drawer = Container(
        Column([Text("Mail", size=22), Text("Inbox"), Text("Sent"), Text("Drafts"), Text("Trash")], spacing=16),
        bgcolor="surfacevariant", padding=dorvo.Padding.all(24))
    drawer["open"] = os.environ.get("ROUTES_DRAWER", "") == "1"

    def open_drawer(e: dorvo.ControlEvent[Any]) -> None:
        drawer["open"] = True
        page.update()

    def open_settings(e: dorvo.ControlEvent[Any]) -> None:
        page.go("/settings")

    inbox = View(
        "/",
        [Text("Inbox", size=28), Text("3 new messages"),
         ElevatedButton("Open settings", on_click=open_settings)],
        appbar=AppBar(Text("Inbox"), leading=IconButton(icon="menu", tooltip="Menu", on_click=open_drawer),
                      actions=[IconButton(icon="search", tooltip="Search"),
                               IconButton(icon="more_vert", tooltip="More")]),
        drawer=drawer,
        floatingactionbutton=FloatingActionButton(icon="edit", tooltip="Compose"),
        bottomappbar=BottomAppBar(
            Row([IconButton(icon="archive", tooltip="Archive"), IconButton(icon="label", tooltip="Label")]),
            shape="circular"),
        floating_action_button_location=os.environ.get("ROUTES_FAB", "centerDocked"),
    )

    def settings_view() -> View:
        return View("/settings", [Text("Settings", size=28), Text("Notifications: on"), Text("Theme: system")],
                    appbar=AppBar(Text("Settings"), actions=[IconButton(icon="help_outline", tooltip="Help")]))

    def route_change(e: dorvo.RouteChangeEvent[dorvo.Page]) -> None:
        views: list[dorvo.Control] = [inbox]
        if e.route == "/settings":
            views.append(settings_view())
        page.views = views
        page.update()

    def view_pop(e: dorvo.ControlEvent[dorvo.Page]) -> None:
        # The client asks; the server decides: back to the view below.
        page.views = page.views[:-1]
        page.go(page.views[-1].route or "/")

    page.on_route_change = route_change
    page.on_view_pop = view_pop
    page.views = [inbox]
    page.update()
    start = os.environ.get("ROUTES_START", "/")
    if start != "/":
        page.go(start)


dorvo.app(main)
