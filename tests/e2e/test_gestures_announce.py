"""A gesture detector made with the kit's generic Control reports a real click (xdotool) as a
tap, and the app's announcement reaches the accessibility bus as a screen reader hears it: an
alert that shows up with the message as its name (Debian's at-spi2-core and pyatspi, under
dbus-run-session)."""

from conftest import APP_LOG, atspi_probe, pack

APP = APP_LOG + '''
from dorvo import Control

def main(page):
    page.title = "Gesture app"
    announcer = Control("semanticsservice")
    taps = []

    async def tapped(e):
        taps.append(e)
        log("tap " + e.data)
        await announcer.invoke_method("announce_message", {"message": f"Tapped {len(taps)} time",
                                                           "assertiveness": "assertive"})
        log("announced")

    page.add(Control("gesturedetector", content=Container(Text("Tap here"), padding=30, bgcolor="amber"),
                     on_tap=tapped), announcer)
    log("main")


dorvo.app(main)
'''


def test_a_tap_is_reported_and_its_announcement_heard(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "gesture.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, "--announce", dorvo_bin, assets, "Gesture app", "Tap here")
    lines = log.read_text().splitlines()
    assert "tap " in lines, lines  # a tap says nothing more
    assert "announced" in lines, lines
    heard = [(e["type"], e["role"], e["name"]) for e in report["events"]]
    assert ("object:state-changed:showing", "alert", "Tapped 1 time") in heard, report
    assert any(t == "object:property-change:accessible-name" and n == "Tapped 1 time" for t, _, n in heard), report
