import QtQuick

// The skin of "text": a text item; the behaviour sets every property it writes (none of them is
// bound here: a binding would override the values written before the item completes), the hand
// cursor over spans that can be tapped, and its node on the accessibility tree.
Text {
    renderType: Text.QtRendering
}
