"""A sign-up form: name, e-mail, a password with a reveal toggle, a country dropdown and a
multi-line "about" field. The server checks the form and sends its messages back as each field's
error text.

FORMS_THEME=dark shows the dark theme; FORMS_ADAPTIVE=1 makes the page adaptive, so that on
macOS and iOS the fields take the iOS style.
"""

import os
import re
from typing import Any

import dorvo
from dorvo import (BorderKind, Capitalization, Column, Container, Dropdown, DropdownOption,
                   KeyboardType, ScrollMode, Text, TextField, ThemeMode)

COUNTRIES = [("fr", "France"), ("de", "Germany"), ("it", "Italy"), ("es", "Spain"), ("aq", "Antarctica")]


def main(page: dorvo.Page) -> None:
    page.title = "Sign up"
    page.theme_mode = ThemeMode(os.environ.get("FORMS_THEME", "light"))
    page.adaptive = os.environ.get("FORMS_ADAPTIVE", "") == "1"
    page.views[0].scroll = ScrollMode.AUTO

    name = TextField(label="Name", capitalization=Capitalization.WORDS, autofocus=True)
    email = TextField(label="E-mail", keyboard_type=KeyboardType.EMAIL, prefix_icon="mail",
                      hint_text="you@example.org")
    password = TextField(label="Password", password=True, can_reveal_password=True,
                         helper_text="At least 8 characters", max_length=64)
    options = [DropdownOption(key, text=text, disabled=key == "aq") for key, text in COUNTRIES]
    country = Dropdown(options=options, label="Country", border=BorderKind.OUTLINE)
    about = TextField(label="About you", multiline=True, min_lines=3, max_lines=6, filled=True,
                      max_length=280)
    status = Text("")

    def check(e: dorvo.ControlEvent[Any]) -> None:
        errors: list[tuple[TextField | Dropdown, str]] = [
            (name, "" if name.value.strip() else "Tell us your name"),
            (email, "" if re.fullmatch(r"[^@\s]+@[^@\s]+\.\w+", email.value) else "Not an e-mail address"),
            (password, "" if len(password.value) >= 8 else "Too short"),
            (country, "" if country.value else "Choose a country"),
        ]
        for field, message in errors:
            field.error_text = message
            field.update()
        failed = any(message for _, message in errors)
        status.value = "Please correct the fields marked in red." if failed else "Welcome!"
        status.update()

    for field in (name, email, password):
        field.on_submit = check
    submit = Container(Text("Sign up", color="white"), padding=12, bgcolor="primary", border_radius=20,
                       on_click=check)
    page.add(Column([Text("Create your account", theme_style="headlineSmall"),
                     name, email, password, country, about, submit, status],
                    spacing=16))


if __name__ == "__main__":
    dorvo.app(main)
