import QtQuick
import Dorvo.Ui

// The iOS-style rounded box of the iOS-styled text fields: the background, a hairline (or the
// given) border or only an underline, the placeholder while the field is empty, and the suffix
// icon (the password reveal toggle) shown by its visibility mode. `decoration` is the map the
// behaviour resolved. Prefix and suffix controls are elements of their own laid over the field:
// the layout gives their sizes (prefixChildWidth...) and places them at prefixChildX/suffixChildX,
// centred on affixCentreY, each while its visibility mode shows it; affixesMoved() tells it to place
// them again.
Item {
    id: box
    objectName: "decorationFrame"
    property var decoration: ({})
    property bool focused: false
    property bool empty: true
    property real padding: 7
    property real editorHeight: 20
    property real prefixChildWidth: 0
    property real suffixChildWidth: 0
    property real affixChildHeight: 0
    // Where the suffix icon stands; the field takes its taps above the editor.
    readonly property rect suffixIconRect: Qt.rect(width - padding - 22, (height - 22) / 2, 22, 22)

    // Visibility modes: 0 never, 1 while not editing, 2 while editing, 3 always.
    function shownIn(mode: int): bool {
        return mode === 3 || (mode === 2 && focused) || (mode === 1 && !focused)
    }
    // The reveal toggle's eye takes the suffix's place.
    readonly property bool suffixShown: (decoration.suffixIcon ?? "") !== "" && shownIn(decoration.suffixMode ?? 3)
    readonly property bool prefixChildShown: shownIn(decoration.prefixMode ?? 3)
    readonly property bool suffixChildShown: !suffixShown && shownIn(decoration.suffixMode ?? 3)
    readonly property real prefixSpace: prefixChildShown && prefixChildWidth > 0 ? prefixChildWidth + 6 : 0
    readonly property real suffixSpace: suffixShown ? 30 : suffixChildShown && suffixChildWidth > 0 ? suffixChildWidth + 6 : 0
    readonly property real prefixChildX: padding
    readonly property real suffixChildX: width - padding - suffixChildWidth
    readonly property real affixExtra: Math.max(0, affixChildHeight - editorHeight) / 2
    readonly property real affixCentreY: height / 2
    signal affixesMoved()
    onSuffixChildXChanged: affixesMoved()
    onAffixCentreYChanged: affixesMoved()
    onPrefixChildShownChanged: affixesMoved()
    onSuffixChildShownChanged: affixesMoved()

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
        x: box.padding + box.prefixSpace
        y: box.padding + box.affixExtra + (box.editorHeight - height) / 2
        width: Math.max(0, box.width - 2 * box.padding - box.prefixSpace - box.suffixSpace)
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
