import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The iOS-style checkbox: an 18 × 18 rounded square (corner 4) in a 28 × 28 target, filled with
// the active colour and a white check (or dash) while selected, a thin grey outline otherwise; a
// focus ring in the focus colour. The label beside it is part of it. The behaviour decides every
// value and colour; a tap only reports "clicked".
T.CheckBox {
    id: control
    property string label: ""
    property bool labelOnLeft: false
    property font labelFont
    property color labelColor: "black"
    property color fillColor: "transparent"
    property color outlineColor: "black"
    property real outlineWidth: 1
    property color checkColor: "white"
    property color overlayColor: "black"
    property color focusColor: "black"
    readonly property real indicatorSpace: indicator.width + (label !== "" ? spacing : 0)

    text: label
    padding: 0
    spacing: 6
    leftPadding: labelOnLeft ? 0 : indicatorSpace
    rightPadding: labelOnLeft ? indicatorSpace : 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus  // a tap does not take the keyboard focus
    nextCheckState: function() { return control.checkState }
    Accessible.checkStateMixed: checkState === Qt.PartiallyChecked
    implicitWidth: indicatorSpace + (label !== "" ? implicitContentWidth : 0)
    implicitHeight: Math.max(indicator.height, label !== "" ? implicitContentHeight : 0)

    indicator: Item {
        x: control.labelOnLeft ? control.width - width : 0
        y: (control.height - height) / 2
        width: 28
        height: 28

        Rectangle {
            anchors.centerIn: parent
            width: 24
            height: 24
            radius: 6
            color: "transparent"
            border.color: control.focusColor
            border.width: 2.5
            visible: control.visualFocus
            antialiasing: true
        }
        CheckMark {
            anchors.centerIn: parent
            size: 18
            radius: 4
            fillColor: control.fillColor
            outlineColor: control.outlineColor
            outlineWidth: control.outlineWidth
            markColor: control.checkColor
            mark: control.checkState
            opacity: control.down ? 0.8 : 1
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
