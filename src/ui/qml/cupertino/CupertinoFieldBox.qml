import QtQuick
import Dorvo.Ui

// The iOS-style rounded box of the iOS-styled text fields: the background, a hairline (or the
// given) border or only an underline, the placeholder while the field is empty, and the suffix
// icon (the password reveal toggle) shown by its visibility mode. `decoration` is the map the
// behaviour resolved.
Item {
    id: box
    property var decoration: ({})
    property bool focused: false
    property bool empty: true
    property real padding: 7
    property real editorHeight: 20
    // Where the suffix icon stands; the field takes its taps above the editor.
    readonly property rect suffixIconRect: Qt.rect(width - padding - 22, (height - 22) / 2, 22, 22)

    // Visibility modes: 0 never, 1 while not editing, 2 while editing, 3 always.
    readonly property bool suffixShown: (decoration.suffixIcon ?? "") !== "" && (decoration.suffixMode === 3
                                        || (decoration.suffixMode === 2 && focused) || (decoration.suffixMode === 1 && !focused))
    readonly property real suffixSpace: suffixShown ? 30 : 0

    Rectangle {
        anchors.fill: parent
        color: box.decoration.bgColor ?? "white"
        radius: box.decoration.radius ?? 5
        border.width: box.decoration.underline ? 0 : (box.decoration.borderWidth ?? 0.5)
        border.color: box.decoration.borderColor ?? "#33000000"
        Rectangle {
            visible: box.decoration.underline ?? false
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: box.decoration.borderWidth ?? 1
            color: box.decoration.borderColor ?? "black"
        }
    }
    Text {
        x: box.padding
        y: box.padding + (box.editorHeight - height) / 2
        width: Math.max(0, box.width - 2 * box.padding - box.suffixSpace)
        visible: box.empty && text !== ""
        text: box.decoration.placeholder ?? ""
        elide: Text.ElideRight
        font: box.decoration.placeholderFont ?? Qt.font({family: "Inter", pixelSize: 17})
        color: box.decoration.placeholderColor ?? "gray"
    }
    IconGlyph {
        objectName: "suffixIcon"
        x: box.suffixIconRect.x
        y: box.suffixIconRect.y
        width: 22
        height: 22
        visible: box.suffixShown
        glyph: box.decoration.suffixIcon ?? ""
        family: box.decoration.suffixIconFamily ?? ""
        color: box.decoration.iconColor ?? "gray"
    }
}
