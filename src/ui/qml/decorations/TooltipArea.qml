import QtQuick

// Watches the pointer over a control with a "tooltip" without taking hover from the items
// inside it; the decoration shows the tooltip after the hover delay.
Item {
    property alias hovered: hover.hovered
    anchors.fill: parent
    HoverHandler { id: hover }
}
