"""Notes: a list of Markdown notes beside the selected note, rendered with coloured code blocks.

Pick a note on the left; pick a code theme in the top bar; click a link and the status line says
where it goes ("note:<title>" links open that note here; with "Open links" on, web addresses open
in the browser too). Text and code can be selected and copied.

NOTES_THEME=dark shows the dark theme; NOTES_NOTE=<index> opens that note first.
"""

import os

import dorvo
from dorvo import (AppBar, Column, Container, Dropdown, DropdownOption, ListTile, ListView, Markdown,
                   MarkdownExtensionSet, Row, Switch, Text, ThemeMode, View)

from notes_data import NOTES

THEMES = ["github", "atom-one-light", "vs", "xcode", "atom-one-dark", "monokai-sublime", "vs2015", "nord",
          "dracula", "solarized-dark"]


def main(page: dorvo.Page) -> None:
    page.title = "Notes"
    dark = os.environ.get("NOTES_THEME", "light") == "dark"
    page.theme_mode = ThemeMode.DARK if dark else ThemeMode.LIGHT
    current = {"index": int(os.environ.get("NOTES_NOTE", "0")) % len(NOTES)}

    status = Text("Click a link.", size=13, color="onSurfaceVariant")
    note = Markdown(NOTES[current["index"]][1], extension_set=MarkdownExtensionSet.GITHUB_WEB,
                    code_theme="atom-one-dark" if dark else "github", selectable=True)
    follow = Switch(label="Open links", value=False)

    def opener(index: int) -> dorvo.EventHandler[dorvo.ControlEvent[ListTile]]:
        def open_note(e: dorvo.ControlEvent[ListTile]) -> None:
            show(index)
        return open_note

    def tiles() -> list[dorvo.Control]:
        return [ListTile(title=Text(title), subtitle=Text(_first_line(body), max_lines=1),
                         selected=i == current["index"], on_click=opener(i))
                for i, (title, body) in enumerate(NOTES)]

    notes = ListView(tiles(), width=240, spacing=0)

    def show(index: int) -> None:
        current["index"] = index
        note.value = NOTES[index][1]
        notes.controls = tiles()
        page.update()

    def tapped(e: dorvo.ControlEvent) -> None:
        target = e.data
        if target.startswith("note:"):
            titles = [title for title, _ in NOTES]
            if target[5:] in titles:
                show(titles.index(target[5:]))
            status.value = f"Opened the note {target[5:]!r}"
        else:
            status.value = f"Link: {target or '(no address)'}"
        status.update()

    def follow_changed(e: dorvo.ControlEvent) -> None:
        note.auto_follow_links = follow.value
        note.update()

    def theme_changed(e: dorvo.ControlEvent) -> None:
        note.code_theme = e.data
        note.update()

    note.on_tap_link = tapped
    follow.on_change = follow_changed
    bar = AppBar(Text("Notes"), actions=[
        Dropdown(value=note.code_theme, options=[DropdownOption(t) for t in THEMES], width=200, dense=True,
                 on_change=theme_changed),
        Container(follow, padding=dorvo.Padding(left=16, right=16)),
    ])
    page.views = [View("/", [Row([
        notes,
        Container(width=1, bgcolor="outlineVariant"),
        Column([Container(Column([note], scroll=dorvo.ScrollMode.AUTO), expand=True, padding=24),
                Container(status, padding=dorvo.Padding(left=24, bottom=8))], expand=True, spacing=0),
    ], expand=True, spacing=0, vertical_alignment=dorvo.CrossAxisAlignment.STRETCH)], appbar=bar, padding=0)]
    page.update()


def _first_line(markdown: str) -> str:
    """The first line of prose (not a heading, list, quote, table or code) as a summary."""
    in_code = False
    for line in markdown.splitlines():
        if line.startswith("```"):
            in_code = not in_code
        elif not in_code and line[:1].isalpha():
            return line.strip()
    return ""

if __name__ == "__main__":
    dorvo.app(main)
