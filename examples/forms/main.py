"""A sign-up form: name, e-mail, a password with a reveal toggle, a country dropdown and a
multi-line "about" field, built with the kit's generic ``Control(type, ...)``. The server checks
the form and sends its messages back as each field's "errorText".

FORMS_THEME=dark shows the dark theme; FORMS_ADAPTIVE=1 makes the page adaptive, so that on
macOS and iOS the fields take the iOS style.
"""

import os
import re

import dorvo
from dorvo import Column, Container, Control, Text

COUNTRIES = [("fr", "France"), ("de", "Germany"), ("it", "Italy"), ("es", "Spain"), ("aq", "Antarctica")]


def main(page: dorvo.Page) -> None:
    page.title = "Sign up"
    page.theme_mode = os.environ.get("FORMS_THEME", "light")
    page["adaptive"] = os.environ.get("FORMS_ADAPTIVE", "") == "1"
    page.views[0].scroll = "auto"

    name = Control("textfield", label="Name", capitalization="words", autofocus=True)
    email = Control("textfield", label="E-mail", keyboard_type="email", prefix_icon="mail",
                    hint_text="you@example.org")
    password = Control("textfield", label="Password", password=True, can_reveal_password=True,
                       helper_text="At least 8 characters", max_length=64)
    options = [Control("option", key=key, text=text, disabled=key == "aq") for key, text in COUNTRIES]
    country = Control("dropdown", options, label="Country", border="outline")
    about = Control("textfield", label="About you", multiline=True, min_lines=3, max_lines=6,
                    filled=True, max_length=280)
    status = Text("")

    def check(e: dorvo.Event) -> None:
        errors = [
            (name, "" if (name["value"] or "").strip() else "Tell us your name"),
            (email, "" if re.fullmatch(r"[^@\s]+@[^@\s]+\.\w+", email["value"] or "") else "Not an e-mail address"),
            (password, "" if len(password["value"] or "") >= 8 else "Too short"),
            (country, "" if country["value"] else "Choose a country"),
        ]
        for field, message in errors:
            field["errortext"] = message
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
