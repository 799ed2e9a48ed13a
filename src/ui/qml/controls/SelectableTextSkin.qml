import QtQuick

// The skin of a selectable "text": read-only, selectable with the mouse, copied with the
// keyboard's copy shortcut. The behaviour sets every property.
TextEdit {
    id: root
    property string semanticsLabel: ""

    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
    renderType: TextEdit.QtRendering
    selectionColor: Qt.rgba(color.r, color.g, color.b, 0.25)
    selectedTextColor: color
    Accessible.role: Accessible.StaticText
    Accessible.name: semanticsLabel !== "" ? semanticsLabel : (textFormat === TextEdit.PlainText ? text : "")
}
