"""Controls: the nodes of the user-interface tree a Dorvo app builds.

`Control` serves every control type the client knows, including those the
typed classes (controls.py) do not cover yet. Keyword arguments become
properties (converted to their wire text), controls given as keyword arguments
become children in the slot of that name, and callables given as
``on_<event>`` become event handlers.
"""

from __future__ import annotations

import builtins
import itertools
from typing import TYPE_CHECKING, Any, Awaitable, Callable, Iterable, Union

from .events import ControlEvent
from .flow import Sent
from .values import from_wire
from .wire import STRUCTURAL_KEYS, property_name, to_wire

if TYPE_CHECKING:
    from .page import Page

Handler = Callable[[Any], Union[None, Awaitable[None]]]
Event = ControlEvent  # the name handlers were first annotated with

# Ids are unique in the whole process, so a control keeps its id for its life.
_next_id = itertools.count(1)


def _is_control_list(value: Any) -> bool:
    return (isinstance(value, (list, tuple)) and len(value) > 0
            and all(isinstance(v, Control) for v in value))


class Control:
    """A control of any type.

    ``Control("elevatedbutton", text="Save", on_click=save)`` makes a button;
    ``Control("appbar", title=Text("Inbox"))`` puts a Text in the "title" slot.
    ``slot`` names the slot this control fills in its parent. Properties read
    back as their wire text (or None); ``c["name"]`` reaches a property by its
    exact wire name when a Python name would not do.
    """

    _type: str
    _id: str | None
    _slot: str | None
    _props: dict[str, str]
    _values: dict[str, tuple[str, Any]]
    _handlers: dict[str, Handler]
    _controls: list[Control]
    _parent: Control | None
    # The record of what the client holds (sync.py); None while it holds nothing.
    _client_props: Any
    _client_children: Any
    _client_parent: str | None

    def __init__(self, type: str, controls: Iterable[Control] | None = None, *,
                 slot: str | None = None, **kwargs: Any) -> None:
        object.__setattr__(self, "_type", type.lower())
        object.__setattr__(self, "_id", None)
        object.__setattr__(self, "_slot", slot)
        object.__setattr__(self, "_props", {})
        # wire name -> (wire text, the Python value it was made from)
        object.__setattr__(self, "_values", {})
        object.__setattr__(self, "_handlers", {})
        object.__setattr__(self, "_controls", list(controls or []))
        object.__setattr__(self, "_parent", None)
        # What the client is known to hold for this control (see sync.py).
        object.__setattr__(self, "_client_props", None)
        object.__setattr__(self, "_client_children", None)
        object.__setattr__(self, "_client_parent", None)
        for name, value in kwargs.items():
            self._assign(name, value)

    # ---- identity and tree -------------------------------------------------

    @property
    def id(self) -> str:
        """The control id, unique in the process; made when first asked for."""
        if self._id is None:
            object.__setattr__(self, "_id", f"_{next(_next_id)}")
        return self._id or ""

    @property
    def type(self) -> str:
        return self._type

    @property
    def slot(self) -> str | None:
        return self._slot

    @slot.setter
    def slot(self, value: str | None) -> None:
        object.__setattr__(self, "_slot", value)

    @property
    def controls(self) -> list[Control]:
        """All children, ordinary and slotted, in order. Edit it, then update()."""
        return self._controls

    @controls.setter
    def controls(self, value: Iterable[Control]) -> None:
        object.__setattr__(self, "_controls", list(value))

    @property
    def parent(self) -> Control | None:
        return self._parent

    @property
    def page(self) -> "Page | None":
        node: Control | None = self
        while node is not None and node._type != "page":
            node = node._parent
        return node  # type: ignore[return-value]

    @property
    def props(self) -> dict[str, str]:
        """The properties as wire texts (a copy)."""
        return dict(self._props)

    def _wire_children(self) -> list[Control]:
        return self._controls

    def _event_property(self, event: str) -> str | None:
        """The boolean property that asks the client to report `event`."""
        return property_name("on_" + event)

    # ---- properties, slots and handlers ------------------------------------

    def __setattr__(self, name: str, value: Any) -> None:
        attr = getattr(type(self), name, None)
        if name.startswith("_") or (attr is not None and hasattr(type(attr), "__set__")):
            object.__setattr__(self, name, value)  # a property or typed descriptor
        elif hasattr(type(self), name):
            raise AttributeError(f"{name!r} is a method of {type(self).__name__}; "
                                 f"use c[{name!r}] for a property of that name")
        else:
            self._assign(name, value)

    def __getattr__(self, name: str) -> Any:
        # Only reached when normal lookup fails: a property, slot or handler.
        if name.startswith("_"):
            raise AttributeError(name)
        slotted = [c for c in self._controls if c._slot == name]
        if slotted:
            return slotted[0] if len(slotted) == 1 else slotted
        if name.startswith("on_") and name[3:] in self._handlers:
            return self._handlers[name[3:]]
        return self._props.get(property_name(name))

    def __getitem__(self, wire_name: str) -> str | None:
        return self._props.get(wire_name.lower())

    def __setitem__(self, wire_name: str, value: Any) -> None:
        self._set_prop(wire_name.lower(), value)

    def _assign(self, name: str, value: Any) -> None:
        if isinstance(value, Control) or _is_control_list(value):
            self._set_slot(name, [value] if isinstance(value, Control) else list(value))
            return
        if name.startswith("on_") and callable(value):
            event = name[3:]
            self._handlers[event] = value
            prop = self._event_property(event)
            if prop:
                self._set_prop(prop, True)
            return
        if value is None:
            if name.startswith("on_"):
                self._handlers.pop(name[3:], None)
            if any(c._slot == name for c in self._controls):
                self._set_slot(name, [])
        self._set_prop(property_name(name), value)

    def _set_prop(self, wire_name: str, value: Any) -> None:
        if wire_name in STRUCTURAL_KEYS:
            raise ValueError(f"{wire_name!r} cannot be a property name")
        # "expand" is a flex share on the wire: True is a share of 1, False none.
        text = to_wire(int(value) if wire_name == "expand" and isinstance(value, bool) else value)
        if text is None:
            self._props.pop(wire_name, None)
            self._values.pop(wire_name, None)
        else:
            self._props[wire_name] = text
            self._values[wire_name] = (text, value)

    def _read(self, wire_name: str, kind: Any, default: Any = None) -> Any:
        """A property as a Python value: the value it was set to while the client has
        not changed it, else its text converted to `kind`; `default` when unset."""
        text = self._props.get(wire_name)
        if text is None:
            return default
        cached = self._values.get(wire_name)
        if cached is not None and cached[0] == text:
            return cached[1]
        return from_wire(text, kind)

    def _set_slot(self, slot: str, children: list[Control]) -> None:
        """Replace the children of one slot, keeping the slot's place."""
        for child in children:
            child._slot = slot
        positions = [i for i, c in enumerate(self._controls) if c._slot == slot]
        at = positions[0] if positions else len(self._controls)
        kept = [c for c in self._controls if c._slot != slot]
        object.__setattr__(self, "_controls", kept[:at] + children + kept[at:])

    def _handler(self, event: str) -> Handler | None:
        return self._handlers.get(event)

    def _event_class(self, event: str) -> builtins.type[ControlEvent[Any]]:
        """The class the events of `event` arrive as (typed classes say more)."""
        return ControlEvent

    # ---- editing the tree ----------------------------------------------------

    def add(self, *controls: Control) -> Sent:
        """Append children and send the change."""
        self.controls.extend(controls)
        return self.update()

    def insert(self, index: int, *controls: Control) -> Sent:
        self.controls[index:index] = controls
        return self.update()

    def remove(self, *controls: Control) -> Sent:
        for c in controls:
            self.controls.remove(c)
        return self.update()

    def clean(self) -> Sent:
        """Remove every child."""
        self.controls.clear()
        return self.update()

    def update(self) -> Sent:
        """Send what changed in this control and below it since the last update;
        ``await`` the result to wait for a slow client (see flow.py)."""
        page = self.page
        if page is None:
            raise RuntimeError(f"{self!r} is not on a page; add it to one first")
        return page.update(self)

    async def invoke_method(self, method: str, arguments: dict[str, Any] | None = None, *,
                            wait_for_result: bool = True, timeout: float | None = 10.0) -> str | None:
        """Run a method of this control on the client and return its result text."""
        page = self.page
        if page is None:
            raise RuntimeError(f"{self!r} is not on a page")
        return await page.invoke_method(method, arguments, control_id=self.id,
                                        wait_for_result=wait_for_result, timeout=timeout)

    def __repr__(self) -> str:
        return f"{type(self).__name__}(type={self._type!r}, id={self._id!r})"
