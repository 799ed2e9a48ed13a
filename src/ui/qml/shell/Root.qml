import QtQuick
import Dorvo.Shell

// The window's content: the running application, or the blank / error screen.
Rectangle {
    id: root
    required property RootView rootView
    color: "#fffbfe"

    Item {
        id: appArea
        objectName: "appArea"
        anchors.fill: parent
        visible: root.rootView.screen === "running"
    }

    Loader {
        anchors.fill: parent
        active: root.rootView.screen === "error"
        // qmllint disable unqualified
        sourceComponent: ErrorScreen {  // a component made later: it reaches the root by its id
            id: errorScreen
            title: root.rootView.title
            text: root.rootView.errorText
            onCopyRequested: root.rootView.copyText(errorScreen.text)
        }
        // qmllint enable unqualified
    }
}
