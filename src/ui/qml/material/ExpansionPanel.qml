import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// One panel of an expansion panel list: a raised surface, a divider along its top edge when it
// touches the panel above, and the expand button — a round state layer with a chevron that turns
// as the panel opens. With canTapHeader the whole header toggles too. A panel without a header
// or body control shows placeholder rows. The header and body controls are laid over it.
Item {
    id: panel

    property color bgColor: "white"
    property real elevation: 2
    property color shadowColor: "black"
    property bool dividerShown: false
    property color dividerColor: "grey"
    property rect buttonRect
    property real headerHeight: 48
    property real turns: 0
    property string chevronGlyph: ""
    property string chevronFamily: ""
    property color chevronColor: "black"
    property color overlayColor: "black"
    property color focusColor: "black"
    property bool interactive: true
    property bool canTapHeader: false
    property string expandLabel: ""
    property string headerPlaceholder: ""
    property string bodyPlaceholder: ""
    property color textColor: "black"

    signal toggled()

    ElevationBox {
        anchors.fill: parent
        color: panel.bgColor
        elevation: panel.elevation
        shadowColor: panel.shadowColor
    }

    T.AbstractButton {
        id: header
        width: panel.width
        height: panel.headerHeight
        visible: panel.canTapHeader
        enabled: panel.interactive && panel.canTapHeader
        hoverEnabled: enabled
        focusPolicy: Qt.NoFocus
        onClicked: panel.toggled()
        background: StateLayer {
            color: panel.overlayColor
            focusColor: panel.focusColor
            hovered: header.hovered
            pressed: header.down
            pressPoint: Qt.point(header.pressX, header.pressY)
        }
    }

    Text {
        x: 24
        width: panel.buttonRect.x - x
        height: panel.headerHeight
        visible: panel.headerPlaceholder !== ""
        text: panel.headerPlaceholder
        color: panel.textColor
        font.family: "Roboto"
        font.pixelSize: 16
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Text {
        x: 24
        y: panel.headerHeight
        width: panel.width - 48
        height: Math.max(0, Math.min(56, panel.height - panel.headerHeight))
        visible: panel.bodyPlaceholder !== "" && height > 0
        clip: true
        text: panel.bodyPlaceholder
        color: panel.textColor
        font.family: "Roboto"
        font.pixelSize: 16
        verticalAlignment: Text.AlignVCenter
    }

    T.AbstractButton {
        id: button
        objectName: "expandButton"
        x: panel.buttonRect.x
        y: panel.buttonRect.y
        width: panel.buttonRect.width
        height: panel.buttonRect.height
        enabled: panel.interactive
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        text: panel.expandLabel
        Keys.onReturnPressed: (event) => { event.accepted = true; button.clicked() }
        Keys.onEnterPressed: (event) => { event.accepted = true; button.clicked() }
        Accessible.onPressAction: button.clicked()
        onClicked: panel.toggled()
        background: StateLayer {
            radius: width / 2
            color: panel.overlayColor
            focusColor: panel.focusColor
            hovered: button.hovered
            pressed: button.down
            focused: button.visualFocus
            pressPoint: Qt.point(button.pressX, button.pressY)
        }
        contentItem: Text {
            text: panel.chevronGlyph
            font.family: panel.chevronFamily
            font.pixelSize: 24
            color: panel.chevronColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            rotation: panel.turns * 360
        }
        padding: 0
    }

    Rectangle {
        width: panel.width
        height: 1
        visible: panel.dividerShown
        color: panel.dividerColor
    }
}
