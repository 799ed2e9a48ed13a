"""Navigation: a rail on the side switches between three pages — tabs with a page each, a
navigation drawer's content shown inline, and a bottom navigation bar — and a line at the
bottom echoes every "change" the controls send.

NAVIGATION_THEME=dark shows the dark theme; NAVIGATION_ADAPTIVE=1 makes the page adaptive, so
that on macOS and iOS the navigation bar becomes the iOS-styled tab bar. NAVIGATION_RTL=1 lays
the page out right to left; NAVIGATION_PAGE=1 or 2 starts on another page (for screenshots).
"""

import os
from typing import Any

import dorvo
from dorvo import (Column, Container, CrossAxisAlignment, NavigationBar, NavigationBarDestination, NavigationDrawer,
                   NavigationDrawerDestination, NavigationRail, NavigationRailDestination,
                   NavigationLabelBehavior, RailLabelType, Row, Tab, Tabs, Text, ThemeMode)


def page_text(title: str, body: str) -> Column:
    return Column([Text(title, theme_style="titleLarge"), Text(body)], spacing=8)


def main(page: dorvo.Page) -> None:
    page.title = "Navigation"
    page.theme_mode = ThemeMode(os.environ.get("NAVIGATION_THEME", "light"))
    page.adaptive = os.environ.get("NAVIGATION_ADAPTIVE", "") == "1"
    page.rtl = os.environ.get("NAVIGATION_RTL", "") == "1"
    page.padding = 0
    echo = Text("Choose a destination", size=13, italic=True)

    def report(what: str, e: dorvo.SelectionEvent[Any]) -> None:
        echo.value = f"{what}: change {e.index}"
        echo.update()

    tabs = Tabs([
        Tab("Inbox", Container(page_text("Inbox", "Three new messages."), padding=16), icon="inbox"),
        Tab("Starred", Container(page_text("Starred", "Messages you marked."), padding=16), icon="star"),
        Tab("Sent", Container(page_text("Sent", "What you sent last week."), padding=16), icon="send"),
        Tab("Drafts", Container(page_text("Drafts", "Nothing waiting."), padding=16), icon="drafts"),
        Tab("Archive", Container(page_text("Archive", "Older messages."), padding=16), icon="archive"),
    ], scrollable=False, animation_duration=250, expand=True,
        on_change=lambda e: report("Tabs", e))

    drawer = NavigationDrawer([
        Container(Text("Mail", theme_style="titleSmall"), padding=16),
        NavigationDrawerDestination("Inbox", icon="inbox"),
        NavigationDrawerDestination("Outbox", icon="outbox"),
        NavigationDrawerDestination("Favourites", icon="favorite_border", selected_icon="favorite"),
        Container(height=1, bgcolor="outlineVariant"),
        Container(Text("Labels", theme_style="titleSmall"), padding=16),
        NavigationDrawerDestination("Family", icon="bookmark_border"),
        NavigationDrawerDestination("Work", icon="bookmark_border"),
    ], on_change=lambda e: report("Drawer", e))

    bar = NavigationBar([
        NavigationBarDestination("Explore", icon="explore_outlined", selected_icon="explore"),
        NavigationBarDestination("Commute", icon="commute"),
        NavigationBarDestination("Saved", icon="bookmark_border", selected_icon="bookmark"),
    ], label_behavior=NavigationLabelBehavior.ALWAYS_SHOW, on_change=lambda e: report("Bar", e))

    stretch = CrossAxisAlignment.STRETCH
    pages = [
        Column([tabs], expand=True, horizontal_alignment=stretch),
        Column([Container(drawer, padding=16)], expand=True),
        Column([Container(page_text("Bottom bar", "The bar below switches nothing here."), padding=16,
                          expand=True), bar], expand=True, horizontal_alignment=stretch),
    ]
    body = Container(pages[0], expand=True)

    def switch(e: dorvo.SelectionEvent[Any]) -> None:
        report("Rail", e)
        body.content = pages[e.index]
        body.update()

    rail = NavigationRail([
        NavigationRailDestination("Tabs", icon="tab"),
        NavigationRailDestination("Drawer", icon="menu"),
        NavigationRailDestination("Bar", icon="call_to_action"),
    ], selected_index=0, label_type=RailLabelType.ALL, leading=Text("Mail", theme_style="titleMedium"),
        group_alignment=-0.9, on_change=switch)

    start = int(os.environ.get("NAVIGATION_PAGE", "0"))
    if start:
        rail.selected_index = start
        body.content = pages[start]
    # A fixed height: the view does not stretch an expanded row to the window here.
    page.add(Row([rail, Column([body, Container(echo, padding=8)], expand=True, horizontal_alignment=stretch)],
                 height=600))


if __name__ == "__main__":
    dorvo.app(main)
