import QtQuick
import Dorvo.Ui

// The skin of "image": the picture painted by PictureItem; the behaviour sets the rest.
PictureItem {
    property string semanticsLabel: ""
    property bool excludeFromSemantics: false
    Accessible.role: Accessible.Graphic
    Accessible.name: semanticsLabel
    Accessible.ignored: excludeFromSemantics
}
