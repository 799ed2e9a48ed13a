import QtQuick
import Qt5Compat.GraphicalEffects as GE

// The frame of a shape clip: it holds a host's children. While `rounded`, it renders them into a
// layer masked by `mask` (a box of the clipping shape, drawn only into the mask's texture), which
// cuts round corners with smooth edges; the layer also cuts everything outside the frame.
Item {
    id: root
    property Item mask: null
    property bool rounded: false

    ShaderEffectSource {
        id: maskTexture
        visible: false
        hideSource: true
        sourceItem: root.rounded ? root.mask : null
        // qmllint disable type
        textureSize: Qt.size(Math.min(root.width, 16384), Math.min(root.height, 16384))
        // qmllint enable type
    }
    layer.enabled: rounded && mask !== null
    // Textures larger than this cannot be made; a larger frame is drawn from a scaled one. (A
    // texture size is in whole pixels, which QML's size type does not say.)
    // qmllint disable type
    layer.textureSize: Qt.size(Math.min(width, 16384), Math.min(height, 16384))
    // qmllint enable type
    // qmllint disable unqualified
    layer.effect: GE.OpacityMask { maskSource: maskTexture }  // the effect is a component: it reaches the id from outside
    // qmllint enable unqualified
}
