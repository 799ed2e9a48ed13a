
import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of the push buttons (elevated, outlined, text, icon and floating): a raised or
// flat surface from the shared box painter, an optional icon glyph and label in a row, and the
// shared state layer for hover, focus and press. The behaviour writes every look property (none
// is bound here) and chooses colours for the states it reads back (hovered, down, visualFocus).
// A content child, when the button has one, is laid over the surface by the behaviour's layout
// and the row stays hidden.
T.AbstractButton {
    id: control

    property string iconGlyph: ""
    property string iconFamily: ""
    property real iconSize: 18
    property color iconColor: "black"
    property color labelColor: "black"
    property bool showsRow: true
    property color bgColor: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property real elevation: 0
    property color shadowColor: "black"
    property color overlayColor: "black"
    property color focusColor: "black"
    property real minWidth: 0
    property real minHeight: 0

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

    background: ElevationBox {
        color: control.bgColor
        borderColor: control.borderColor
        borderWidth: control.borderWidth
        radius: control.radius
        elevation: control.elevation
        shadowColor: control.shadowColor

        StateLayer {
            width: control.width
            height: control.height
            radius: control.radius
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.down
            focused: control.visualFocus
            pressPoint: Qt.point(control.pressX, control.pressY)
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
