import QtQuick

// The skin of "text": a text item; the behaviour sets every property. Spans with handlers are
// links: "t:…" ones can be tapped and show the hand cursor while hovered.
Text {
    id: root
    property string semanticsLabel: ""

    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    renderType: Text.QtRendering
    Accessible.role: Accessible.StaticText
    Accessible.name: semanticsLabel !== "" ? semanticsLabel : (textFormat === Text.PlainText ? text : "")

    Loader {
        anchors.fill: parent
        active: root.hoveredLink.startsWith("t:")
        sourceComponent: MouseArea {
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }
    }
}
