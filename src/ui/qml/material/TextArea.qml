import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of a multi-line "textfield": at least minLines and at most maxLines lines
// (0: no limit) of editor inside the shared input decoration. With submitOnEnter, Enter submits
// and only Shift+Enter breaks the line.
T.TextArea {
    id: control
    property var decoration: ({})
    property color cursorColor: "black"
    property real cursorWidth: 2
    property real cursorRadius: 0
    property bool caretShown: true
    property int minLines: 1
    property int maxLines: 0
    property bool submitOnEnter: false
    signal edited()
    signal submitted()
    signal revealClicked()

    readonly property real lineHeight: metrics.height
    readonly property real shownHeight: Math.max(minLines * lineHeight,
                                                 maxLines > 0 ? Math.min(contentHeight, maxLines * lineHeight) : contentHeight)

    implicitWidth: 300
    implicitHeight: Math.ceil(shownHeight) + topPadding + bottomPadding
    leftPadding: frame.editorLeft
    rightPadding: frame.editorRight
    topPadding: frame.editorTop
    bottomPadding: frame.editorBottom
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    renderType: Text.QtRendering
    clip: true

    onTextChanged: control.edited()
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && control.submitOnEnter
                && !(event.modifiers & Qt.ShiftModifier)) {
            event.accepted = true
            if (!event.isAutoRepeat) control.submitted()
        }
    }

    FontMetrics {
        id: metrics
        font: control.font
    }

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
        editorHeight: Math.ceil(control.lineHeight)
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
