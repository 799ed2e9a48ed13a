import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// One Material 3 navigation destination, in the form its owner gives: under a navigation bar (an
// indicator pill behind the icon, the label below), in a rail (the same, narrower; extended: the
// label beside the pill), or as a drawer row (the pill across the whole row). The shared state
// layer follows the pill. The behaviour writes every look property and decides what a click
// means; Enter and Return click too.
T.MenuItem {
    id: control

    property int form: 0  // 0 bar, 1 rail, 2 extended rail, 3 drawer
    property string label: ""
    property string iconGlyph: ""
    property string iconFamily: ""
    property bool selected: false
    property bool showLabel: true
    property color indicatorColor: "transparent"
    property color iconColor: "black"
    property color labelColor: "black"
    property font labelFont
    property color overlayColor: "black"
    property color focusColor: "black"
    property bool reversed: false
    property real iconSize: 24
    property real indicatorRadius: 16

    readonly property bool rowForm: form === 2 || form === 3
    readonly property bool hasLabel: showLabel && label !== ""
    // The pill: 64 × 32 under a bar, 56 × 32 in a rail, the whole row in a drawer.
    readonly property real pillWidth: form === 0 ? 64 : form === 3 ? width : 56
    readonly property real pillHeight: form === 3 ? height : 32
    readonly property real pillX: form === 2 ? (reversed ? width - 12 - pillWidth : 12)
                                  : form === 3 ? 0 : (width - pillWidth) / 2
    readonly property real pillY: rowForm ? (height - pillHeight) / 2
                                  : hasLabel ? (form === 0 ? 12 : 4) : (height - pillHeight) / 2

    text: label
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    // A menu item for assistive technology, checked while selected; a click does not toggle it
    // (the behaviour decides the selection).
    checkable: true
    checked: selected
    function nextCheckState() {}
    Accessible.onPressAction: control.clicked()

    implicitWidth: form === 0 ? Math.max(80, labelText.implicitWidth + 8)
                   : form === 1 ? 80
                   : form === 2 ? 12 + 56 + 12 + labelText.implicitWidth + 24
                   : 16 + iconSize + 12 + labelText.implicitWidth + 24
    implicitHeight: form === 0 ? 80 : form === 1 ? (hasLabel ? 72 : 56) : 56

    background: Item {
        Rectangle {
            x: control.pillX
            y: control.pillY
            width: control.pillWidth
            height: control.pillHeight
            radius: control.indicatorRadius
            color: control.indicatorColor
            visible: control.selected
            antialiasing: true
        }
        StateLayer {
            x: control.pillX
            y: control.pillY
            width: control.pillWidth
            height: control.pillHeight
            radius: control.indicatorRadius
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.down
            focused: control.visualFocus
            pressPoint: Qt.point(control.pressX - control.pillX, control.pressY - control.pillY)
        }
    }

    IconGlyph {
        objectName: "icon"
        glyph: control.iconGlyph
        family: control.iconFamily
        width: control.iconSize
        height: control.iconSize
        font.pixelSize: control.iconSize
        color: control.iconColor
        visible: control.iconGlyph !== "" && control.iconFamily !== ""
        x: control.form === 3 ? (control.reversed ? control.width - 16 - width : 16)
                              : control.pillX + (control.pillWidth - width) / 2
        y: control.pillY + (control.pillHeight - height) / 2
    }
    Text {
        id: labelText
        objectName: "label"
        text: control.label
        visible: control.hasLabel
        font: control.labelFont
        color: control.labelColor
        elide: Text.ElideRight
        renderType: Text.QtRendering
        textFormat: Text.PlainText
        readonly property real rowStart: control.form === 3 ? 16 + control.iconSize + 12 : 12 + 56 + 12
        width: Math.min(implicitWidth, control.rowForm ? control.width - rowStart - 16 : control.width - 4)
        x: control.rowForm ? (control.reversed ? control.width - rowStart - width : rowStart)
                           : (control.width - width) / 2
        y: control.rowForm ? (control.height - height) / 2 : control.pillY + control.pillHeight + 4
    }
}
