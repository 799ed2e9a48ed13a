import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of "popupmenubutton": an icon button (or the button's content child, laid
// over it by the behaviour) that opens a Material 3 menu of item rows in a popup over or under
// itself. The behaviour writes the items and the look; the skin reports the list opening, a row
// picked and the list closing. Up and Down (and Tab) move between the rows while it is open.
T.AbstractButton {
    id: control

    property string iconGlyph: ""
    property string iconFamily: ""
    property real iconSize: 24
    property color iconColor: "black"
    property color overlayColor: "black"
    property color focusColor: "black"
    property real radius: 20
    property bool menuOpen: false
    // Under the button, else over it.
    property bool under: false
    property real menuWidth: 112
    property color menuColor: "white"
    property color menuShadowColor: "black"
    property real menuElevation: 3
    property real menuRadius: 4
    property color textColor: "black"
    property color disabledTextColor: "gray"
    property color dividerColor: "gray"
    // Each item: {text, icon, iconFamily, checkable, checked, enabled, divider, height}.
    property var items: []
    readonly property T.Popup menu: popup
    signal picked(int index)
    signal menuOpened()
    signal menuClosed()

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    implicitWidth: leftPadding + rightPadding + iconSize
    implicitHeight: topPadding + bottomPadding + iconSize
    // Moves the focus to the next (or previous) enabled row, round the ends (dividers and
    // disabled items are never enabled).
    function stepRows(forward) {
        const rows = []
        let at = -1
        const children = popup.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (!(children[i] instanceof PopupMenuRow))
                continue
            if (children[i].activeFocus)
                at = rows.length
            rows.push(children[i])
        }
        const count = rows.length
        for (let n = 1; n <= count; ++n) {
            const row = rows[((forward ? at + n : at - n) % count + count) % count]
            if (row.enabled) {
                row.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    onMenuOpenChanged: {
        if (!menuOpen)
            return popup.close()
        // Opened from the keyboard: the first item takes the focus.
        const fromKeyboard = control.activeFocus
        popup.open()
        if (fromKeyboard)
            control.stepRows(true)
    }

    background: StateLayer {
        radius: control.radius
        color: control.overlayColor
        focusColor: control.focusColor
        hovered: control.hovered
        pressed: control.down
        focused: control.visualFocus
        pressPoint: Qt.point(control.pressX, control.pressY)
    }
    IconGlyph {
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        width: control.iconSize
        height: control.iconSize
        font.pixelSize: Math.max(1, Math.round(control.iconSize))
        glyph: control.iconGlyph
        family: control.iconFamily
        color: control.iconColor
    }

    T.Popup {
        id: popup
        objectName: "popupMenu"
        y: control.under ? control.height : 0
        width: control.menuWidth
        height: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 0
        topPadding: 8
        bottomPadding: 8
        margins: 0
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onOpened: control.menuOpened()
        onClosed: control.menuClosed()

        contentItem: Column {
            Accessible.role: Accessible.PopupMenu
            Accessible.name: control.Accessible.name
            Keys.onUpPressed: (event) => { event.accepted = true; control.stepRows(false) }
            Keys.onDownPressed: (event) => { event.accepted = true; control.stepRows(true) }
            Keys.onTabPressed: (event) => { event.accepted = true; control.stepRows(true) }
            Keys.onBacktabPressed: (event) => { event.accepted = true; control.stepRows(false) }

            Repeater {
                model: control.items
                // The rows are made by the repeater, outside this file's scope, yet read the button:
                // qmllint disable unqualified
                delegate: PopupMenuRow {
                    width: control.menuWidth
                    font: control.font
                    textColor: control.textColor
                    disabledTextColor: control.disabledTextColor
                    dividerColor: control.dividerColor
                    overlayColor: control.overlayColor
                    focusColor: control.focusColor
                    onClicked: {
                        control.picked(index)
                        popup.close()
                    }
                }
                // qmllint enable unqualified
            }
        }
        background: ElevationBox {
            color: control.menuColor
            radius: control.menuRadius
            elevation: control.menuElevation
            shadowColor: control.menuShadowColor

            // Presses on the menu's surface, a divider or a disabled item stay in the menu.
            MouseArea {
                anchors.fill: parent
            }
        }
    }
}
