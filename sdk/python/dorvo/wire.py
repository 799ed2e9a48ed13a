"""The wire format: property texts, envelopes and length-prefixed frames.

Every property value travels as text; every message is one JSON object
{"action": ..., "payload": ...}; on a stream socket each message is preceded by
its UTF-8 byte length as a 4-byte big-endian integer.
"""

from __future__ import annotations

import asyncio
import enum
import json
import re
from typing import Any

# A frame larger than this is treated as a broken peer and ends the connection.
MAX_FRAME_BYTES = 64 * 1024 * 1024

# The one-letter keys of a control object; a property can never use them.
STRUCTURAL_KEYS = frozenset({"i", "p", "t", "n", "c"})

# Wire property names that really contain an underscore. Every other Python name
# loses its underscores ("expand_loose" -> "expandloose").
_UNDERSCORE_PROPERTIES = frozenset({"theme_style"})

_CAMEL_HUMP = re.compile(r"(?<=[a-z0-9])([A-Z])")


def property_name(python_name: str) -> str:
    """The wire name of a property given as a Python identifier."""
    lowered = python_name.lower()
    if lowered in _UNDERSCORE_PROPERTIES:
        return lowered
    return lowered.replace("_", "")


_SWITCHED_EVENT = re.compile(r"^on(?=[A-Z])")


def handler_key(event_name: str) -> str:
    """The snake-case key under which handlers of an event are kept
    ("mediaChange" -> "media_change", "tap_down" stays). An event named after
    the property that switches it on ("onScroll") is kept under the event
    ("scroll"), where `on_scroll` puts its handler."""
    return _CAMEL_HUMP.sub(r"_\1", _SWITCHED_EVENT.sub("", event_name, count=1)).lower()


def _json_default(value: Any) -> Any:
    if isinstance(value, enum.Enum):
        return value.value
    if callable(getattr(value, "wire", None)):  # a structured value (values.py)
        return value.wire()
    raise TypeError(f"{type(value).__name__} cannot be sent to the client")


def compact_json(value: Any) -> str:
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False,
                      allow_nan=False, default=_json_default)


def to_wire(value: Any) -> str | None:
    """The text form of a property value; None means "remove the property".

    Booleans become "true"/"false", numbers decimal text, dicts and lists compact
    JSON, enumerations their value. The empty text also means removal on the
    client, so it is returned as None.
    """
    if value is None:
        return None
    if isinstance(value, enum.Enum):
        return to_wire(value.value)
    if isinstance(value, bool):
        text = "true" if value else "false"
    elif isinstance(value, int):
        text = str(value)
    elif isinstance(value, float):
        text = repr(value)
    elif isinstance(value, str):
        text = value
    elif isinstance(value, (dict, list, tuple)) or callable(getattr(value, "wire", None)):
        text = compact_json(value)
    else:
        raise TypeError(f"{type(value).__name__} is not a property value")
    # Fail here, at assignment, rather than later when the frame is encoded.
    text.encode("utf-8")
    return text or None


def envelope(action: str, payload: Any) -> dict[str, Any]:
    return {"action": action, "payload": payload}


def encode_frame(message: dict[str, Any]) -> bytes:
    body = compact_json(message).encode("utf-8")
    return len(body).to_bytes(4, "big") + body


class FrameTooLarge(ConnectionError):
    pass


async def read_frame(reader: asyncio.StreamReader) -> bytes | None:
    """The next message body, or None when the peer closed the stream between
    frames. Frames of length 0 carry no message and are skipped."""
    while True:
        try:
            header = await reader.readexactly(4)
        except asyncio.IncompleteReadError as e:
            if e.partial:
                raise
            return None
        length = int.from_bytes(header, "big")
        if length > MAX_FRAME_BYTES:
            raise FrameTooLarge(f"frame of {length} bytes")
        if length:
            return await reader.readexactly(length)


def decode_message(body: bytes | str) -> tuple[str, Any] | None:
    """(action, payload) of a message, or None when it is not an envelope."""
    try:
        message = json.loads(body)
    except ValueError:  # also invalid UTF-8
        return None
    if not isinstance(message, dict):
        return None
    action = message.get("action")
    if not isinstance(action, str) or "payload" not in message:
        return None
    return action, message["payload"]
