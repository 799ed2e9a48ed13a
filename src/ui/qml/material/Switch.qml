import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 switch: a 52 × 32 track (outlined while off) and a round thumb — 16 across while
// off, 24 while on or when it shows an icon, 28 while pressed — with the shared state layer
// around the thumb. The label beside it is part of it: a tap anywhere on the row flips it. The
// behaviour decides the value and every colour; a tap only reports "clicked".
T.AbstractButton {
    id: control
    property string label: ""
    property bool labelOnLeft: false
    property font labelFont
    property color labelColor: "black"
    property color trackColor: "grey"
    property color outlineColor: "transparent"
    property color thumbColor: "white"
    property string iconGlyph: ""
    property string iconFamily: ""
    property color iconColor: "black"
    property color overlayColor: "black"
    property color focusColor: "black"
    // The thumb: 16 across while off, 24 while on or with an icon, 28 while pressed.
    readonly property bool hasIcon: iconGlyph !== "" && iconFamily !== ""
    readonly property real thumbSize: down ? 28 : checked || hasIcon ? 24 : 16
    readonly property real thumbCentre: 4 + (checked ? 36 : 16)
    readonly property real indicatorSpace: indicator.width + (label !== "" ? spacing : 0)

    text: label
    // A checkable button: a check box for assistive technology.
    checkable: true
    padding: 0
    spacing: 8
    leftPadding: labelOnLeft ? 0 : indicatorSpace
    rightPadding: labelOnLeft ? indicatorSpace : 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus  // a tap does not take the keyboard focus
    implicitWidth: indicatorSpace + (label !== "" ? implicitContentWidth : 0)
    implicitHeight: Math.max(indicator.height, label !== "" ? implicitContentHeight : 0)

    indicator: Item {
        x: control.labelOnLeft ? control.width - width : 0
        y: (control.height - height) / 2
        width: 60
        height: 40

        Rectangle {
            x: 4
            y: 4
            width: 52
            height: 32
            radius: 16
            color: control.trackColor
            border.color: control.outlineColor
            border.width: control.checked ? 0 : 2
            antialiasing: true
        }
        StateLayer {
            x: control.thumbCentre - 20
            y: 0
            width: 40
            height: 40
            radius: 20
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.down
            focused: control.visualFocus
            pressPoint: Qt.point(20, 20)
        }
        Rectangle {
            x: control.thumbCentre - width / 2
            y: 20 - height / 2
            width: control.thumbSize
            height: width
            radius: width / 2
            color: control.thumbColor
            antialiasing: true

            Text {
                anchors.centerIn: parent
                visible: control.hasIcon
                text: control.iconGlyph
                font.family: control.iconFamily
                font.pixelSize: 16
                color: control.iconColor
                renderType: Text.QtRendering
                textFormat: Text.PlainText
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
