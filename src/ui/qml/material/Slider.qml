pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 slider: a 4-high track (the active part left of the thumb, the secondary value
// shaded, tick marks on divisions), a 20 × 20 thumb with the shared state layer, and the value
// bubble above the thumb while dragged or focused. The keys step by keyStep (arrows) and pageStep
// (Page Up/Down) or jump to the ends (Home/End) and report "keyStepped"; drags report "moved".
// The behaviour decides the value and every colour.
T.Slider {
    id: control
    property string label: ""
    property int divisions: 0
    property real keyStep: 0.05
    property real pageStep: 0.2
    property color activeColor: "blue"
    property color inactiveColor: "lightgrey"
    property color thumbColor: "blue"
    property color overlayColor: "blue"
    property color focusColor: "black"
    property real secondaryValue: 0
    property color secondaryColor: "grey"
    property color tickActiveColor: "white"
    property color tickInactiveColor: "grey"
    property color bubbleColor: "blue"
    property color bubbleTextColor: "white"
    readonly property real secondaryPosition: to > from ? (secondaryValue - from) / (to - from) : 0
    // The track's geometry: its start, its length, and where the thumb and the secondary value lie.
    readonly property real trackLeft: leftPadding
    readonly property real trackSpan: availableWidth
    readonly property real thumbX: trackLeft + visualPosition * trackSpan
    readonly property real secondaryX: trackLeft + (mirrored ? 1 - secondaryPosition : secondaryPosition) * trackSpan
    signal keyStepped()
    // The range as assistive technology reads it.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    TextMetrics {
        id: bubbleMetrics
        text: control.label
        font.family: "Roboto"
        font.pixelSize: 12
        font.weight: Font.Medium
    }

    padding: 0
    leftPadding: 20
    rightPadding: 20
    hoverEnabled: true
    focusPolicy: Qt.TabFocus  // a tap does not take the keyboard focus
    implicitWidth: 200
    implicitHeight: 40

    Keys.onPressed: (event) => {
        const forward = control.mirrored ? -1 : 1
        let target
        switch (event.key) {
        case Qt.Key_Left: target = control.value - forward * control.keyStep; break
        case Qt.Key_Right: target = control.value + forward * control.keyStep; break
        case Qt.Key_Down: target = control.value - control.keyStep; break
        case Qt.Key_Up: target = control.value + control.keyStep; break
        case Qt.Key_PageDown: target = control.value - control.pageStep; break
        case Qt.Key_PageUp: target = control.value + control.pageStep; break
        case Qt.Key_Home: target = control.from; break
        case Qt.Key_End: target = control.to; break
        default: return
        }
        event.accepted = true
        control.value = Math.max(control.from, Math.min(control.to, target))
        control.keyStepped()
    }

    background: Item {
        Rectangle {
            x: control.trackLeft - 2
            y: (control.height - height) / 2
            width: control.trackSpan + 4
            height: 4
            radius: 2
            color: control.inactiveColor
            antialiasing: true
        }
        Rectangle {
            visible: control.secondaryPosition > control.position
            x: control.mirrored ? control.secondaryX : control.thumbX
            y: (control.height - height) / 2
            width: Math.abs(control.secondaryX - control.thumbX)
            height: 4
            color: control.secondaryColor
        }
        Rectangle {
            x: control.mirrored ? control.thumbX : control.trackLeft - 2
            y: (control.height - height) / 2
            width: control.mirrored ? control.trackLeft + control.trackSpan + 2 - control.thumbX : control.thumbX - control.trackLeft + 2
            height: 4
            radius: 2
            color: control.activeColor
            antialiasing: true
        }
    }

    // Tick marks on the divisions.
    Repeater {
        model: control.divisions > 0 && control.divisions <= 200 ? control.divisions + 1 : 0
        Rectangle {
            id: tick
            required property int index
            z: -0.5  // over the track, under the thumbs
            readonly property real at: control.trackLeft + tick.index / control.divisions * control.trackSpan
            x: tick.at - 1
            y: (control.height - height) / 2
            width: 2
            height: 2
            radius: 1
            color: (control.mirrored ? tick.at >= control.thumbX : tick.at <= control.thumbX) ? control.tickActiveColor
                                                                                  : control.tickInactiveColor
        }
    }

    handle: Item {
        x: control.leftPadding + control.visualPosition * control.availableWidth - width / 2
        y: (control.height - height) / 2
        width: 40
        height: 40

        StateLayer {
            anchors.fill: parent
            radius: 20
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.pressed
            focused: control.visualFocus
            ripples: false
        }
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 10
            color: control.thumbColor
            antialiasing: true
        }
        Rectangle {
            objectName: "bubble"
            visible: control.label !== "" && (control.pressed || control.visualFocus)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: -2
            width: Math.max(28, bubbleMetrics.advanceWidth + 16)
            height: 28
            radius: 14
            color: control.bubbleColor
            antialiasing: true
            Text {
                anchors.centerIn: parent
                text: control.label
                color: control.bubbleTextColor
                font.family: "Roboto"
                font.pixelSize: 12
                font.weight: Font.Medium
                textFormat: Text.PlainText
            }
        }
    }
}
