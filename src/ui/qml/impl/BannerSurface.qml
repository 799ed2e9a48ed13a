import QtQuick
import Dorvo.Ui

// The surface of a banner: a filled box (raised when it has an elevation) with a divider along
// its bottom edge.
ElevationBox {
    id: banner
    property color dividerColor: "transparent"

    Rectangle {
        y: banner.height - 1
        width: banner.width
        height: 1
        color: banner.dividerColor
    }
}
