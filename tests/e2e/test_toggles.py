"""The toggles on a real accessibility bus (at-spi2-core and pyatspi, under dbus-run-session): a
checkbox, a switch, a radio and a slider show with their roles, names and checked states; Tab
reaches the checkbox and Space checks it, and the app hears the change."""

from conftest import APP_LOG, atspi_probe, pack, wait_for

APP = APP_LOG + '''
from dorvo import Control


def main(page):
    page.title = "Toggles app"
    page.add(
        Control("checkbox", label="Agree", on_change=lambda e: log("checkbox " + e.data)),
        Control("switch", label="Wi-Fi", value=True),
        Control("radiogroup", value="a", content=Control("radio", label="Apple", value="a")),
        Control("slider", label="Volume", value=0.5),
    )
    log("main")


dorvo.app(main)
'''


def test_toggles_show_their_roles_and_states_and_space_checks_the_checkbox(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "toggles.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    report = atspi_probe(client_env, dorvo_bin, assets, "Toggles app", "check box", "Agree")
    nodes = {(node["role"], node["name"]): node for node in report["tree"]}
    assert ("check box", "Agree") in nodes, report["tree"]
    assert not nodes[("check box", "Agree")]["checked"]
    assert nodes[("check box", "Wi-Fi")]["checked"], report["tree"]
    assert nodes[("radio button", "Apple")]["checked"], report["tree"]
    assert ("slider", "Volume") in nodes, report["tree"]
    # The label is no node of its own: the control and its label are one.
    assert not any(node["name"] == "Agree" and node["role"] == "label" for node in report["tree"])
    assert report["focused_after_tab"]
    assert report["checked_after_space"]
    assert wait_for(lambda: "checkbox true" in log.read_text().splitlines(), 10), log.read_text()
