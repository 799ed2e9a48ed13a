"""Dorvo: write desktop user interfaces in Python.

    import dorvo
    from dorvo import Text

    def main(page: dorvo.Page) -> None:
        page.add(Text("Hello"))

    dorvo.app(main)
"""

from .control import Column, Container, Control, Event, Row, Text, View
from .page import ClientStorage, MethodError, Page
from .server import AppServer, app, run, serve

__all__ = [
    "AppServer", "ClientStorage", "Column", "Container", "Control", "Event", "MethodError",
    "Page", "Row", "Text", "View", "app", "run", "serve",
]
