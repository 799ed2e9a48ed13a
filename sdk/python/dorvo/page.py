"""The page: root of a session's control tree, its views, overlay and methods."""

from __future__ import annotations

import json
from typing import TYPE_CHECKING, Any, Iterable

from .control import Control
from .controls import PageProps, View
from .flow import Sent

if TYPE_CHECKING:
    from .session import Session

# Registration fields the page keeps as its own properties, under the names the
# client later uses when it reports changes of them.
_REGISTERED_PROPERTIES = {
    "pageRoute": "route",
    "pageWidth": "width",
    "pageHeight": "height",
    "windowWidth": "windowwidth",
    "windowHeight": "windowheight",
    "windowTop": "windowtop",
    "windowLeft": "windowleft",
    "platformBrightness": "platformbrightness",
    "media": "media",
}


class MethodError(Exception):
    """The client reported that a method call failed."""


class Page(PageProps):
    """The root control ("page") of one session.

    Its children on the wire are the views (`views`, a navigation stack whose
    first entry is the root view) followed by the "offstage" control holding
    `overlay` (dialogs, snack bars and other controls shown above the views).
    `controls`, `add`, `insert`, `remove` and `clean` work on the root view.
    Window properties are page properties: ``page.window_width = 800``,
    ``page.window_full_screen = True``, ``page.window_center = "1"``; the client
    reports the window's own values under the same names, and they read back as
    numbers and booleans. Names the page does not declare still reach the client
    (``page.some_property = ...``), as on `Control`.
    """

    def __init__(self, session: "Session | None" = None) -> None:
        Control.__init__(self, "page")
        object.__setattr__(self, "_id", "page")
        object.__setattr__(self, "_session", session)
        object.__setattr__(self, "_views", [View("/")])
        object.__setattr__(self, "_offstage", Control("offstage"))
        object.__setattr__(self, "_client_info", {})
        object.__setattr__(self, "_client_storage", ClientStorage(self))

    # ---- tree ----------------------------------------------------------------

    @property
    def views(self) -> list[Control]:
        return self._views

    @views.setter
    def views(self, value: Iterable[Control]) -> None:
        object.__setattr__(self, "_views", list(value))

    @property
    def overlay(self) -> list[Control]:
        return self._offstage.controls

    @property
    def controls(self) -> list[Control]:
        if not self._views:
            raise RuntimeError("the page has no views")
        return self._views[0].controls

    @controls.setter
    def controls(self, value: Iterable[Control]) -> None:
        self.controls[:] = list(value)

    @property
    def page(self) -> "Page":
        return self

    @property
    def client_info(self) -> dict[str, Any]:
        """The client's last registration request (platform, sizes, media...)."""
        return self._client_info

    @property
    def client_storage(self) -> "ClientStorage":
        return self._client_storage

    @property
    def session_id(self) -> str | None:
        return self._session.id if self._session else None

    def _wire_children(self) -> list[Control]:
        return [*self._views, self._offstage]

    def _event_property(self, event: str) -> str | None:
        # Page events are sent anyway, except key presses, which need a switch.
        return "onkeyboardevent" if event == "keyboard_event" else None

    def update(self, *controls: Control) -> Sent:
        """Send what changed: in the given controls, or in the whole tree. ``await``
        the result to wait while a slow client has not taken in what was sent."""
        if self._session is None:
            return Sent()
        return self._session.sync(controls or (self,))

    def go(self, route: str) -> Sent:
        """Ask the client to switch to `route`; it answers with "route_change"."""
        self.route = route
        return self.update()

    def _apply_registration(self, request: dict[str, Any]) -> None:
        object.__setattr__(self, "_client_info", dict(request))
        for field, prop in _REGISTERED_PROPERTIES.items():
            value = request.get(field)
            if isinstance(value, str) and value:
                self._props[prop] = value

    # ---- methods run by the client ---------------------------------------------

    async def invoke_method(self, method: str, arguments: dict[str, Any] | None = None, *,
                            control_id: str = "", wait_for_result: bool = True,
                            timeout: float | None = 10.0) -> str | None:
        """Run a method on the client ("invokeMethod") and return its result text.

        Raises MethodError when the client reports an error, TimeoutError when no
        result comes in time, ConnectionError when no client is connected. Methods
        that send no result must be called with wait_for_result=False.
        """
        if self._session is None:
            raise ConnectionError("the page has no session")
        return await self._session.invoke_method(method, arguments or {}, control_id,
                                                 wait_for_result, timeout)

    async def set_clipboard(self, data: str) -> None:
        await self.invoke_method("setClipboard", {"data": data}, wait_for_result=False)

    async def get_clipboard(self) -> str | None:
        return await self.invoke_method("getClipboard")

    async def launch_url(self, url: str, *, web_window_name: str | None = None,
                         web_popup_window: bool = False, window_width: int | None = None,
                         window_height: int | None = None) -> None:
        await self.invoke_method("launchUrl", {
            "url": url, "web_window_name": web_window_name, "web_popup_window": web_popup_window,
            "window_width": window_width, "window_height": window_height,
        }, wait_for_result=False)

    async def can_launch_url(self, url: str) -> bool:
        return await self.invoke_method("canLaunchUrl", {"url": url}) == "true"

    async def close_in_app_web_view(self) -> None:
        await self.invoke_method("closeInAppWebView", wait_for_result=False)

    async def window_to_front(self) -> None:
        await self.invoke_method("windowToFront", wait_for_result=False)


class ClientStorage:
    """The client's per-user key-value store.

    Values are kept as JSON text, so strings, numbers, booleans, lists and dicts
    come back as they went in; a stored text that is not JSON comes back as text.
    """

    def __init__(self, page: Page) -> None:
        self._page = page

    async def _call(self, operation: str, arguments: dict[str, Any] | None = None) -> Any:
        result = await self._page.invoke_method("clientStorage:" + operation, arguments)
        return json.loads(result) if result is not None else None

    async def set(self, key: str, value: Any) -> bool:
        return await self._call("set", {"key": key, "value": json.dumps(value)}) is True

    async def get(self, key: str) -> Any:
        text = await self._call("get", {"key": key})
        if not isinstance(text, str):
            return None
        try:
            return json.loads(text)
        except ValueError:
            return text

    async def contains_key(self, key: str) -> bool:
        return await self._call("containskey", {"key": key}) is True

    async def get_keys(self, key_prefix: str = "") -> list[str]:
        return list(await self._call("getkeys", {"key_prefix": key_prefix}) or [])

    async def remove(self, key: str) -> bool:
        return await self._call("remove", {"key": key}) is True

    async def clear(self) -> bool:
        return await self._call("clear") is True
