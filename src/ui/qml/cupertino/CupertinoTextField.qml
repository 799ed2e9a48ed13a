import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The iOS-style skin of a single-line text field ("cupertinotextfield", and an adaptive
// "textfield" on iOS and macOS): the editor in the rounded field box, 7 pixels inside it.
T.TextField {
    id: control
    property var decoration: ({})
    property color cursorColor: "#007aff"
    property real cursorWidth: 2
    property real cursorRadius: 2
    property bool caretShown: true
    signal edited()
    signal submitted()
    signal revealClicked()

    implicitWidth: 300
    implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
    padding: 7
    leftPadding: 7 + box.prefixSpace
    rightPadding: 7 + box.suffixSpace
    topPadding: 7 + box.affixExtra
    bottomPadding: 7 + box.affixExtra
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    renderType: Text.QtRendering
    passwordCharacter: "\u2022"

    onTextChanged: control.edited()
    onAccepted: control.submitted()

    cursorDelegate: FieldCaret {}

    CupertinoFieldBox {
        id: box
        z: -1
        width: control.width
        height: control.height
        decoration: control.decoration
        focused: control.activeFocus
        empty: control.length === 0 && control.preeditText === ""
        editorHeight: Math.ceil(control.contentHeight)
    }

    // The reveal toggle takes its taps above the editor (the decoration lies under it).
    MouseArea {
        z: 1
        x: box.suffixIconRect.x
        y: box.suffixIconRect.y
        width: box.suffixIconRect.width
        height: box.suffixIconRect.height
        visible: box.suffixShown && (control.decoration.revealToggle ?? false)
        cursorShape: Qt.PointingHandCursor
        onClicked: control.revealClicked()
    }
}
