import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The back button of an app bar: a round push button named "Back" showing a glyph (and, in the
// iOS style, the previous page's title beside it), with the shared state layer.
T.AbstractButton {
    id: control

    property string glyph: ""
    property string family: ""
    property string label: ""
    property color foreground: "black"
    property bool cupertino: false

    objectName: "back"
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: "Back"
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }

    implicitWidth: cupertino ? Math.max(44, glyphText.width + (label !== "" ? labelText.implicitWidth + 4 : 0) + 8) : 48
    implicitHeight: cupertino ? 44 : 48
    opacity: cupertino && control.down ? 0.4 : 1

    background: StateLayer {
        visible: !control.cupertino
        width: control.width
        height: control.height
        radius: control.height / 2
        color: control.foreground
        focusColor: control.foreground
        hovered: control.hovered
        pressed: control.down
        focused: control.visualFocus
        pressPoint: Qt.point(control.pressX, control.pressY)
    }

    Text {
        id: glyphText
        x: control.cupertino ? 4 : (control.width - width) / 2
        y: (control.height - height) / 2
        width: 24
        height: 24
        text: control.glyph
        font.family: control.family
        font.pixelSize: 24
        color: control.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: Text.QtRendering
        textFormat: Text.PlainText
    }
    Text {
        id: labelText
        visible: control.cupertino && control.label !== ""
        x: glyphText.x + glyphText.width + 2
        y: (control.height - height) / 2
        text: control.label
        font.pixelSize: 17
        color: control.foreground
        textFormat: Text.PlainText
    }
    // The iOS-style focus ring (the Material one is the state layer's).
    Rectangle {
        visible: control.cupertino && control.visualFocus
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: control.foreground
    }
}
