import QtQuick

// The caret of the field skins: the cursor of the editor it is the delegate of, in the editor's
// cursorColor, cursorWidth and cursorRadius, blinking while the editor has the focus and shown
// again at once after each move (hidden when the editor's caretShown is false).
Rectangle {
    id: caret
    property var editor: parent
    property bool blinkOn: true
    width: editor ? editor.cursorWidth : 2
    radius: editor ? editor.cursorRadius : 0
    color: editor ? editor.cursorColor : "black"
    visible: editor !== null && editor.caretShown && blinkOn && editor !== null && editor.activeFocus && editor.selectionStart === editor.selectionEnd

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
