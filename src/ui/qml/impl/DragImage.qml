import QtQuick

// The drag image of a draggable without one of its own: a live picture of its content, half
// transparent. With hideSource the content is drawn only here (another control stands in its place).
ShaderEffectSource {
    live: true
    opacity: 0.5
}
