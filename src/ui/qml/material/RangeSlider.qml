pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 range slider: a 4-high track, active between the two 20 × 20 thumbs, tick marks
// on divisions, the shared state layer round each thumb and a value bubble above a thumb while it
// is dragged. The keys move the thumb last touched (the start thumb at first) by keyStep
// (arrows) or pageStep (Page Up/Down), or to the ends (Home/End). The behaviour writes startValue
// and endValue and every colour; drags and keys report "thumbsMoved" with the values they reached.
T.RangeSlider {
    id: control
    property real startValue: 0
    property real endValue: 1
    property string startLabel: ""
    property string endLabel: ""
    property int divisions: 0
    property real keyStep: 0.05
    property real pageStep: 0.2
    property color activeColor: "blue"
    property color inactiveColor: "lightgrey"
    property color thumbColor: "blue"
    property color overlayColor: "blue"
    property color focusColor: "black"
    property color tickActiveColor: "white"
    property color tickInactiveColor: "grey"
    property color bubbleColor: "blue"
    property color bubbleTextColor: "white"
    property string accessibleName: ""
    property int current: 0  // the thumb the keys move: 0 start, 1 end
    readonly property bool anyPressed: first.pressed || second.pressed
    // What assistive technology reads as the value and range (the start thumb's).
    readonly property real value: startValue
    readonly property real minimumValue: from
    readonly property real maximumValue: to
    // The track's geometry: its start, its length, and where the thumbs lie.
    readonly property real trackLeft: leftPadding
    readonly property real trackSpan: availableWidth
    readonly property real startX: trackLeft + first.visualPosition * trackSpan
    readonly property real endX: trackLeft + second.visualPosition * trackSpan
    signal thumbsMoved()
    signal dragStarted()
    signal dragEnded()

    padding: 0
    leftPadding: 20
    rightPadding: 20
    hoverEnabled: true
    focusPolicy: Qt.TabFocus  // a tap does not take the keyboard focus
    implicitWidth: 200
    implicitHeight: 40

    onStartValueChanged: setValues(startValue, endValue)
    onEndValueChanged: setValues(startValue, endValue)
    onAnyPressedChanged: anyPressed ? dragStarted() : dragEnded()
    first.onPressedChanged: if (first.pressed) current = 0
    second.onPressedChanged: if (second.pressed) current = 1
    first.onMoved: report(first.value, endValue)
    second.onMoved: report(startValue, second.value)

    function report(start, end) {
        startValue = start
        endValue = end
        thumbsMoved()
    }

    Keys.onPressed: (event) => {
        const forward = control.mirrored ? -1 : 1
        const value = control.current === 0 ? control.startValue : control.endValue
        let target
        switch (event.key) {
        case Qt.Key_Left: target = value - forward * control.keyStep; break
        case Qt.Key_Right: target = value + forward * control.keyStep; break
        case Qt.Key_Down: target = value - control.keyStep; break
        case Qt.Key_Up: target = value + control.keyStep; break
        case Qt.Key_PageDown: target = value - control.pageStep; break
        case Qt.Key_PageUp: target = value + control.pageStep; break
        case Qt.Key_Home: target = control.from; break
        case Qt.Key_End: target = control.to; break
        default: return
        }
        event.accepted = true
        if (control.current === 0) report(Math.max(control.from, Math.min(control.endValue, target)), control.endValue)
        else report(control.startValue, Math.min(control.to, Math.max(control.startValue, target)))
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
            x: Math.min(control.startX, control.endX)
            y: (control.height - height) / 2
            width: Math.abs(control.endX - control.startX)
            height: 4
            color: control.activeColor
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
            color: tick.at >= Math.min(control.startX, control.endX) && tick.at <= Math.max(control.startX, control.endX)
                   ? control.tickActiveColor : control.tickInactiveColor
        }
    }

    first.handle: RangeThumb {
        x: control.leftPadding + control.first.visualPosition * control.availableWidth - width / 2
        y: (control.height - height) / 2
        thumbColor: control.thumbColor
        overlayColor: control.overlayColor
        focusColor: control.focusColor
        bubbleColor: control.bubbleColor
        bubbleTextColor: control.bubbleTextColor
        label: control.startLabel
        accessibleName: control.accessibleName
        value: control.startValue
        minimumValue: control.from
        maximumValue: control.to
        hovered: control.first.hovered
        pressed: control.first.pressed
        focused: control.visualFocus && control.current === 0
    }
    second.handle: RangeThumb {
        x: control.leftPadding + control.second.visualPosition * control.availableWidth - width / 2
        y: (control.height - height) / 2
        thumbColor: control.thumbColor
        overlayColor: control.overlayColor
        focusColor: control.focusColor
        bubbleColor: control.bubbleColor
        bubbleTextColor: control.bubbleTextColor
        label: control.endLabel
        accessibleName: control.accessibleName
        value: control.endValue
        minimumValue: control.from
        maximumValue: control.to
        hovered: control.second.hovered
        pressed: control.second.pressed
        focused: control.visualFocus && control.current === 1
    }
}
