import QtQuick

// A control that could not be rendered: a red box with the message and optional details.
Rectangle {
    id: box
    property string message
    property string details
    color: "#f44336"
    radius: 3
    implicitWidth: Math.max(messageText.implicitWidth, detailsText.visible ? detailsText.implicitWidth : 0) + 10
    // Heights are bound directly (a positioner would only lay out on the next polish, too late
    // for height-for-width measurement).
    implicitHeight: messageText.height + (detailsText.visible ? 5 + detailsText.height : 0) + 10

    Item {
        x: 5; y: 5
        width: box.width - 10
        TextEdit {
            id: messageText
            objectName: "errorMessage"
            width: parent.width
            text: box.message
            readOnly: true; selectByMouse: true
            wrapMode: TextEdit.Wrap
            color: "white"
            font { family: "Roboto"; pixelSize: 12 }
        }
        TextEdit {
            id: detailsText
            objectName: "errorDetails"
            visible: box.details.length > 0
            y: messageText.height + 5
            width: parent.width
            text: box.details
            readOnly: true; selectByMouse: true
            wrapMode: TextEdit.Wrap
            color: "#b3ffffff"
            font { family: "Roboto"; pixelSize: 11 }
        }
    }
}
