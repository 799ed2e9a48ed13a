import QtQuick

// One glyph of an icon font in a 24 × 24 square, for the icons inside skins.
Text {
    property string glyph: ""
    property string family: ""
    width: 24
    height: 24
    text: glyph
    font.family: family
    font.pixelSize: 24
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    textFormat: Text.PlainText
}
