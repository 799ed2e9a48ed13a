import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The iOS-style skin of a multi-line text field: minLines to maxLines lines (0: no limit) in the
// rounded field box. With submitOnEnter, Enter submits and only Shift+Enter breaks the line.
T.TextArea {
    id: control
    property var decoration: ({})
    property color cursorColor: "#007aff"
    property real cursorWidth: 2
    property real cursorRadius: 2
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
    padding: 7
    leftPadding: 7 + box.prefixSpace
    rightPadding: 7 + box.suffixSpace
    topPadding: 7 + box.affixExtra
    bottomPadding: 7 + box.affixExtra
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

    CupertinoFieldBox {
        id: box
        z: -1
        width: control.width
        height: control.height
        decoration: control.decoration
        focused: control.activeFocus
        empty: control.length === 0 && control.preeditText === ""
        editorHeight: Math.ceil(control.lineHeight)
    }
}
