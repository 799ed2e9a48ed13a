import QtQuick

// The skin of "text": a plain text item; the behaviour sets every property.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    renderType: Text.QtRendering
}
