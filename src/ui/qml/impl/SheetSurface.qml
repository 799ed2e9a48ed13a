import QtQuick
import Dorvo.Ui

// The surface of a bottom sheet: a raised box with rounded top corners (the bottom ones lie below
// the page's edge), an optional drag handle, and — when it may be dragged — a vertical drag that
// tells how far the sheet is pulled down and how fast it was let go.
ElevationBox {
    id: sheet

    property bool handleShown: false
    property color handleColor: "gray"
    property bool draggable: false
    property real dragDistance: 0
    property real dragVelocity: 0
    signal dragMoved()
    signal dragEnded()

    Rectangle {
        visible: sheet.handleShown
        width: 32
        height: 4
        radius: 2
        color: sheet.handleColor
        x: (sheet.width - width) / 2
        y: 22
    }

    DragHandler {
        id: drag
        enabled: sheet.draggable
        target: null
        xAxis.enabled: false
        onTranslationChanged: {
            sheet.dragDistance = Math.max(0, drag.translation.y)
            sheet.dragMoved()
        }
        onActiveChanged: {
            if (drag.active)
                return
            sheet.dragVelocity = drag.centroid.velocity.y
            sheet.dragEnded()
        }
    }
}
