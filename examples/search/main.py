"""Search: a search bar whose view lists the countries matching what is typed (the server
filters them on every change), a tap on one closes the view with its name, and an autocomplete
field that offers fruits filtered by the client. A line at the bottom echoes what they send.

SEARCH_THEME=dark shows the dark theme; SEARCH_FULL=1 opens the view over the whole window.
The bar opens with a click, or from the keyboard: Tab to it, then Enter or start typing.
"""

import json
import os

import dorvo
from dorvo import (AutoComplete, Container, Icon, IconButton, ListTile, SearchBar, Suggestion, Text,
                   ThemeMode)

COUNTRIES = ["Argentina", "Australia", "Austria", "Belgium", "Brazil", "Canada", "Chile", "Denmark",
             "Egypt", "Finland", "France", "Germany", "Greece", "India", "Italy", "Japan", "Kenya",
             "Mexico", "Norway", "Peru", "Portugal", "Spain", "Sweden", "Switzerland"]
FRUITS = ["apple", "apricot", "banana", "blackberry", "cherry", "grape", "lemon", "mango", "peach",
          "pear", "plum", "raspberry", "strawberry"]


def main(page: dorvo.Page) -> None:
    page.title = "Search"
    page.theme_mode = ThemeMode(os.environ.get("SEARCH_THEME", "light"))
    echo = Text("Search for a country, or pick a fruit", size=13, italic=True)

    def report(what: str) -> None:
        echo.value = what
        echo.update()

    def close_with(name: str) -> None:
        bar.method = json.dumps({"n": "closeView", "p": {"text": name}})
        bar.update()
        report(f"chosen: {name}")

    def tile(name: str) -> ListTile:
        return ListTile(title=Text(name), leading=Icon("public"), on_click=lambda e: close_with(name))

    def filter_countries(text: str) -> None:
        # The slotted children (the microphone button) stay; the suggestions are replaced.
        slotted = [c for c in bar.controls if c.slot is not None]
        bar.controls = slotted + [tile(c) for c in COUNTRIES if text.lower() in c.lower()]
        bar.update()

    def changed(e: dorvo.ControlEvent) -> None:
        filter_countries(e.data or "")
        report(f"change: {e.data}")

    bar = SearchBar([tile(c) for c in COUNTRIES], bar_hint_text="Search countries",
                    view_hint_text="Type a country", full_screen=os.environ.get("SEARCH_FULL") == "1",
                    bar_trailing=IconButton("mic", tooltip="Voice search", on_click=lambda e: report("click: mic")),
                    on_change=changed, on_submit=lambda e: report(f"submit: {e.data}"))
    fruit = AutoComplete([Suggestion(f, f.capitalize()) for f in FRUITS], label="Fruit",
                         on_select=lambda e: report(f"select: {e.data}"))
    page.add(bar, fruit, Container(echo, padding=8))


if __name__ == "__main__":
    dorvo.app(main)
