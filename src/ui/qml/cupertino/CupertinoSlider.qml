import QtQuick
import QtQuick.Templates as T

// The iOS-style slider: a 4-high rounded track (the active colour left of the thumb, the system
// fill right of it) and a white 28 × 28 thumb with a soft outline; a focus ring round the thumb.
// Keys and drags report as the Material slider's do; the behaviour decides value and colours.
T.Slider {
    id: control
    property string label: ""
    property int divisions: 0
    property real keyStep: 0.05
    property real pageStep: 0.2
    property color activeColor: "blue"
    property color inactiveColor: "lightgrey"
    property color thumbColor: "white"
    property color overlayColor: "blue"
    property color focusColor: "blue"
    property real secondaryValue: 0
    property color secondaryColor: "grey"
    property color tickActiveColor: "transparent"
    property color tickInactiveColor: "transparent"
    property color bubbleColor: "transparent"
    property color bubbleTextColor: "transparent"
    signal keyStepped()
    // The range as assistive technology reads it.
    readonly property real minimumValue: from
    readonly property real maximumValue: to
    // The track's geometry: its start, its length, and where the thumb lies.
    readonly property real trackLeft: leftPadding
    readonly property real trackSpan: availableWidth
    readonly property real thumbX: trackLeft + visualPosition * trackSpan

    padding: 0
    leftPadding: 16
    rightPadding: 16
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
            x: control.trackLeft
            y: (control.height - height) / 2
            width: control.trackSpan
            height: 4
            radius: 2
            color: control.inactiveColor
            antialiasing: true
        }
        Rectangle {
            x: control.mirrored ? control.thumbX : control.trackLeft
            y: (control.height - height) / 2
            width: control.mirrored ? control.trackLeft + control.trackSpan - control.thumbX : control.thumbX - control.trackLeft
            height: 4
            radius: 2
            color: control.activeColor
            antialiasing: true
        }
    }

    handle: Item {
        x: control.leftPadding + control.visualPosition * control.availableWidth - width / 2
        y: (control.height - height) / 2
        width: 34
        height: 34

        Rectangle {
            anchors.fill: parent
            radius: 17
            color: "transparent"
            border.color: control.focusColor
            border.width: 2.5
            visible: control.visualFocus
            antialiasing: true
        }
        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            color: control.thumbColor
            border.color: "#26000000"
            border.width: 0.5
            antialiasing: true
        }
    }
}
