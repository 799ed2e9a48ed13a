import QtQuick

// One live copy of an item behind a blurred box (the behaviour sets its source and place).
ShaderEffectSource {
    live: true
    hideSource: false
}
