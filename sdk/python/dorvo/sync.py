"""Turning changes of the control tree into protocol messages.

Each control remembers what the client holds for it: its properties, its child
ids and its parent id. `TreeSync` walks the tree as the app left it, compares it
with that record, emits the messages that bring the client in line and updates
the record as it emits them, so a later update sends only newer changes.

The client's tree operations shape the messages: "addPageControls" inserts only
controls whose parent is the first control's parent (so one message per
insertion point); re-adding a control it already has keeps its old children (so a
moved control is removed first and then added whole); removing an id it no longer
has rejects the whole batch (so the record is kept exact).
"""

from __future__ import annotations

from typing import Any, Iterable

from .control import Control
from .wire import envelope


def control_json(control: Control, parent_id: str, extra: dict[str, str] | None = None) -> dict[str, Any]:
    """The wire form of one control (its children as ids)."""
    obj: dict[str, Any] = {"i": control.id, "p": parent_id, "t": control.type}
    if control.slot is not None:
        obj["n"] = control.slot
    obj["c"] = [c.id for c in control._wire_children()]
    obj.update(control._props)
    if extra:
        obj.update(extra)
    return obj


def _walk(root: Control, parent_id: str, seen: set[int]) -> list[tuple[Control, str]]:
    """(control, parent id) of a subtree in pre-order; sets parent links and
    refuses a control placed twice."""
    order: list[tuple[Control, str]] = []
    stack = [(root, parent_id)]
    while stack:
        node, pid = stack.pop()
        if id(node) in seen:
            raise ValueError(f"{node!r} is placed in the tree more than once")
        seen.add(id(node))
        order.append((node, pid))
        for child in reversed(node._wire_children()):
            object.__setattr__(child, "_parent", node)
            stack.append((child, node.id))
    return order


def _ancestors(control: Control) -> Iterable[Control]:
    node = control._parent
    while node is not None:
        yield node
        node = node._parent


def tree_json(page: Control) -> dict[str, dict[str, Any]]:
    """The whole tree as the map id -> control object (does not touch the record)."""
    return {c.id: control_json(c, pid) for c, pid in _walk(page, "", set())}


class TreeSync:
    """One synchronisation run over the record `known` (id -> control the client holds)."""

    def __init__(self, known: dict[str, Control]) -> None:
        self.known = known
        self.messages: list[dict[str, Any]] = []
        self.props: list[dict[str, str]] = []
        self.seen: set[int] = set()

    # ---- the record ----------------------------------------------------------

    def is_known(self, control: Control) -> bool:
        return control._id is not None and self.known.get(control._id) is control

    def _remember(self, control: Control, parent_id: str) -> None:
        object.__setattr__(control, "_client_props", dict(control._props))
        object.__setattr__(control, "_client_children", [c.id for c in control._wire_children()])
        object.__setattr__(control, "_client_parent", parent_id)
        self.known[control.id] = control

    def _forget(self, control_id: str) -> None:
        """Drop a control and everything the client held below it."""
        stack = [control_id]
        while stack:
            node = self.known.pop(stack.pop(), None)
            if node is not None:
                stack.extend(node._client_children or [])
                object.__setattr__(node, "_client_props", None)
                object.__setattr__(node, "_client_children", None)
                object.__setattr__(node, "_client_parent", None)

    # ---- whole-tree snapshot -------------------------------------------------

    def snapshot(self, page: Control) -> dict[str, dict[str, Any]]:
        """The whole tree for a registration answer; the record becomes exactly it."""
        for control_id in list(self.known):
            self._forget(control_id)
        controls: dict[str, dict[str, Any]] = {}
        for node, pid in _walk(page, "", self.seen):
            controls[node.id] = control_json(node, pid)
            self._remember(node, pid)
        return controls

    # ---- incremental update --------------------------------------------------

    def run(self, roots: Iterable[Control]) -> None:
        """Update the given subtrees. A control the client does not hold yet is
        reached through its nearest ancestor that it does hold."""
        targets: dict[int, Control] = {}
        for root in roots:
            node: Control | None = root
            while node is not None and not self.is_known(node):
                node = node._parent
            if node is not None:
                targets[id(node)] = node
        for target in targets.values():
            if not any(id(a) in targets for a in _ancestors(target)):
                self._visit(target)

    def finish(self) -> list[dict[str, Any]]:
        """The messages of this run, property changes last."""
        if self.props:
            self.messages.append(envelope("updateControlProps", {"props": self.props}))
            self.props = []
        return self.messages

    def _visit(self, node: Control) -> None:
        """Bring one control the client holds in place up to date, then its children."""
        if id(node) in self.seen:
            raise ValueError(f"{node!r} is placed in the tree more than once")
        self.seen.add(id(node))
        self._diff_props(node)
        children = node._wire_children()
        for child in children:
            object.__setattr__(child, "_parent", node)
        self._drop_missing_children(node, children)

        current: list[str] = node._client_children  # kept exact while we emit
        in_place: list[Control] = []
        added: list[dict[str, Any]] = []
        for index, child in enumerate(children):
            if index < len(current) and current[index] == child._id and self.is_known(child):
                in_place.append(child)
                continue
            if self.is_known(child):  # moved here from elsewhere, or reordered
                self._remove(child)
            added += self._add(node, child, index if index < len(current) else None)
            current.insert(index, child.id)
        if added:
            # One message for all insertions here. The removals emitted above only
            # take controls from behind each insertion point, so they may go first.
            self.messages.append(envelope("addPageControls", {"controls": added, "trimIDs": []}))
        for child in in_place:
            self._visit(child)

    def _diff_props(self, node: Control) -> None:
        before, now = node._client_props, node._props
        changes = {k: v for k, v in now.items() if before.get(k) != v}
        changes.update({k: "" for k in before if k not in now})
        if changes:
            self.props.append({"i": node.id, **changes})
            object.__setattr__(node, "_client_props", dict(now))

    def _drop_missing_children(self, node: Control, children: list[Control]) -> None:
        wanted = {c._id for c in children if c._id is not None}
        missing = [cid for cid in node._client_children if cid not in wanted]
        if not missing:
            return
        if not children:
            self.messages.append(envelope("cleanControl", {"ids": [node.id]}))
        else:
            self.messages.append(envelope("removeControl", {"ids": missing}))
        for cid in missing:
            self._forget(cid)
        node._client_children[:] = [cid for cid in node._client_children if cid in wanted]

    def _remove(self, control: Control) -> None:
        self.messages.append(envelope("removeControl", {"ids": [control.id]}))
        parent = self.known.get(control._client_parent or "")
        if parent is not None:
            parent._client_children[:] = [c for c in parent._client_children if c != control.id]
        self._forget(control.id)

    def _add(self, parent: Control, child: Control, at: int | None) -> list[dict[str, Any]]:
        """The control objects that add `child` and its subtree under `parent`."""
        object.__setattr__(child, "_parent", parent)
        nodes = _walk(child, parent.id, self.seen)
        for node, _ in nodes:  # a control the client holds elsewhere leaves there first
            if self.is_known(node):
                self._remove(node)
        extra = {"at": str(at)} if at is not None else None
        controls = [control_json(child, parent.id, extra)]
        controls += [control_json(node, pid) for node, pid in nodes[1:]]
        for node, pid in nodes:
            self._remember(node, pid)
        return controls
