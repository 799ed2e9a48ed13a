import QtQuick

// The hover tooltip of the common "tooltip" decoration: the message on a dark rounded box with
// 4 pixels of padding on every side.
Rectangle {
    property alias text: label.text
    objectName: "tooltip"
    color: "#e6616161"
    radius: 4
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 8
    Text {
        id: label
        x: 4; y: 4
        color: "white"
        font { family: "Roboto"; pixelSize: 12 }
    }
}
