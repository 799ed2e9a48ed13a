"""What a screen reader sees of a Dorvo app, on a real accessibility bus (Debian's at-spi2-core
and pyatspi, under dbus-run-session): a clickable container is a push button named by its text,
Tab moves the keyboard focus onto it, Space and the accessibility "Press" action click it."""

from conftest import APP_LOG, atspi_probe, pack, wait_for

APP = APP_LOG + '''

def main(page):
    page.title = "Accessible app"
    page.add(Text("A heading"), Container(Text("Press me"), padding=12, bgcolor="amber",
                                           on_click=lambda e: log("click")))
    log("main")


dorvo.app(main)
'''


def test_clickable_container_is_a_push_button_reached_by_tab(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "a11y.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Accessible app")
    names = {(node["role"], node["name"]) for node in report["tree"]}
    assert ("push button", "Press me") in names, report["tree"]
    assert ("label", "A heading") in names or ("static", "A heading") in names, report["tree"]
    assert report["focused_after_tab"]
    assert "Press" in report["actions"]
    assert report["pressed"]
    clicks = wait_for(lambda: log.read_text().splitlines().count("click") >= 2, 10)
    assert clicks, log.read_text()
