import QtQml
import QtQuick

// A thin scroll bar along one edge of a scrolling viewport: the thumb shows the visible part of
// the content; dragging it (or pressing the track) asks the viewport to scroll through the
// thumb signals. Shown while scrolling and on hover, or always when alwaysShown.
Item {
    id: bar
    signal thumbPressed()
    signal thumbMoved(real position)  // thumb start, 0..1 of the track
    signal thumbReleased()
    property bool vertical: true
    property real position: 0   // thumb start, 0..1 of the track
    property real size: 1       // thumb length, 0..1 of the track
    property real thickness: 8
    property bool alwaysShown: false
    property bool scrollable: false
    property bool active: false
    readonly property real track: vertical ? height : width
    readonly property real thumbLength: Math.max(thickness * 2, size * track)

    visible: scrollable
    onPositionChanged: { active = true; fade.restart() }
    Timer { id: fade; interval: 1000; onTriggered: bar.active = false }

    Rectangle {
        id: thumb
        objectName: "thumb"
        radius: bar.thickness / 2
        color: "#73000000"
        opacity: bar.alwaysShown || bar.active || area.pressed || area.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        x: bar.vertical ? 0 : bar.position * (bar.track - bar.thumbLength) / Math.max(0.0001, 1 - bar.size)
        y: bar.vertical ? bar.position * (bar.track - bar.thumbLength) / Math.max(0.0001, 1 - bar.size) : 0
        width: bar.vertical ? bar.thickness : bar.thumbLength
        height: bar.vertical ? bar.thumbLength : bar.thickness
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        property real grab: 0
        function along(mouse) { return bar.vertical ? mouse.y : mouse.x }
        function moveTo(mouse) {
            const room = Math.max(0.0001, bar.track - bar.thumbLength)
            const start = Math.max(0, Math.min(room, along(mouse) - grab))
            bar.thumbMoved(start / room * (1 - bar.size))
        }
        onPressed: (mouse) => {
            const thumbStart = bar.vertical ? thumb.y : thumb.x
            const p = along(mouse)
            grab = p >= thumbStart && p <= thumbStart + bar.thumbLength ? p - thumbStart : bar.thumbLength / 2
            bar.thumbPressed()
            moveTo(mouse)
        }
        onPositionChanged: (mouse) => { if (pressed) moveTo(mouse) }
        onReleased: bar.thumbReleased()
        onCanceled: bar.thumbReleased()
    }
}
