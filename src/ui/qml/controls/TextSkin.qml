import QtQuick

// The skin of "text": a text item; the behaviour sets every property, including the hand cursor
// over spans that can be tapped.
Text {
    id: root
    property string semanticsLabel: ""

    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    renderType: Text.QtRendering
    Accessible.role: Accessible.StaticText
    Accessible.name: semanticsLabel !== "" ? semanticsLabel : (textFormat === Text.PlainText ? text : "")
}
