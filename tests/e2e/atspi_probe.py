"""Runs the client on a private accessibility bus and reports, as one JSON line, what assistive
technology sees: the accessible tree, the focused node after key presses, and the result of the
"Press" action. Run under `dbus-run-session` with Debian's python3 (pyatspi).

    atspi_probe.py DORVO_BIN ASSETS WINDOW_TITLE [ROLE NAME]
    atspi_probe.py --announce DORVO_BIN ASSETS WINDOW_TITLE LABEL

ROLE and NAME name the node that Tab should reach first and that is pressed (default: the push
button "Press me"); each node of the tree says whether it is checked.
With --announce it clicks (xdotool, at its place on the screen) the node named LABEL and reports
the events a screen reader hears meanwhile: nodes that show up and names that change.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi


def wait_for(predicate, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return predicate()


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop[i]
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    if node is None or depth > 60:
        return out
    states = node.getState()
    out.append({"role": node.getRoleName(), "name": node.name,
                "focused": states.contains(pyatspi.STATE_FOCUSED),
                "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
                "checked": states.contains(pyatspi.STATE_CHECKED),
                "showing": states.contains(pyatspi.STATE_SHOWING)})
    for i in range(node.childCount):
        walk(node[i], depth + 1, out)
    return out


def find(node, role, name):
    if node is None:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        hit = find(node[i], role, name)
        if hit is not None:
            return hit
    return None


def key(window, name):
    subprocess.run(["xdotool", "key", "--window", window, name], check=True, timeout=10)


def main():
    dorvo, assets, title = sys.argv[1:4]
    role, name = sys.argv[4:6] if len(sys.argv) >= 6 else ("push button", "Press me")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    client = subprocess.Popen([dorvo, "--assets", assets], env=env)
    report = {}
    try:
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True,
            timeout=10).stdout.split())
        assert window, "no window"
        window = window[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=10)
        app = wait_for(lambda: find_app("dorvo"))
        assert app is not None, "the client is not on the accessibility bus"
        button = wait_for(lambda: find(app, role, name))
        report["tree"] = walk(app)
        report["button"] = button is not None
        # Tab moves the keyboard focus onto the button (the first stop), Space presses it.
        key(window, "Tab")
        report["focused_after_tab"] = bool(wait_for(
            lambda: button is not None and button.getState().contains(pyatspi.STATE_FOCUSED), 5))
        key(window, "space")
        time.sleep(0.5)
        report["checked_after_space"] = button is not None and button.getState().contains(pyatspi.STATE_CHECKED)
        # Assistive technology presses it through its action.
        if button is not None:
            action = button.queryAction()
            report["actions"] = [action.getName(i) for i in range(action.nActions)]
            press = [i for i in range(action.nActions) if action.getName(i) == "Press"]
            report["pressed"] = bool(press) and action.doAction(press[0])
        time.sleep(0.5)
    finally:
        client.kill()
        client.wait()
    print(json.dumps(report))


def start_client(dorvo, assets, title):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    client = subprocess.Popen([dorvo, "--assets", assets], env=env)
    window = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True,
        timeout=10).stdout.split())
    assert window, "no window"
    subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], timeout=10)
    return client


def announce_main():
    from gi.repository import GLib

    dorvo, assets, title, label = sys.argv[2:6]
    client = start_client(dorvo, assets, title)
    report = {"events": []}
    try:
        app = wait_for(lambda: find_app("dorvo"))
        assert app is not None, "the client is not on the accessibility bus"
        target = wait_for(lambda: find(app, "label", label))
        assert target is not None, walk(app)
        box = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        report["target"] = [box.x, box.y, box.width, box.height]

        def heard(event):
            source = event.source
            report["events"].append({"type": event.type, "detail": event.detail1,
                                     "role": source.getRoleName() if source else None,
                                     "name": source.name if source else None})

        def click():
            subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                            "click", "1"], check=True, timeout=10)
            return False

        pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing",
                                               "object:property-change:accessible-name")
        GLib.timeout_add(500, click)
        GLib.timeout_add(6000, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
    finally:
        client.kill()
        client.wait()
    print(json.dumps(report))


if __name__ == "__main__":
    if sys.argv[1] == "--announce":
        announce_main()
    else:
        main()
