import QtQuick

// The window's content: the running application, or the blank / error screen.
Rectangle {
    id: root
    color: "#fffbfe"

    Item {
        id: appArea
        objectName: "appArea"
        anchors.fill: parent
        visible: rootView.screen === "running"
    }

    Loader {
        anchors.fill: parent
        active: rootView.screen === "error"
        sourceComponent: ErrorScreen {
            title: rootView.title
            text: rootView.errorText
            onCopyRequested: rootView.copyText(text)
        }
    }
}
