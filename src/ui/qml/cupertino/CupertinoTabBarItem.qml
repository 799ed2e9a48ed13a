import QtQuick
import QtQuick.Templates as T

// One item of the iOS-styled tab bar: the icon over a small label, both in the active colour
// while selected and the inactive one otherwise; a rounded focus ring while the keyboard focus is
// on it. The behaviour writes every look property (the indicator is not drawn in this style).
T.MenuItem {
    id: control

    property int form: 4
    property string label: ""
    property string iconGlyph: ""
    property string iconFamily: ""
    property bool selected: false
    property bool showLabel: true
    property color indicatorColor: "transparent"
    property color iconColor: "black"
    property color labelColor: "black"
    property font labelFont
    property color overlayColor: "transparent"
    property color focusColor: "black"
    property bool reversed: false
    property real iconSize: 30
    property real indicatorRadius: 8

    readonly property bool hasLabel: showLabel && label !== ""

    text: label
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    // A menu item for assistive technology, checked while selected; a click does not toggle it
    // (the behaviour decides the selection).
    checkable: true
    checked: selected
    function nextCheckState() {}
    Accessible.onPressAction: control.clicked()
    implicitWidth: Math.max(iconSize + 16, labelText.implicitWidth + 8)
    implicitHeight: 50

    background: Rectangle {
        color: "transparent"
        radius: control.indicatorRadius
        border.color: control.focusColor
        border.width: 2
        visible: control.visualFocus
        antialiasing: true
    }

    Text {
        objectName: "icon"
        opacity: control.down ? 0.6 : 1
        text: control.iconGlyph
        font.family: control.iconFamily
        font.pixelSize: control.iconSize
        color: control.iconColor
        visible: control.iconGlyph !== "" && control.iconFamily !== ""
        width: control.iconSize
        height: control.iconSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: Text.QtRendering
        textFormat: Text.PlainText
        x: (control.width - width) / 2
        y: control.hasLabel ? 4 : (control.height - height) / 2
    }
    Text {
        id: labelText
        opacity: control.down ? 0.6 : 1
        objectName: "label"
        text: control.label
        visible: control.hasLabel
        font: control.labelFont
        color: control.labelColor
        elide: Text.ElideRight
        renderType: Text.QtRendering
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, control.width - 4)
        x: (control.width - width) / 2
        y: 4 + control.iconSize + 1
    }
}
