import QtQuick
import Dorvo.Ui

// The frame of a shader mask: it holds the content and renders it into a layer composited with
// the gradient (drawn by `picture`) by the blend mode, cut to the corner radii.
Item {
    id: root
    property int mode: 13  // modulate
    property vector4d radii: Qt.vector4d(0, 0, 0, 0)
    readonly property GradientPicture picture: gradientPicture

    GradientPicture {
        id: gradientPicture
        objectName: "gradient"
        width: root.width
        height: root.height
    }
    // Hides the picture from the layer itself.
    ShaderEffectSource {
        id: gradientTexture
        visible: false
        hideSource: true
        sourceItem: gradientPicture
    }
    layer.enabled: true
    // qmllint disable type
    layer.textureSize: Qt.size(Math.min(width, 16384), Math.min(height, 16384))
    // qmllint enable type
    // The effect is a component: it reaches the ids and properties from outside.
    // qmllint disable unqualified
    layer.effect: ShaderEffect {
        property var maskSource: gradientTexture
        property int mode: root.mode
        property size boxSize: Qt.size(root.width, root.height)
        property vector4d radii: root.radii
        fragmentShader: "qrc:/dorvo/shaders/shader_mask.frag.qsb"
    }
    // qmllint enable unqualified
}
