import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 checkbox: an 18 × 18 box (corner 2) centred in a 40 × 40 target with the shared
// state layer, filled with a check — or a dash for the third state — while selected, outlined
// otherwise. The label beside it is part of it: a tap anywhere on the row is a tap on the box.
// The behaviour decides every value and colour; a tap only reports "clicked".
T.CheckBox {
    id: control
    property string label: ""
    property bool labelOnLeft: false
    property font labelFont
    property color labelColor: "black"
    property color fillColor: "transparent"
    property color outlineColor: "black"
    property real outlineWidth: 2
    property color checkColor: "white"
    property color overlayColor: "black"
    property color focusColor: "black"
    readonly property real indicatorSpace: indicator.width + (label !== "" ? spacing : 0)

    text: label
    padding: 0
    spacing: 4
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
        CheckMark {
            anchors.centerIn: parent
            size: 18
            radius: 2
            fillColor: control.fillColor
            outlineColor: control.outlineColor
            outlineWidth: control.outlineWidth
            markColor: control.checkColor
            mark: control.checkState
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
