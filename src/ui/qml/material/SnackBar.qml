import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The surface of a snack bar: a raised box with, at its end, the action button (when there is an
// action text) and the close button (when asked for); the content lies over it. A swipe in an
// allowed direction ("swipeDirections": 1 up, 2 down, 4 left, 8 right) past a third of the bar
// dismisses it.
ElevationBox {
    id: bar

    property string actionText: ""
    property color actionColor: "white"
    property bool closeShown: false
    property color closeColor: "white"
    property string closeGlyph: ""
    property string closeFamily: ""
    property real fontSize: 14
    property int swipeDirections: 2
    readonly property real trailingWidth: trailing.width
    signal actionClicked()
    signal closeClicked()
    signal swiped()

    Row {
        id: trailing
        x: bar.width - width - (bar.closeShown ? 4 : 8)
        y: (bar.height - height) / 2
        spacing: 0

        T.AbstractButton {
            id: action
            visible: bar.actionText !== ""
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: bar.actionText
            Accessible.onPressAction: action.clicked()
            Keys.onReturnPressed: (event) => { event.accepted = true; action.clicked() }
            Keys.onEnterPressed: (event) => { event.accepted = true; action.clicked() }
            onClicked: bar.actionClicked()
            implicitWidth: contentItem.implicitWidth + 24
            implicitHeight: 40
            background: StateLayer {
                width: action.width
                height: action.height
                radius: height / 2
                color: bar.actionColor
                focusColor: bar.actionColor
                hovered: action.hovered
                pressed: action.down
                focused: action.visualFocus
                pressPoint: Qt.point(action.pressX, action.pressY)
            }
            contentItem: Text {
                text: bar.actionText
                color: bar.actionColor
                font.pixelSize: bar.fontSize
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }
        }

        T.AbstractButton {
            id: close
            visible: bar.closeShown
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Button
            Accessible.name: "Close"
            Accessible.onPressAction: close.clicked()
            Keys.onReturnPressed: (event) => { event.accepted = true; close.clicked() }
            Keys.onEnterPressed: (event) => { event.accepted = true; close.clicked() }
            onClicked: bar.closeClicked()
            implicitWidth: 40
            implicitHeight: 40
            background: StateLayer {
                width: close.width
                height: close.height
                radius: height / 2
                color: bar.closeColor
                focusColor: bar.closeColor
                hovered: close.hovered
                pressed: close.down
                focused: close.visualFocus
                pressPoint: Qt.point(close.pressX, close.pressY)
            }
            contentItem: Text {
                text: bar.closeGlyph
                font.family: bar.closeFamily
                font.pixelSize: 24
                color: bar.closeColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                renderType: Text.QtRendering
                textFormat: Text.PlainText
            }
        }
    }

    DragHandler {
        id: swipe
        target: null
        enabled: bar.swipeDirections !== 0
        onActiveChanged: {
            if (swipe.active)
                return
            const dx = swipe.translation.x, dy = swipe.translation.y
            const far = (Math.abs(dy) > bar.height / 3 && ((dy < 0 && (bar.swipeDirections & 1)) || (dy > 0 && (bar.swipeDirections & 2))))
                || (Math.abs(dx) > bar.width / 3 && ((dx < 0 && (bar.swipeDirections & 4)) || (dx > 0 && (bar.swipeDirections & 8))))
            if (far)
                bar.swiped()
        }
    }
}
