import QtQuick
import Dorvo.Ui

// The Material app bar's surface (raised while content scrolls under it) and its back button.
// The leading, title and action controls are laid over it by the behaviour's layout; the back
// button sits in the leading slot at the start.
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
    property real leadingWidth: 56
    signal backClicked()

    ElevationBox {
        anchors.fill: parent
        color: bar.bgColor
        elevation: bar.elevation
        shadowColor: bar.shadowColor
    }

    BackButton {
        visible: bar.backShown
        glyph: bar.backGlyph
        family: bar.backFamily
        foreground: bar.foreground
        x: bar.rightToLeft ? bar.width - (bar.leadingWidth + width) / 2 : (bar.leadingWidth - width) / 2
        y: (bar.height - height) / 2
        onClicked: bar.backClicked()
    }
}
