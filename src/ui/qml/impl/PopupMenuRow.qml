import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// One item of a pop-up menu: a 48 px row (or the item's own height) with an optional check mark
// or icon and the text, or a 16 px divider when the item has no text. Space, Enter and a tap
// click it.
T.AbstractButton {
    id: row
    required property int index
    required property var modelData
    property color textColor: "black"
    property color disabledTextColor: "gray"
    property color dividerColor: "gray"
    property color overlayColor: "black"
    property color focusColor: "black"

    readonly property bool divider: modelData.divider
    enabled: !divider && modelData.enabled
    focusPolicy: divider ? Qt.NoFocus : Qt.StrongFocus
    hoverEnabled: true
    height: divider ? 16 : modelData.height
    leftPadding: 12
    rightPadding: 12
    checkable: false
    Accessible.role: modelData.checkable ? Accessible.CheckBox : Accessible.MenuItem
    Accessible.name: modelData.text
    Accessible.checkable: modelData.checkable
    Accessible.checked: modelData.checked
    Accessible.ignored: divider
    Accessible.onPressAction: row.clicked()
    Keys.onReturnPressed: (event) => { event.accepted = true; row.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; row.clicked() }

    background: StateLayer {
        visible: !row.divider
        color: row.overlayColor
        focusColor: row.focusColor
        hovered: row.hovered
        pressed: row.down
        focused: row.activeFocus
        pressPoint: Qt.point(row.pressX, row.pressY)
    }
    Rectangle {
        visible: row.divider
        y: 7.5
        width: row.width
        height: 1
        color: row.dividerColor
    }
    IconGlyph {
        id: glyph
        visible: !row.divider && (row.modelData.checkable ? row.modelData.checked : row.modelData.icon !== "")
        x: row.leftPadding
        y: (row.height - height) / 2
        glyph: row.modelData.icon
        family: row.modelData.iconFamily
        color: row.enabled ? row.textColor : row.disabledTextColor
    }
    Text {
        visible: !row.divider
        x: row.leftPadding + (row.modelData.checkable || row.modelData.icon !== "" ? 24 + 12 : 0)
        y: (row.height - height) / 2
        width: row.width - x - row.rightPadding
        text: row.modelData.text
        font: row.font
        color: row.enabled ? row.textColor : row.disabledTextColor
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
