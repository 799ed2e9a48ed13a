import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of a single-line "textfield": the editor inside the shared input decoration.
// The behaviour writes the text, its look, the echo mode and the decoration; the skin reports
// every change of the text (edited), Enter (submitted) and taps on the reveal toggle.
T.TextField {
    id: control
    property var decoration: ({})
    property color cursorColor: "black"
    property real cursorWidth: 2
    property real cursorRadius: 0
    property bool caretShown: true
    signal edited()
    signal submitted()
    signal revealClicked()

    implicitWidth: 300
    implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
    leftPadding: frame.editorLeft
    rightPadding: frame.editorRight
    topPadding: frame.editorTop
    bottomPadding: frame.editorBottom
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    renderType: Text.QtRendering
    passwordCharacter: "\u25CF"

    onTextChanged: control.edited()
    onAccepted: control.submitted()

    cursorDelegate: FieldCaret {}

    // Drawn under the text (not as the background, so that it can be named).
    InputDecorationFrame {
        id: frame
        z: -1
        width: control.width
        height: control.height
        decoration: control.decoration
        focused: control.activeFocus
        hovered: control.hovered
        empty: control.length === 0 && control.preeditText === ""
        textLength: control.length
        editorHeight: Math.ceil(control.contentHeight)
    }

    // The reveal toggle takes its taps above the editor (the decoration lies under it).
    MouseArea {
        z: 1
        x: frame.suffixIconRect.x
        y: frame.suffixIconRect.y
        width: frame.suffixIconRect.width
        height: frame.suffixIconRect.height
        visible: frame.hasSuffixIcon && (control.decoration.revealToggle ?? false)
        cursorShape: Qt.PointingHandCursor
        onClicked: control.revealClicked()
    }
}
