import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 list tile's surface: its fill (the tile colour, or the selected tile colour),
// the shared state layer for hover, focus and press, and — when the tile can be tapped — a button
// for the pointer and the keyboard. The leading, title, subtitle and trailing controls are laid
// over it by the behaviour's layout; a tap on them reaches the tile unless they take it themselves.
// The expansion tile's header draws its chevron here too (chevronGlyph, turned by chevronTurns).
T.AbstractButton {
    id: control

    property color bgColor: "transparent"
    property color overlayColor: "black"
    property color focusColor: "black"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property bool interactive: false
    property string chevronGlyph: ""
    property string chevronFamily: ""
    property color chevronColor: "black"
    property rect chevronRect
    property real chevronTurns: 0

    hoverEnabled: control.interactive
    // Enter and Return tap it too (the template takes Space).
    Keys.onReturnPressed: (event) => { event.accepted = control.interactive; if (control.interactive) control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = control.interactive; if (control.interactive) control.clicked() }
    Accessible.onPressAction: if (control.interactive) control.clicked()
    focusPolicy: control.interactive ? Qt.TabFocus : Qt.NoFocus
    // A tile that cannot be tapped lets presses through to what lies below.
    enabled: control.interactive

    background: ElevationBox {
        color: control.bgColor
        borderColor: control.borderColor
        borderWidth: control.borderWidth
        radius: control.radius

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

    contentItem: Item {
        Text {
            x: control.chevronRect.x - control.leftPadding
            y: control.chevronRect.y - control.topPadding
            width: control.chevronRect.width
            height: control.chevronRect.height
            visible: control.chevronGlyph !== ""
            text: control.chevronGlyph
            font.family: control.chevronFamily
            font.pixelSize: 24
            color: control.chevronColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            rotation: control.chevronTurns * 360
        }
    }
    padding: 0
}
