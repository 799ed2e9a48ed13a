"""Registration and tree changes, checked against a mirror kept by the client's rules."""

import json
import random

from dorvo import Column, Container, Control, Row, Text, View
from dorvo.sync import tree_json
from sdk_harness import serving


def assert_mirrored(client, page):
    client.mirror.check_tree()
    assert client.mirror.as_wire() == tree_json(page)


async def test_register_answers_with_the_whole_tree_then_main_adds(tmp_path):
    def main(page):
        page.title = "Hello"
        page.add(Column([Text("a"), Text("b")], spacing=4))

    async with serving(tmp_path, main) as app:
        client = await app.client()
        answer = await client.register(pageRoute="/start")
        session = answer["session"]
        assert len(session["id"]) >= 16
        controls = session["controls"]
        page = controls["page"]
        assert page["p"] == "" and page["t"] == "page"
        assert (page["route"], page["width"], page["windowleft"]) == ("/start", "800.0", "60.0")
        view, offstage = (controls[i] for i in page["c"])
        assert (view["t"], view["route"], offstage["t"]) == ("view", "/", "offstage")

        action, payload = await client.recv_tree_change()  # main's page.add()
        page_obj = await app.pages.get()
        assert action == "pageControlsBatch"
        assert [m["action"] for m in payload] == ["addPageControls", "updateControlProps"]
        added = payload[0]["payload"]["controls"]
        assert [c["t"] for c in added] == ["column", "text", "text"]
        assert added[0]["p"] == view["i"] and "at" not in added[0]
        assert payload[1]["payload"]["props"] == [{"i": "page", "title": "Hello"}]
        assert_mirrored(client, page_obj)


async def test_changes_send_only_what_changed(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        a, b, c = Text("a", size=10), Text("b"), Text("c")
        col = Column([a, b])
        page.add(col)
        await client.recv_tree_change()

        a.value, a.size, a.italic = "a", 12, True  # value unchanged
        page.update()
        assert await client.recv_tree_change() == (
            "updateControlProps", {"props": [{"i": a.id, "size": "12", "italic": "true"}]})

        a.size = None
        a.update()
        assert await client.recv_tree_change() == ("updateControlProps", {"props": [{"i": a.id, "size": ""}]})

        col.insert(1, c)
        action, payload = await client.recv_tree_change()
        assert action == "addPageControls"
        assert payload["controls"] == [{"i": c.id, "p": col.id, "t": "text", "c": [], "value": "c", "at": "1"}]

        col.remove(a)
        assert await client.recv_tree_change() == ("removeControl", {"ids": [a.id]})

        col.clean()
        assert await client.recv_tree_change() == ("cleanControl", {"ids": [col.id]})

        page.update()  # nothing changed: nothing is sent, the next message is the next change
        b.value = "b2"
        col.add(b)
        action, _ = await client.recv_tree_change()
        assert action == "addPageControls"
        assert_mirrored(client, page)


async def test_moves_reorders_and_new_wrappers_keep_the_client_consistent(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        x, y, z = Text("x"), Text("y"), Column([Text("z1"), Text("z2")])
        left, right = Column([x, y]), Column([z])
        page.add(Row([left, right]))
        await client.recv_tree_change()

        left.controls.reverse()                       # reorder
        right.controls.append(left.controls.pop(0))   # move y to another parent
        z.controls[0].value = "z1!"                   # and a property change inside
        page.update()
        action, payload = await client.recv_tree_change()
        assert action == "pageControlsBatch"
        assert_mirrored(client, page)

        wrapper = Container(x, padding=5)             # a known control into a new wrapper
        left.controls[:] = [wrapper]
        moved = right.controls.pop()                  # and one from a later sibling into it
        wrapper.content = Column([moved, x])
        page.views.append(View("/two", [Text("second")]))
        page.update()
        await client.recv_tree_change()
        assert_mirrored(client, page)


async def test_random_edits_always_leave_the_client_with_the_servers_tree(tmp_path):
    rnd = random.Random(1234)
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        containers = [page.views[0]]
        for step in range(150):
            nodes = [n for n in _walk(page.views[0])]
            op = rnd.choice(["add", "add", "remove", "move", "adopt", "reorder", "prop", "wrap"])
            parent = rnd.choice([n for n in nodes if n in containers])
            if op == "add" or len(nodes) < 4:
                new = Column(spacing=step) if rnd.random() < 0.4 else Text(str(step))
                if new.type == "column":
                    containers.append(new)
                parent.controls.insert(rnd.randint(0, len(parent.controls)), new)
            elif op == "remove" and parent.controls:
                parent.controls.pop(rnd.randrange(len(parent.controls)))
            elif op == "move":
                child = rnd.choice(nodes[1:])
                target = rnd.choice([n for n in nodes if n in containers and not _inside(n, child)])
                _parent_of(page.views[0], child).controls.remove(child)
                target.controls.insert(rnd.randint(0, len(target.controls)), child)
            elif op == "adopt":  # into a new column placed anywhere
                child = rnd.choice(nodes[1:])
                target = rnd.choice([n for n in nodes if n in containers and not _inside(n, child)])
                _parent_of(page.views[0], child).controls.remove(child)
                adopter = Column([child])
                containers.append(adopter)
                target.controls.insert(rnd.randint(0, len(target.controls)), adopter)
            elif op == "reorder" and parent.controls:
                rnd.shuffle(parent.controls)
            elif op == "wrap" and parent.controls:
                i = rnd.randrange(len(parent.controls))
                parent.controls[i] = Column([parent.controls[i]])
                containers.append(parent.controls[i])
            else:
                rnd.choice(nodes).tooltip = rnd.choice([None, "t", str(step)])
            if rnd.random() < 0.5 or step == 149:
                page.update()
                await _drain(client, page, str(step))
                assert_mirrored(client, page)


def _walk(node):
    yield node
    for child in node.controls:
        yield from _walk(child)


def _parent_of(root, child):
    return next(n for n in _walk(root) if any(c is child for c in n.controls))


def _inside(node, ancestor):
    return any(n is node for n in _walk(ancestor))


async def _drain(client, page, marker):
    """Receive until the client's tree has caught up; a marker property sent last
    tells when."""
    page.marker = marker
    page.update()
    while client.mirror.controls["page"]["attrs"].get("marker") != marker:
        await client.recv_tree_change()


async def test_batched_messages_are_whole_envelopes_in_order(tmp_path):
    async with serving(tmp_path) as app:
        client, page = await app.registered()
        t = Text("a")
        page.add(t)
        await client.recv_tree_change()
        page.controls[:] = [Text("b")]
        t.value = "gone anyway"
        page.overlay.append(Control("snackbar", content=Text("hi"), open=True))
        page.update()
        action, payload = await client.recv_tree_change()
        assert action == "pageControlsBatch"
        assert [m["action"] for m in payload] == ["removeControl", "addPageControls", "addPageControls"]
        assert all(set(m) == {"action", "payload"} for m in payload)
        json.dumps(payload)  # plain JSON throughout
        assert_mirrored(client, page)
