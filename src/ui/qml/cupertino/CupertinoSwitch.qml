import QtQuick
import QtQuick.Templates as T

// The iOS-style switch: a 51 × 31 pill track and a white 27 × 27 thumb with a soft outline that
// slides from side to side (and widens while pressed); a focus ring in the focus colour. The
// label beside it is part of it. The behaviour decides the value and every colour; a tap only
// reports "clicked".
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
    property color iconColor: "transparent"
    property color overlayColor: "black"
    property color focusColor: "black"
    readonly property real thumbWidth: down ? 34 : 27  // widened while pressed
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
        width: 59
        height: 39

        Rectangle {
            anchors.centerIn: parent
            width: 57
            height: 37
            radius: height / 2
            color: "transparent"
            border.color: control.focusColor
            border.width: 2.5
            visible: control.visualFocus
            antialiasing: true
        }
        Rectangle {
            x: 4
            y: 4
            width: 51
            height: 31
            radius: 15.5
            color: control.trackColor
            antialiasing: true
        }
        Rectangle {
            x: control.checked ? 4 + 51 - 2 - width : 4 + 2
            y: 6
            width: control.thumbWidth
            height: 27
            radius: 13.5
            color: control.thumbColor
            border.color: "#0f000000"
            border.width: 0.5
            antialiasing: true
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
