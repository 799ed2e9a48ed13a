import QtQuick

// The dimmed layer between a scaffold and its open drawer: a click on it closes the drawer.
// Shown (and taking clicks) only while a drawer is out.
Rectangle {
    id: scrim

    property real amount: 0
    signal tapped()

    color: "black"
    opacity: amount
    visible: amount > 0

    MouseArea {
        anchors.fill: parent
        onClicked: scrim.tapped()
    }
}
