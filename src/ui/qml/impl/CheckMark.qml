import QtQuick

// A checkbox's box: a rounded square, filled and outlined, holding a check (mark 2), a dash
// (mark 1) or nothing (mark 0). The strokes are antialiased rectangles: no per-item layer.
Rectangle {
    id: box
    property real size: 18
    property color fillColor: "transparent"
    property color outlineColor: "black"
    property real outlineWidth: 2
    property color markColor: "white"
    property int mark: 0
    readonly property real unit: size / 18

    width: size
    height: size
    color: fillColor
    border.color: outlineColor
    border.width: outlineWidth
    antialiasing: true

    // The check: a short stroke down to the bottom point, then a long one up to the right.
    Rectangle {
        visible: box.mark === 2
        x: 4 * box.unit; y: 9 * box.unit - height / 2
        width: 4.95 * box.unit; height: 2 * box.unit
        transformOrigin: Item.Left
        rotation: 45
        color: box.markColor
        antialiasing: true
    }
    Rectangle {
        visible: box.mark === 2
        x: 7.2 * box.unit; y: 12.5 * box.unit - height / 2
        width: 9.6 * box.unit; height: 2 * box.unit
        transformOrigin: Item.Left
        rotation: -45
        color: box.markColor
        antialiasing: true
    }
    Rectangle {
        visible: box.mark === 1
        anchors.centerIn: parent
        width: 10 * box.unit; height: 2 * box.unit
        color: box.markColor
    }
}
