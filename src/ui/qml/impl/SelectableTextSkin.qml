import QtQuick

// The skin of a selectable "text": read-only, selectable with the mouse, copied with the
// keyboard's copy shortcut. The behaviour sets the text, its format, font, colour and wrapping.
TextEdit {
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: true
    renderType: TextEdit.QtRendering
    selectionColor: Qt.rgba(color.r, color.g, color.b, 0.25)
    selectedTextColor: color
}
