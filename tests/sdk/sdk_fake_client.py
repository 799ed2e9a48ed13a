"""A stand-in for the desktop client: frames messages like it, registers like it,
and keeps a mirror of the control tree by the client's own tree rules, decoding
as strictly as it does. A message the real client would drop or reject makes the
mirror raise, so tests notice it."""

from __future__ import annotations

import asyncio
import copy
import json
from typing import Any

FIELDS = ("pageName", "pageRoute", "pageWidth", "pageHeight", "windowWidth", "windowHeight",
          "windowTop", "windowLeft", "isPWA", "isWeb", "isDebug", "platform",
          "platformBrightness", "media", "sessionId")
MEDIA = {side: {"top": 0.0, "right": 0.0, "bottom": 0.0, "left": 0.0}
         for side in ("padding", "view_padding", "view_insets")}


class Rejected(Exception):
    """The real client would drop this message or refuse to apply it."""


def _check(condition: bool, why: str) -> None:
    if not condition:
        raise Rejected(why)


def _strings(value: Any, what: str) -> list[str]:
    _check(isinstance(value, list) and all(isinstance(v, str) for v in value), what)
    return list(value)


def decode_control(obj: Any) -> dict[str, Any]:
    _check(isinstance(obj, dict), "control is not an object")
    for key in ("i", "p", "t"):
        _check(isinstance(obj.get(key), str), f"control {key!r} missing or not text")
    _check(obj.get("n") is None or isinstance(obj["n"], str), "'n' not text")
    children = _strings(obj.get("c"), "'c' missing or not a list of texts")
    attrs = {k: v for k, v in obj.items() if k not in ("i", "p", "t", "n", "c")}
    _check(all(isinstance(v, str) for v in attrs.values()), "property value not text")
    return {"i": obj["i"], "p": obj["p"], "t": obj["t"].lower(), "n": obj.get("n"),
            "c": children, "attrs": attrs}


class Mirror:
    """The client's control map and its tree operations."""

    def __init__(self) -> None:
        self.controls: dict[str, dict[str, Any]] = {}

    def load(self, controls: Any) -> None:
        _check(isinstance(controls, dict), "'controls' not an object")
        self.controls = {k: decode_control(v) for k, v in controls.items()}

    def apply(self, action: str, payload: Any) -> None:
        """All or nothing, like one reducer step."""
        work = copy.deepcopy(self.controls)
        if action == "pageControlsBatch":
            _check(isinstance(payload, list), "batch is not a list")
            for item in payload:
                _check(isinstance(item, dict) and isinstance(item.get("action"), str), "bad batch item")
                if item["action"] in ("addPageControls", "updateControlProps", "cleanControl", "removeControl"):
                    self._apply_one(work, item["action"], item.get("payload"))
        else:
            self._apply_one(work, action, payload)
        self.controls = work

    def _apply_one(self, m: dict[str, Any], action: str, payload: Any) -> None:
        _check(isinstance(payload, dict), "payload not an object")
        if action == "addPageControls":
            _check(isinstance(payload.get("controls"), list), "'controls' not a list")
            self._add(m, [decode_control(c) for c in payload["controls"]])
            self._remove(m, _strings(payload.get("trimIDs"), "'trimIDs' missing"))
        elif action in ("updateControlProps", "appendControlProps"):
            props = payload.get("props")
            _check(isinstance(props, list), "'props' not a list")
            for values in props:
                _check(isinstance(values, dict) and isinstance(values.get("i"), str), "props without 'i'")
                _check(all(isinstance(v, str) for v in values.values()), "prop value not text")
                control = m.get(values["i"])
                if control is None:
                    continue
                for k, v in values.items():
                    if k == "i":
                        continue
                    if action == "appendControlProps":
                        control["attrs"][k] = control["attrs"].get(k, "") + v
                    elif v:
                        control["attrs"][k] = v
                    else:
                        control["attrs"].pop(k, None)
        elif action == "cleanControl":
            for cid in _strings(payload.get("ids"), "'ids' missing"):
                for d in self._descendants(m, cid):
                    m.pop(d, None)
                _check(cid in m, f"clean of unknown {cid}")
                m[cid]["c"] = []
        elif action == "removeControl":
            self._remove(m, _strings(payload.get("ids"), "'ids' missing"))
        else:
            raise Rejected(f"unexpected tree action {action}")

    @staticmethod
    def _descendants(m: dict[str, Any], cid: str) -> list[str]:
        if cid not in m:
            return []
        out: list[str] = []
        for child in m[cid]["c"]:
            out.append(child)
            out.extend(Mirror._descendants(m, child))
        return out

    def _add(self, m: dict[str, Any], controls: list[dict[str, Any]]) -> None:
        batch_parent = ""
        for c in controls:
            if batch_parent == "":
                batch_parent = c["p"]
            existing = m.get(c["i"])
            if existing is not None:
                c["c"] = list(existing["c"])
            m[c["i"]] = c
            if c["p"] == batch_parent and existing is None:
                _check(c["p"] in m, f"parent {c['p']} of {c['i']} unknown")
                children = m[c["p"]]["c"]
                if "at" in c["attrs"]:
                    try:
                        at = int(c["attrs"]["at"])
                    except ValueError:
                        raise Rejected("'at' not an integer")
                    _check(0 <= at <= len(children), "'at' out of range")
                    children.insert(at, c["i"])
                else:
                    children.append(c["i"])

    def _remove(self, m: dict[str, Any], ids: list[str]) -> None:
        for cid in ids:
            control = m.get(cid)
            for d in self._descendants(m, cid):
                m.pop(d, None)
            m.pop(cid, None)
            _check(control is not None, f"removal of unknown {cid}")
            _check(control["p"] in m, f"parent of {cid} unknown")
            m[control["p"]]["c"] = [x for x in m[control["p"]]["c"] if x != cid]

    def as_wire(self) -> dict[str, dict[str, Any]]:
        """The map in the kit's wire form, for comparison ("at" is an insertion
        hint that stays behind on the client)."""
        out = {}
        for cid, c in self.controls.items():
            obj: dict[str, Any] = {"i": c["i"], "p": c["p"], "t": c["t"]}
            if c["n"] is not None:
                obj["n"] = c["n"]
            obj["c"] = c["c"]
            obj.update({k: v for k, v in c["attrs"].items() if k != "at"})
            out[cid] = obj
        return out

    def check_tree(self) -> None:
        """Every child listed exists and names its parent; every control but the
        page is listed by its parent exactly once."""
        for cid, c in self.controls.items():
            for child in c["c"]:
                assert child in self.controls, f"{cid} lists missing {child}"
                assert self.controls[child]["p"] == cid, f"{child} under {cid} names {self.controls[child]['p']}"
            if cid != "page":
                assert self.controls[c["p"]]["c"].count(cid) == 1, f"{cid} not listed once"


class FakeClient:
    def __init__(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter) -> None:
        self.reader, self.writer = reader, writer
        self.mirror = Mirror()
        self.session_id = ""

    @classmethod
    async def connect(cls, path: str) -> "FakeClient":
        reader, writer = await asyncio.open_unix_connection(path)
        return cls(reader, writer)

    def send(self, action: str, payload: Any) -> None:
        body = json.dumps({"action": action, "payload": payload}).encode("utf-8")
        self.writer.write(len(body).to_bytes(4, "big") + body)

    async def recv(self) -> tuple[str, Any]:
        """The next message (as the client's decoder sees it)."""
        while True:
            length = int.from_bytes(await self.reader.readexactly(4), "big")
            if length:
                message = json.loads((await self.reader.readexactly(length)).decode("utf-8"))
                assert set(message) == {"action", "payload"}, message
                return message["action"], message["payload"]

    async def recv_tree_change(self) -> tuple[str, Any]:
        """The next message, applied to the mirror."""
        action, payload = await self.recv()
        self.mirror.apply(action, payload)
        return action, payload

    async def register(self, session_id: str | None = None, **fields: str) -> dict[str, Any]:
        request = {
            "pageName": "dorvo.sock", "pageRoute": "/", "pageWidth": "800.0", "pageHeight": "600.0",
            "windowWidth": "816.0", "windowHeight": "639.0", "windowTop": "40.0", "windowLeft": "60.0",
            "isPWA": "false", "isWeb": "false", "isDebug": "false", "platform": "macos",
            "platformBrightness": "light", "media": json.dumps(MEDIA),
            "sessionId": self.session_id if session_id is None else session_id,
        }
        request.update(fields)
        assert tuple(request) == FIELDS
        self.send("registerWebClient", request)
        action, answer = await self.recv()
        assert action == "registerWebClient"
        assert set(answer) == {"session", "appInactive", "error"}
        assert answer["appInactive"] is False and answer["error"] is None
        self.session_id = answer["session"]["id"]
        self.mirror.load(answer["session"]["controls"])
        return answer

    def event(self, target: str, name: str, data: str = "") -> None:
        self.send("pageEventFromWeb", {"eventTarget": target, "eventName": name, "eventData": data})

    def write_back(self, control_id: str, **props: str) -> None:
        """What a control does when the user changes its value: local first, then the server."""
        values = {"i": control_id, **{k.lower(): v for k, v in props.items()}}
        self.mirror.apply("updateControlProps", {"props": [values]})
        self.send("updateControlProps", {"props": [values]})

    def method_result(self, method_id: str, result: str | None = None, error: str | None = None) -> None:
        data = json.dumps({"method_id": method_id, "result": result, "error": error})
        self.event("page", "invoke_method_result", data)

    async def close(self) -> None:
        self.writer.close()
        try:
            await self.writer.wait_closed()
        except ConnectionError:
            pass
