import QtQuick
import Dorvo.Ui

// The surface under a navigation bar, rail or drawer: a filled, optionally raised and rounded
// box from the shared painter, with an optional hairline along its top edge (the iOS-styled tab
// bar).
ElevationBox {
    id: surface
    property color topBorderColor: "transparent"

    Rectangle {
        width: surface.width
        height: 0.5
        color: surface.topBorderColor
        visible: surface.topBorderColor.a > 0
    }
}
