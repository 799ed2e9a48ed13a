import QtQuick
import Qt5Compat.GraphicalEffects as GE

// A backdrop blur: `copies` holds live copies of what lies behind the box (placed by the
// behaviour), shown blurred by `deviation` within the box's shape. The copies are drawn too,
// exactly over what they copy, so only the blur changes what is seen.
ShapeClipFrame {
    id: root
    clip: true
    property real deviation: 0
    readonly property Item copies: copiesItem

    Item {
        id: copiesItem
        width: root.width
        height: root.height
    }
    GE.GaussianBlur {
        anchors.fill: parent
        source: copiesItem
        deviation: root.deviation
        radius: Math.min(32, Math.ceil(root.deviation * 3))
        samples: 2 * radius + 1
    }
}
