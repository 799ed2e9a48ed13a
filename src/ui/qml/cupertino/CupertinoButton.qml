
import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The iOS-style skin of the push buttons: a flat rounded fill (none by default), an optional icon
// glyph and label in a row, the whole button fading to pressedOpacity while pressed, and the
// shared state layer's focus ring only (no overlay, no ripple). The behaviour writes every look
// property (none is bound here); a content child is laid over it by the behaviour's layout.
T.AbstractButton {
    id: control

    property string iconGlyph: ""
    property string iconFamily: ""
    property real iconSize: 20
    property color iconColor: "black"
    property color labelColor: "black"
    property bool showsRow: true
    property color bgColor: "transparent"
    property real radius: 8
    property real pressedOpacity: 0.4
    property color focusColor: "black"
    property real minWidth: 44
    property real minHeight: 44

    readonly property bool hasIcon: iconGlyph !== "" && iconFamily !== ""

    hoverEnabled: true
    // Enter and Return click too (the template takes Space).
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    // Assistive technology's "Press" clicks it as well.
    Accessible.onPressAction: control.clicked()
    focusPolicy: Qt.TabFocus  // a click does not take the focus
    implicitWidth: Math.max(minWidth, leftPadding + rightPadding + (showsRow ? rowWidth : 0))
    implicitHeight: Math.max(minHeight, topPadding + bottomPadding + (showsRow ? rowHeight : 0))
    opacity: down ? pressedOpacity : 1
    Behavior on opacity { NumberAnimation { duration: control.down ? 10 : 150 } }

    background: ElevationBox {
        color: control.bgColor
        radius: control.radius

        StateLayer {
            width: control.width
            height: control.height
            radius: control.radius
            overlay: false
            ripples: false
            focusColor: control.focusColor
            focused: control.visualFocus
        }
    }

    // The icon and label side by side, centred in the padding. Sized from the texts' implicit
    // sizes (known at once), not by a positioner, which would settle only at the next polish.
    readonly property bool hasLabel: text !== ""
    readonly property real rowWidth: (hasIcon ? iconSize : 0) + (hasIcon && hasLabel ? spacing : 0)
                                     + (hasLabel ? label.implicitWidth : 0)
    readonly property real rowHeight: Math.max(hasIcon ? iconSize : 0, hasLabel ? label.implicitHeight : 0)
    readonly property real rowX: leftPadding + (availableWidth - rowWidth) / 2
    readonly property real rowCentreY: topPadding + availableHeight / 2

    Text {
        objectName: "icon"
        visible: control.showsRow && control.hasIcon
        x: control.rowX
        y: control.rowCentreY - height / 2
        width: control.iconSize
        height: control.iconSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: control.iconGlyph
        color: control.iconColor
        font.family: control.iconFamily
        font.pixelSize: Math.max(1, Math.round(control.iconSize))
        renderType: Text.QtRendering
        textFormat: Text.PlainText
    }
    Text {
        id: label
        objectName: "label"
        visible: control.showsRow && control.hasLabel
        x: control.rowX + (control.hasIcon ? control.iconSize + control.spacing : 0)
        y: control.rowCentreY - height / 2
        text: control.text
        font: control.font
        color: control.labelColor
        renderType: Text.QtRendering
        textFormat: Text.PlainText
    }
}
