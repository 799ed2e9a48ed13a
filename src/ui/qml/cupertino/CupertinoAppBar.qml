import QtQuick
import Dorvo.Ui

// The iOS-style navigation bar: a translucent bar with a hairline under it and a back chevron
// (with the previous page's title) at the start; the middle and trailing controls are laid over
// it by the behaviour's layout.
Item {
    id: bar

    property color bgColor: "transparent"
    property real elevation: 0
    property color shadowColor: "transparent"
    property color borderColor: "transparent"
    property color foreground: "black"
    property color overlayColor: "black"
    property bool backShown: false
    property string backGlyph: ""
    property string backFamily: ""
    property string backLabel: ""
    property bool rightToLeft: false
    property real leadingWidth: 44
    signal backClicked()

    Rectangle {
        anchors.fill: parent
        color: bar.bgColor
    }
    Rectangle {
        width: bar.width
        height: 0.5
        y: bar.height - height
        color: bar.borderColor
    }

    BackButton {
        visible: bar.backShown
        cupertino: true
        glyph: bar.backGlyph
        family: bar.backFamily
        label: bar.backLabel
        foreground: bar.foreground
        x: bar.rightToLeft ? bar.width - width : 0
        y: (bar.height - height) / 2
        onClicked: bar.backClicked()
    }
}
