import QtQuick
import QtQuick.Shapes

// The overlay a page shows over its views while the session loads or after a connection error:
// the theme's background at 70 % over whatever is beneath, and centred on it either a spinning
// ring (with the message below, if any) or, once loading has ended, the error in a rounded box.
Rectangle {
    id: overlay

    property bool isLoading: true
    property string message: ""
    property color backdrop: "white"
    property color indicatorColor: "blue"
    property color textColor: "black"
    property color boxColor: "pink"
    property color boxTextColor: "darkred"
    property real fontSize: 12
    property string iconGlyph: ""
    property string iconFamily: ""

    objectName: "loadingPage"
    color: Qt.rgba(backdrop.r, backdrop.g, backdrop.b, 0.7)
    // Holds the pointer: nothing underneath takes clicks while it is up.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

    Column {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        visible: overlay.isLoading
        spacing: 8

        Shape {
            id: ring
            width: 30
            height: 30
            anchors.horizontalCenter: parent.horizontalCenter
            ShapePath {
                strokeColor: overlay.indicatorColor
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 15; centerY: 15; radiusX: 13.5; radiusY: 13.5; startAngle: -90; sweepAngle: 270 }
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
                running: overlay.visible && overlay.isLoading
            }
        }
        Text {
            visible: overlay.message !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.message
            color: overlay.textColor
            font.pixelSize: overlay.fontSize
        }
    }

    Rectangle {
        objectName: "loadingError"
        anchors.centerIn: parent
        visible: !overlay.isLoading && overlay.message !== ""
        width: Math.min(errorRow.implicitWidth + 32, overlay.width - 32)
        height: errorRow.implicitHeight + 32
        radius: 12
        color: overlay.boxColor

        Row {
            id: errorRow
            x: 16
            y: 16
            spacing: 12
            Text {
                text: overlay.iconGlyph
                font.family: overlay.iconFamily
                font.pixelSize: 30
                color: overlay.boxTextColor
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, overlay.width - 32 - 32 - 42)
                text: overlay.message
                wrapMode: Text.Wrap
                color: overlay.boxTextColor
                font.pixelSize: overlay.fontSize
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
