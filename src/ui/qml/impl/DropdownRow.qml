import QtQuick

// One option of the dropdown's list: its icon and text, dimmed when disabled, tinted while
// highlighted by the keys; a tap on an enabled row picks it.
Rectangle {
    id: row
    required property int index
    required property var modelData
    property int highlightedIndex: -1
    property font font
    property color textColor: "black"
    property color disabledTextColor: "gray"
    property color highlightColor: "#1f000000"
    signal picked(int index)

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
        onClicked: row.picked(row.index)
    }
}
