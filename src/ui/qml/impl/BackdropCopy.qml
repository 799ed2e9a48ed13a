import QtQuick

// One live copy of an item behind a blurred box (the behaviour sets its source and place);
// never a texture larger than can be made.
ShaderEffectSource {
    live: true
    hideSource: false
    textureSize: Qt.size(Math.min(width, 16384), Math.min(height, 16384))
}
