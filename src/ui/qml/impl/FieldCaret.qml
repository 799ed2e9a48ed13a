import QtQuick

// The caret of the field skins: `editor`'s cursor in the given colour, width and radius,
// blinking while the editor has the focus and shown again at once after each move.
Rectangle {
    id: caret
    property var editor: null
    property bool shown: true
    property bool blinkOn: true
    visible: shown && blinkOn && editor !== null && editor.activeFocus && editor.selectionStart === editor.selectionEnd

    Connections {
        target: caret.editor
        function onCursorPositionChanged() {
            caret.blinkOn = true
            blink.restart()
        }
    }
    Timer {
        id: blink
        interval: 500
        repeat: true
        running: caret.editor !== null && caret.editor.activeFocus
        onTriggered: caret.blinkOn = !caret.blinkOn
        onRunningChanged: caret.blinkOn = true
    }
}
