"""The machinery of the typed control classes (controls.py).

A typed class is a `Control` whose properties, slots and handlers are class
attributes: `Prop` reads a property back as its declared Python type, `Slot`
holds the child of a named slot, `On` an event handler and the event class its
events arrive as. Unknown names are errors that suggest the nearest known one.
"""

from __future__ import annotations

import builtins
import difflib
import functools
import inspect
from typing import Any, ClassVar, Generic, TypeVar, overload

from .control import Control
from .events import ControlEvent, EventHandler
from .wire import property_name

T = TypeVar("T")
E = TypeVar("E", bound="ControlEvent[Any]")


class Prop(Generic[T]):
    """A property read back as `kind` (see values.from_wire); `default` when unset."""

    def __init__(self, kind: Any, default: Any = None) -> None:
        self.kind = kind
        self.default = default
        self.name = self.wire = ""

    def __set_name__(self, owner: type, name: str) -> None:
        self.name, self.wire = name, property_name(name)

    @overload
    def __get__(self, obj: None, owner: Any) -> Prop[T]: ...

    @overload
    def __get__(self, obj: Control, owner: Any) -> T: ...

    def __get__(self, obj: Control | None, owner: Any) -> Any:
        if obj is None:
            return self
        return obj._read(self.wire, self.kind, self.default)

    def __set__(self, obj: Control, value: T) -> None:
        obj._set_prop(self.wire, value)


class Slot(Generic[T]):
    """The control in the slot of this name (None when empty); `wire` names the slot on the
    wire when that is not the attribute's name (a chart's "l" axis is `left_axis`)."""

    def __init__(self, wire: str = "") -> None:
        self.name = self.wire = wire

    def __set_name__(self, owner: type, name: str) -> None:
        self.wire = self.wire or name
        self.name = self.wire

    @overload
    def __get__(self, obj: None, owner: Any) -> Slot[T]: ...

    @overload
    def __get__(self, obj: Control, owner: Any) -> T: ...

    def __get__(self, obj: Control | None, owner: Any) -> Any:
        if obj is None:
            return self
        return next((c for c in obj._controls if c._slot == self.name), None)

    def __set__(self, obj: Control, value: T) -> None:
        if value is not None and not isinstance(value, Control):
            raise TypeError(f"{self.name!r} holds a control, not {type(value).__name__}")
        obj._set_slot(self.name, [] if value is None else [value])


class On(Generic[E]):
    """The handler of one event; setting one switches the event on."""

    def __init__(self, event_class: type[ControlEvent[Any]] = ControlEvent) -> None:
        self.event_class = event_class
        self.name = self.event = ""

    def __set_name__(self, owner: type, name: str) -> None:
        self.name, self.event = name, name[3:]

    @overload
    def __get__(self, obj: None, owner: Any) -> On[E]: ...

    @overload
    def __get__(self, obj: Control, owner: Any) -> EventHandler[E] | None: ...

    def __get__(self, obj: Control | None, owner: Any) -> Any:
        if obj is None:
            return self
        return obj._handlers.get(self.event)

    def __set__(self, obj: Control, value: EventHandler[E] | None) -> None:
        if value is not None and not callable(value):
            raise TypeError(f"{self.name} takes a function, not {type(value).__name__}")
        obj._assign(self.name, value)


DESCRIPTORS = (Prop, Slot, On)


def _suggest(name: str, known: Any) -> str:
    close = difflib.get_close_matches(name, list(known), n=1)
    return f"; did you mean {close[0]!r}?" if close else ""


class TypedControl(Control):
    """Base of the generated classes: one control type with declared properties."""

    _TYPE: ClassVar[str] = ""
    _STRICT: ClassVar[bool] = True
    _PARAMS: ClassVar[frozenset[str]] = frozenset()

    def __init_subclass__(cls, **kwargs: Any) -> None:
        super().__init_subclass__(**kwargs)
        if "__init__" in cls.__dict__ and "_TYPE" in cls.__dict__:
            init = cls.__dict__["__init__"]
            cls._PARAMS = frozenset(inspect.signature(init).parameters) - {"self"}

            @functools.wraps(init)
            def checked(self: Any, *args: Any, **kwargs: Any) -> None:
                for name in kwargs:
                    if name not in cls._PARAMS:
                        raise TypeError(f"{cls.__name__}() got an unexpected keyword argument "
                                        f"{name!r}{_suggest(name, cls._PARAMS)}")
                init(self, *args, **kwargs)

            setattr(cls, "__init__", checked)

    def __init__(self, *, slot: str | None = None) -> None:
        Control.__init__(self, self._TYPE, slot=slot)

    def _init(self, args: dict[str, Any], children: str | None = None,
              children_slot: str | None = None) -> None:
        """Apply the arguments of a generated __init__ (its locals()); `children`
        names the parameter that holds the ordinary children, `children_slot` the
        slot they all go to when they have one (an axis's "l" labels)."""
        # The ordinary children first: setting them replaces every child, so slots given
        # before them in the signature (an app bar's title) must be filled afterwards.
        if children and args.get(children) is not None:
            self.controls = list(args[children])
            if children_slot:
                for child in self.controls:
                    child.slot = children_slot
        for name, value in args.items():
            if name in ("self", "slot") or name.startswith("_") or value is None:
                continue
            if name == children:
                continue
            attr = getattr(type(self), name, None)
            if isinstance(attr, Prop) and value == attr.default and type(value) is type(attr.default):
                continue  # the client's default: nothing to send
            setattr(self, name, value)

    def _known_names(self) -> list[str]:
        return [n for klass in type(self).__mro__ for n, v in vars(klass).items()
                if isinstance(v, (*DESCRIPTORS, property))]

    def __setattr__(self, name: str, value: Any) -> None:
        if (self._STRICT and not name.startswith("_")
                and not isinstance(getattr(type(self), name, None), (*DESCRIPTORS, property))):
            raise AttributeError(f"{type(self).__name__} has no attribute {name!r}"
                                 f"{_suggest(name, self._known_names())}")
        super().__setattr__(name, value)

    def __getattr__(self, name: str) -> Any:
        if self._STRICT or name.startswith("_"):
            raise AttributeError(f"{type(self).__name__} has no attribute {name!r}"
                                 f"{_suggest(name, self._known_names())}")
        return super().__getattr__(name)

    def _event_class(self, event: str) -> builtins.type[ControlEvent[Any]]:
        handler = getattr(type(self), "on_" + event, None)
        return handler.event_class if isinstance(handler, On) else ControlEvent
