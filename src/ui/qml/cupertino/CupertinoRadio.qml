import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The iOS-style radio: an 18 × 18 disc in a 28 × 28 target — the active colour with a white dot
// while selected, a light disc with a thin grey outline otherwise — or, in the checkmark style, a
// check in the active colour while selected and nothing otherwise; a focus ring in the focus
// colour. The label beside it is part of it; the arrow keys ask for the previous or next radio.
// The behaviour decides the selection and every colour; a tap only reports "clicked".
T.RadioButton {
    id: control
    property string label: ""
    property bool labelOnLeft: false
    property font labelFont
    property color labelColor: "black"
    property color fillColor: "transparent"
    property color outlineColor: "black"
    property color dotColor: "white"
    property bool checkmark: false
    property color overlayColor: "black"
    property color focusColor: "black"
    readonly property real indicatorSpace: indicator.width + (label !== "" ? spacing : 0)
    signal previousPressed()
    signal nextPressed()

    text: label
    padding: 0
    spacing: 6
    leftPadding: labelOnLeft ? 0 : indicatorSpace
    rightPadding: labelOnLeft ? indicatorSpace : 0
    hoverEnabled: true
    autoExclusive: false
    focusPolicy: Qt.TabFocus  // a tap does not take the keyboard focus
    implicitWidth: indicatorSpace + (label !== "" ? implicitContentWidth : 0)
    implicitHeight: Math.max(indicator.height, label !== "" ? implicitContentHeight : 0)

    Keys.onUpPressed: previousPressed()
    Keys.onLeftPressed: previousPressed()
    Keys.onDownPressed: nextPressed()
    Keys.onRightPressed: nextPressed()

    indicator: Item {
        x: control.labelOnLeft ? control.width - width : 0
        y: (control.height - height) / 2
        width: 28
        height: 28

        Rectangle {
            anchors.centerIn: parent
            width: 24
            height: 24
            radius: 12
            color: "transparent"
            border.color: control.focusColor
            border.width: 2.5
            visible: control.visualFocus
            antialiasing: true
        }
        Rectangle {
            anchors.centerIn: parent
            visible: !control.checkmark
            width: 18
            height: 18
            radius: 9
            color: control.fillColor
            border.color: control.outlineColor
            border.width: 1
            antialiasing: true
            opacity: control.down ? 0.8 : 1
            Rectangle {
                anchors.centerIn: parent
                width: 7
                height: 7
                radius: 3.5
                color: control.dotColor
                visible: control.checked
                antialiasing: true
            }
        }
        CheckMark {
            anchors.centerIn: parent
            visible: control.checkmark
            size: 18
            fillColor: "transparent"
            outlineColor: "transparent"
            outlineWidth: 0
            markColor: control.dotColor
            mark: control.checked ? 2 : 0
        }
    }

    contentItem: Text {
        text: control.label
        visible: control.label !== ""
        font: control.labelFont
        color: control.labelColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        HoverHandler { cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
}
