import QtQuick

// The skin of "icon": one glyph of an icon font, centred in a size × size square. An unknown
// name leaves the square empty.
Item {
    id: root
    property real size: 24
    property string glyph: ""
    property string family: ""
    property color color: "black"

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: root.glyph
        visible: root.glyph !== "" && root.family !== ""
        color: root.color
        font.family: root.family
        font.pixelSize: Math.max(1, Math.round(root.size))
        renderType: Text.QtRendering
        textFormat: Text.PlainText
    }
}
