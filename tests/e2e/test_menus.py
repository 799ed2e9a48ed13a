"""Menus with the real client and a packed kit app: the keyboard reaches the menu bar, opens
File, walks to an item and chooses it; the server receives the item's "click" once and the
menu's "open" and "close" around it."""
import subprocess
import time

from conftest import APP_LOG, lines, pack, wait_for, window_titled, xdotool

APP = APP_LOG + '''
from dorvo import MenuBar, MenuItemButton, SubMenuButton


def item(label):
    return MenuItemButton(Text(label), on_click=lambda e: log("click " + label))


def main(page):
    page.title = "Menus end to end"
    file_menu = SubMenuButton(Text("File"), [item("New"), item("Open"), item("Quit")],
                              on_open=lambda e: log("open File"), on_close=lambda e: log("close File"))
    page.add(MenuBar([file_menu, SubMenuButton(Text("Edit"), [item("Undo")])]))
    log("main")


dorvo.app(main)
'''


def test_the_keyboard_chooses_an_item_and_the_server_gets_its_click(dorvo_bin, client_env, tmp_path):
    log = tmp_path / "menus.log"
    client_env["E2E_LOG"] = str(log)
    assets = pack(APP, tmp_path)
    proc = subprocess.Popen([str(dorvo_bin), "--assets", str(assets)], env=client_env)
    try:
        assert wait_for(lambda: "main" in lines(log), 30), "the app's main never ran"
        window = window_titled("Menus end to end")
        xdotool("windowactivate", "--sync", window)
        time.sleep(0.5)
        # Tab onto File, Enter opens it on New, Down to Open, Enter chooses it.
        for key in ("Tab", "Return", "Down", "Return"):
            xdotool("key", key)
            time.sleep(0.2)
        assert wait_for(lambda: "close File" in lines(log), 15), lines(log)
        time.sleep(0.3)
        assert [l for l in lines(log) if l != "main"] == ["open File", "click Open", "close File"]
    finally:
        proc.kill()
        proc.wait()
