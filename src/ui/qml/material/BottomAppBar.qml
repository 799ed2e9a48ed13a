import QtQuick
import QtQuick.Shapes

// The Material bottom app bar's surface: its outline (a rectangle, or one with a notch cut
// around a docked floating button) filled with the bar's colour. The content is laid over it by
// the behaviour's layout.
Item {
    id: bar

    property color bgColor: "transparent"
    property string outline: ""

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: bar.bgColor
            strokeWidth: -1
            strokeColor: "transparent"
            PathSvg { path: bar.outline }
        }
    }
}
