import QtQuick

// A plain filled background (views, pages).
Rectangle {
    color: "transparent"
}
