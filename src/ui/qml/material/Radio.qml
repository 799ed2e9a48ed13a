import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 radio button: a 20 × 20 ring (2 wide) with a 10 × 10 dot while selected,
// centred in a 40 × 40 target with the shared state layer. The label beside it is part of it.
// The arrow keys ask for the previous or next radio of the group. The behaviour decides the
// selection and every colour; a tap only reports "clicked".
T.RadioButton {
    id: control
    property string label: ""
    property bool labelOnLeft: false
    property font labelFont
    property color labelColor: "black"
    property color fillColor: "transparent"
    property color outlineColor: "black"
    property color dotColor: "black"
    property bool checkmark: false
    property color overlayColor: "black"
    property color focusColor: "black"
    readonly property real indicatorSpace: indicator.width + (label !== "" ? spacing : 0)
    signal previousPressed()
    signal nextPressed()

    text: label
    padding: 0
    spacing: 4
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
        width: 40
        height: 40

        StateLayer {
            anchors.fill: parent
            radius: 20
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.down
            focused: control.visualFocus
            pressPoint: Qt.point(20, 20)
        }
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 10
            color: control.fillColor
            border.color: control.outlineColor
            border.width: 2
            antialiasing: true
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: control.dotColor
                visible: control.checked
                antialiasing: true
            }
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
