import QtQuick

// One live copy of an item behind a blurred box (the behaviour sets its source, its place and
// its texture size, never larger than a texture can be).
ShaderEffectSource {
    live: true
    hideSource: false
}
