import QtQuick

// A plain filled background (views, pages).
Rectangle {
    objectName: "background"
    color: "transparent"
}
