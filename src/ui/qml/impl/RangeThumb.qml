import QtQuick
import Dorvo.Ui

// One thumb of the range slider: a 20 × 20 disc with the shared state layer in a 40 × 40 target,
// and its value bubble above it while pressed or focused (when it has a label).
Item {
    id: thumb
    property color thumbColor: "blue"
    property color overlayColor: "blue"
    property color focusColor: "black"
    property color bubbleColor: "blue"
    property color bubbleTextColor: "white"
    property string label: ""
    property bool hovered: false
    property bool pressed: false
    property bool focused: false
    // Each thumb is a slider for assistive technology (it takes the keyboard focus).
    property string accessibleName: ""
    property real value: 0
    property real minimumValue: 0
    property real maximumValue: 1

    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName

    width: 40
    height: 40

    StateLayer {
        anchors.fill: parent
        radius: 20
        color: thumb.overlayColor
        focusColor: thumb.focusColor
        hovered: thumb.hovered
        pressed: thumb.pressed
        focused: thumb.focused
        ripples: false
    }
    Rectangle {
        anchors.centerIn: parent
        width: 20
        height: 20
        radius: 10
        color: thumb.thumbColor
        antialiasing: true
    }
    Rectangle {
        visible: thumb.label !== "" && (thumb.pressed || thumb.focused)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: -2
        width: Math.max(28, text.implicitWidth + 16)
        height: 28
        radius: 14
        color: thumb.bubbleColor
        antialiasing: true
        Text {
            id: text
            anchors.centerIn: parent
            text: thumb.label
            color: thumb.bubbleTextColor
            font.family: "Roboto"
            font.pixelSize: 12
            font.weight: Font.Medium
            textFormat: Text.PlainText
        }
    }
}
