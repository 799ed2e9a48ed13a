import QtQuick

// The Material decoration around a field-like control, shared by the text field, the text area
// and the dropdown: the box (outline, underline or none; filled or not), the label that floats
// to the top when the field is focused or holds text, the hint, the icons and prefix/suffix texts
// beside the editor, and the helper, error and counter line below. The control takes its paddings
// from editorLeft/Top/Right/Bottom. `decoration` is the map the behaviour resolved.
// Prefix and suffix controls are elements of their own laid over the field: the layout gives
// their sizes (prefixChildWidth...) and places them at prefixChildX/suffixChildX, centred on
// affixCentreY, while prefixChildShown/suffixChildShown; affixesMoved() tells it to place them again.
Item {
    id: frame
    objectName: "decorationFrame"
    property var decoration: ({})
    property bool focused: false
    property bool hovered: false
    property bool empty: true
    property int textLength: 0
    // The height the editor's own text needs (one line for single-line controls).
    property real editorHeight: 24
    property real prefixChildWidth: 0
    property real suffixChildWidth: 0
    property real affixChildHeight: 0

    readonly property bool hasLabel: (decoration.label ?? "") !== ""
    readonly property bool floating: hasLabel && (focused || !empty)
    readonly property bool outlined: decoration.kind === 0
    readonly property real labelSmallHeight: hasLabel ? Math.ceil(labelText.implicitHeight * 0.75) : 0
    // Outlined: the floating label sits on the top border; room is made above the box for half of it.
    readonly property real topInset: outlined ? Math.ceil(labelSmallHeight / 2) : 0
    readonly property bool hasIcon: (decoration.icon ?? "") !== ""
    readonly property bool hasPrefixIcon: (decoration.prefixIcon ?? "") !== ""
    readonly property bool hasSuffixIcon: (decoration.suffixIcon ?? "") !== ""
    readonly property bool showAffixes: !hasLabel || floating
    readonly property string counter: (decoration.counter ?? "") !== "" ? decoration.counter
                                      : (decoration.maxLength ?? 0) > 0 ? textLength + "/" + decoration.maxLength : ""
    readonly property string below: (decoration.error ?? "") !== "" ? decoration.error : (decoration.helper ?? "")
    readonly property real belowHeight: below !== "" || counter !== "" ? 4 + belowText.implicitHeight : 0
    readonly property real iconSpace: hasIcon ? 40 : 0

    // Before the editor: the prefix icon's room, the prefix control, the prefix text; after it the
    // suffix text, the suffix control and the suffix icon's room.
    readonly property bool prefixChildShown: showAffixes
    readonly property bool suffixChildShown: showAffixes
    readonly property real prefixChildX: iconSpace + (hasPrefixIcon ? 48 : (decoration.padLeft ?? 16))
    readonly property real prefixChildSpace: showAffixes && prefixChildWidth > 0 ? prefixChildWidth + 4 : 0
    readonly property real suffixEnd: hasSuffixIcon ? 48 : (decoration.padRight ?? 16)
    readonly property real suffixChildX: width - suffixEnd - suffixChildWidth
    readonly property real suffixChildSpace: showAffixes && suffixChildWidth > 0 ? suffixChildWidth + 4 : 0
    readonly property real editorLeft: prefixChildX + prefixChildSpace
                                       + (showAffixes && prefixText.text !== "" ? prefixText.implicitWidth + 2 : 0)
    readonly property real editorRight: suffixEnd + suffixChildSpace
                                        + (showAffixes && suffixText.text !== "" ? suffixText.implicitWidth + 2 : 0)
    // A prefix or suffix control taller than the text makes the box taller, the text centred.
    readonly property real affixExtra: Math.max(0, affixChildHeight - editorHeight) / 2
    readonly property real editorTop: topInset + (decoration.padTop ?? 16) + (!outlined && hasLabel ? labelSmallHeight : 0)
                                      + affixExtra
    readonly property real editorBottom: (decoration.padBottom ?? 16) + belowHeight + affixExtra
    readonly property real affixCentreY: editorTop + editorHeight / 2
    signal affixesMoved()
    onPrefixChildXChanged: affixesMoved()
    onSuffixChildXChanged: affixesMoved()
    onAffixCentreYChanged: affixesMoved()
    onShowAffixesChanged: affixesMoved()
    readonly property real boxHeight: height - belowHeight - topInset
    // Where the suffix icon (the reveal toggle of a password) stands; the control takes its taps
    // above the editor.
    readonly property rect suffixIconRect: Qt.rect(width - 36, topInset + (boxHeight - 24) / 2, 24, 24)

    Rectangle {
        id: box
        x: frame.iconSpace
        y: frame.topInset
        width: frame.width - frame.iconSpace
        height: frame.boxHeight
        radius: frame.decoration.radius ?? 4
        color: frame.focused ? (frame.decoration.focusedFillColor ?? "transparent") : (frame.decoration.fillColor ?? "transparent")
        border.width: frame.outlined ? (frame.focused ? frame.decoration.focusedBorderWidth : frame.decoration.borderWidth) ?? 1 : 0
        border.color: frame.focused ? (frame.decoration.focusedBorderColor ?? "black") : (frame.decoration.borderColor ?? "black")

        // The hover tint of filled boxes ("hoverColor", else the label colour at 8 %).
        Rectangle {
            width: parent.width
            height: parent.height
            radius: parent.radius
            visible: frame.hovered && !(frame.decoration.disabled ?? false) && !frame.outlined
                     && frame.decoration.fillColor !== undefined && frame.decoration.fillColor.a > 0
            color: frame.decoration.hoverColor && frame.decoration.hoverColor.a > 0 ? frame.decoration.hoverColor
                   : frame.decoration.labelColor ? Qt.rgba(frame.decoration.labelColor.r, frame.decoration.labelColor.g,
                                                           frame.decoration.labelColor.b, 0.08) : "transparent"
        }
        // The underline of underlined boxes (a filled box keeps square bottom corners).
        Rectangle {
            visible: frame.decoration.kind === 1
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: frame.focused ? frame.decoration.focusedBorderWidth ?? 2 : frame.decoration.borderWidth ?? 1
            color: frame.focused ? frame.decoration.focusedBorderColor ?? "black" : frame.decoration.borderColor ?? "black"
        }
    }

    IconGlyph {
        x: 0
        y: box.y + (box.height - height) / 2
        visible: frame.hasIcon
        glyph: frame.decoration.icon ?? ""
        family: frame.decoration.iconFamily ?? ""
        color: frame.decoration.iconColor ?? "black"
    }
    IconGlyph {
        x: box.x + 12
        y: box.y + (box.height - height) / 2
        visible: frame.hasPrefixIcon
        glyph: frame.decoration.prefixIcon ?? ""
        family: frame.decoration.prefixIconFamily ?? ""
        color: frame.decoration.iconColor ?? "black"
    }
    IconGlyph {
        id: suffixIcon
        objectName: "suffixIcon"
        x: frame.suffixIconRect.x
        y: frame.suffixIconRect.y
        visible: frame.hasSuffixIcon
        glyph: frame.decoration.suffixIcon ?? ""
        family: frame.decoration.suffixIconFamily ?? ""
        color: frame.decoration.iconColor ?? "black"
    }

    Text {
        id: prefixText
        x: frame.prefixChildX + frame.prefixChildSpace
        y: frame.editorTop + (frame.editorHeight - height) / 2
        visible: frame.showAffixes && text !== ""
        text: frame.decoration.prefix ?? ""
        font: frame.decoration.prefixFont ?? Qt.font({family: "Roboto", pixelSize: 16})
        color: frame.decoration.prefixColor ?? "black"
    }
    Text {
        id: suffixText
        x: frame.width - frame.editorRight + 2
        y: frame.editorTop + (frame.editorHeight - height) / 2
        visible: frame.showAffixes && text !== ""
        text: frame.decoration.suffix ?? ""
        font: frame.decoration.suffixFont ?? Qt.font({family: "Roboto", pixelSize: 16})
        color: frame.decoration.suffixColor ?? "black"
    }
    // The hint: with a label only while the label floats and the field is empty.
    Text {
        x: frame.editorLeft
        y: frame.editorTop + (frame.editorHeight - height) / 2
        width: Math.max(0, frame.width - frame.editorLeft - frame.editorRight)
        visible: frame.empty && (!frame.hasLabel || frame.focused) && text !== ""
        text: frame.decoration.hint ?? ""
        elide: Text.ElideRight
        font: frame.decoration.hintFont ?? Qt.font({family: "Roboto", pixelSize: 16})
        color: frame.decoration.hintColor ?? "gray"
    }

    // The notch that opens the outline under a floating label.
    Rectangle {
        visible: frame.outlined && frame.floating && (frame.decoration.borderWidth ?? 1) > 0
        x: labelText.x - 4
        y: 0
        width: labelText.implicitWidth * 0.75 + 8
        height: frame.labelSmallHeight
        color: frame.decoration.surfaceColor ?? "white"
    }
    Text {
        id: labelText
        visible: frame.hasLabel
        transformOrigin: Item.TopLeft
        x: frame.floating && frame.outlined ? box.x + (frame.hasPrefixIcon ? 12 : (frame.decoration.padLeft ?? 16) - 4)
                                            : frame.editorLeft - (frame.floating ? 0 : (frame.showAffixes ? 0 : 0))
        y: frame.floating ? (frame.outlined ? 0 : frame.topInset + 6) : frame.editorTop - (!frame.outlined && frame.hasLabel ? frame.labelSmallHeight / 2 : 0) + (frame.editorHeight - implicitHeight) / 2
        scale: frame.floating ? 0.75 : 1
        text: frame.decoration.label ?? ""
        font: frame.decoration.labelFont ?? Qt.font({family: "Roboto", pixelSize: 16})
        color: frame.focused ? (frame.decoration.focusedLabelColor ?? "black") : (frame.decoration.labelColor ?? "black")
    }

    Text {
        id: belowText
        x: box.x + 16
        y: frame.height - frame.belowHeight + 4
        width: Math.max(0, box.width - 32 - counterText.implicitWidth)
        text: frame.below !== "" ? frame.below : " "
        visible: frame.below !== ""
        elide: Text.ElideRight
        font: (frame.decoration.error ?? "") !== "" ? frame.decoration.errorFont ?? Qt.font({family: "Roboto", pixelSize: 16}) : frame.decoration.helperFont ?? Qt.font({family: "Roboto", pixelSize: 16})
        color: (frame.decoration.error ?? "") !== "" ? frame.decoration.errorColor ?? "red" : frame.decoration.helperColor ?? "gray"
    }
    Text {
        id: counterText
        x: frame.width - 16 - implicitWidth
        y: belowText.y
        visible: frame.counter !== ""
        text: frame.counter
        font: frame.decoration.counterFont ?? Qt.font({family: "Roboto", pixelSize: 16})
        color: frame.decoration.counterColor ?? "gray"
    }
}
