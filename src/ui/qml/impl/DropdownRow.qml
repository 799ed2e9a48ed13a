import QtQuick

// One option of the dropdown's list: its icon and text, dimmed when disabled, tinted while
// highlighted by the keys; a tap on an enabled row picks it. The dropdown's look comes from the
// list's "dropdown" property.
Rectangle {
    id: row
    required property int index
    required property var modelData
    readonly property var list: ListView.view
    readonly property var dropdown: list ? list.dropdown : null
    readonly property int highlightedIndex: dropdown ? dropdown.highlighted : -1
    readonly property font font: dropdown ? dropdown.font : Qt.font({family: "Roboto", pixelSize: 16})
    readonly property color textColor: dropdown ? dropdown.textColor : "black"
    readonly property color disabledTextColor: dropdown ? dropdown.disabledTextColor : "gray"
    readonly property color highlightColor: dropdown ? dropdown.highlightColor : "transparent"

    width: list ? list.width : 0
    height: 48
    color: index === highlightedIndex ? highlightColor : "transparent"
    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        IconGlyph {
            visible: row.modelData.icon !== ""
            glyph: row.modelData.icon
            family: row.modelData.iconFamily
            color: row.modelData.enabled ? row.textColor : row.disabledTextColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.modelData.text
            font: row.font
            color: row.modelData.enabled ? row.textColor : row.disabledTextColor
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: row.modelData.enabled
        onClicked: row.dropdown.picked(row.index)
    }
}
