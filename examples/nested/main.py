"""Nested apps: this program serves two apps — a small counter over TCP, and the main page that
embeds it with a `DorvoApp` control. The counter has its own session and page; it follows the
main page's theme mode (it sets none itself), so the switch below turns both dark.

NESTED_THEME=dark starts in the dark theme.
"""

import asyncio
import os

import dorvo
from dorvo import Border, Container, DorvoApp, ElevatedButton, Row, Text, ThemeMode
from dorvo.server import AppServer, serve


def counter(page: dorvo.Page) -> None:
    page.title = "Counter"
    count = Text("0", theme_style="displayMedium")

    def add(_: dorvo.ControlEvent) -> None:
        count.value = str(int(count.value or "0") + 1)
        page.update()

    page.add(Text("A nested app with its own session", theme_style="titleMedium"), count,
             ElevatedButton("Add one", on_click=add))


def dashboard(page: dorvo.Page, counter_url: str) -> None:
    page.title = "Nested apps"
    page.theme_mode = ThemeMode(os.environ.get("NESTED_THEME", "light"))
    status = Text("The counter below runs in its own session.", italic=True)

    def switch_theme(_: dorvo.ControlEvent) -> None:
        page.theme_mode = ThemeMode.DARK if page.theme_mode == ThemeMode.LIGHT else ThemeMode.LIGHT
        page.update()

    def lost(e: dorvo.ControlEvent) -> None:
        status.value = f"The counter went away: {e.data}"
        page.update()

    page.add(
        Row([Text("Dashboard", theme_style="headlineSmall"), ElevatedButton("Switch theme", on_click=switch_theme)],
            spacing=16),
        status,
        Container(DorvoApp(counter_url, reconnect_timeout_ms=5000, on_error=lost), width=480, height=260,
                  border=Border.all(2, "outlineVariant"), border_radius=12, padding=2),
    )


async def main() -> None:
    inner = AppServer(counter, linger=None)
    await inner.start(0, nested=True)  # any free port on this machine
    host, port = inner.address[1]
    try:
        await serve(lambda page: dashboard(page, f"tcp://{host}:{port}"))
    finally:
        await inner.close()


if __name__ == "__main__":
    asyncio.run(main())
