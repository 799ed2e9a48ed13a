import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of "submenubutton": a menu entry that opens its menu in a popup over the
// page. The popup is a Material 3 menu surface (surface container, elevation 3, 4 px corners,
// 8 px above and below the entries); the entries are child controls the behaviour lays out
// inside `menuContainer`. The behaviour opens and closes it through `menuOpen`; a close of the
// popup's own (Escape on the popup) is reported by `menuClosed`.
MenuItemButton {
    id: control

    property bool menuOpen: false
    escapeCloses: trapsTab || menuOpen
    // Beside the entry (inside a menu) or under it (in a bar), moved by (menuX, menuY).
    property bool beside: false
    property real menuX: 0
    property real menuY: 0
    property real menuWidth: 112
    property real menuHeight: 16
    property color menuColor: "white"
    property color menuShadowColor: "black"
    property real menuElevation: 3
    property string menuName: ""
    readonly property Item menuContainer: popup.contentItem
    signal menuClosed()

    onMenuOpenChanged: menuOpen ? popup.open() : popup.close()

    T.Popup {
        id: popup
        objectName: "submenu"
        x: (control.beside ? control.width : 0) + control.menuX
        y: (control.beside ? 0 : control.height) + control.menuY
        width: control.menuWidth
        height: control.menuHeight
        padding: 0
        topPadding: 8
        bottomPadding: 8
        margins: 0
        focus: true
        // Presses outside are watched by the behaviour, which knows the menus opened from this one.
        closePolicy: T.Popup.CloseOnEscape
        onClosed: if (control.menuOpen) control.menuClosed()

        contentItem: Item {
            Accessible.role: Accessible.PopupMenu
            Accessible.name: control.menuName
        }
        background: ElevationBox {
            color: control.menuColor
            radius: 4
            elevation: control.menuElevation
            shadowColor: control.menuShadowColor
        }
    }
}
