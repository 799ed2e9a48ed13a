import QtQml
import QtQuick

// A failed start or run: the title with a "Copy" button, then the error text, scrolling and
// selectable. "Copy" confirms with a message at the bottom for four seconds.
Rectangle {
    id: screen
    property string title
    property string text
    signal copyRequested()
    color: "#fffbfe"

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 40

        Text {
            objectName: "errorTitle"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: screen.title
            font { family: "Roboto"; pixelSize: 16; weight: Font.Medium; letterSpacing: 0.15 }
            color: "#1c1b1f"
        }

        Rectangle {
            id: copyButton
            objectName: "copyButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: copyRow.width + 24
            height: 40
            radius: 20
            color: copyArea.pressed ? "#1f6750a4" : copyArea.containsMouse ? "#146750a4" : "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: "Copy"
            Accessible.onPressAction: copyArea.clicked(null)

            Row {
                id: copyRow
                anchors.centerIn: parent
                spacing: 8
                // A copy glyph: two overlapping sheets, 16 × 16.
                Item {
                    width: 16; height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle { x: 0; y: 0; width: 11; height: 11; radius: 1.5; color: "transparent"; border { color: "#6750a4"; width: 1.5 } }
                    Rectangle { x: 5; y: 5; width: 11; height: 11; radius: 1.5; color: "#fffbfe"; border { color: "#6750a4"; width: 1.5 } }
                }
                Text {
                    text: "Copy"
                    font { family: "Roboto"; pixelSize: 14; weight: Font.Medium; letterSpacing: 0.1 }
                    color: "#6750a4"
                }
            }
            MouseArea {
                id: copyArea
                anchors.fill: parent
                hoverEnabled: true
                // qmllint disable type
                cursorShape: Qt.PointingHandCursor  // the cursor enumeration lacks type information here
                // qmllint enable type
                onClicked: { screen.copyRequested(); snack.show() }
            }
        }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 16 }
        contentHeight: body.implicitHeight
        clip: true
        flickableDirection: Flickable.VerticalFlick
        TextEdit {
            id: body
            objectName: "errorText"
            width: parent.width
            text: screen.text
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignLeft
            font { family: "Roboto"; pixelSize: 12; letterSpacing: 0.4 }
            color: "#1c1b1f"
        }
    }

    Rectangle {
        id: snack
        objectName: "copiedMessage"
        function show() { visible = true; hideTimer.restart() }
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: 48
        radius: 4
        color: "#313033"
        Text {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: "Copied to clipboard"
            font { family: "Roboto"; pixelSize: 14; letterSpacing: 0.25 }
            color: "#f4eff4"
        }
        Timer { id: hideTimer; interval: 4000; onTriggered: snack.visible = false }
    }
}
