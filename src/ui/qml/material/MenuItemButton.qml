import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of a menu entry ("menuitembutton", and the base of "submenubutton"): a flat
// 48 px row with the shared state layer; its leading icon, label and trailing element are child
// controls laid over it by the behaviour. Keys that move through menus (arrows, Tab, Escape) are
// handed to the behaviour, which knows the menus around the entry; Enter, Return and Space click.
// A MenuItem template: its role on the accessibility tree is a menu item's.
T.MenuItem {
    id: control

    property color bgColor: "transparent"
    property color overlayColor: "black"
    property color focusColor: "black"
    property real radius: 0
    // Shown at the right end: the arrow of an entry that opens a sub-menu inside a menu.
    property string arrowGlyph: ""
    property string arrowFamily: ""
    property color arrowColor: "black"
    // Inside a menu Tab and Backtab move between its entries (the menu keeps the focus).
    property bool trapsTab: false
    // A key the behaviour handles (Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right,
    // Qt.Key_Escape, Qt.Key_Tab, Qt.Key_Backtab).
    signal navigate(int key)
    // Whether Escape is this entry's to handle (it closes a menu); otherwise it goes on to the
    // page (a view pop, a drawer).
    property bool escapeCloses: trapsTab

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onPressed: (event) => {
        const tab = event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab
        const moves = [Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right].includes(event.key)
                      || (event.key === Qt.Key_Escape && control.escapeCloses)
        if (moves || (tab && control.trapsTab)) {
            event.accepted = true
            control.navigate(event.key)
        }
    }

    background: Rectangle {
        color: control.bgColor
        radius: control.radius

        StateLayer {
            width: control.width
            height: control.height
            radius: control.radius
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.down
            focused: control.visualFocus
            pressPoint: Qt.point(control.pressX, control.pressY)
        }
    }

    IconGlyph {
        visible: control.arrowGlyph !== ""
        x: control.width - width - 12
        y: (control.height - height) / 2
        glyph: control.arrowGlyph
        family: control.arrowFamily
        color: control.arrowColor
    }
}
