import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of "dropdown": the selected option (or the hint) inside the shared input
// decoration with a drop-down arrow, and the list of options in a popup under it. The behaviour
// owns the choice: the skin reports steps (arrow keys, the wheel), picks (Enter, a tap) and the
// list opening; the behaviour writes the selected and highlighted rows. The template's display
// text is not shown: it carries the accessible name (the template announces it as the name).
T.ComboBox {
    id: control
    property var decoration: ({})
    // Each option: {text, enabled, icon, iconFamily}.
    property var options: []
    property int selectedIndex: -1
    property int highlighted: -1
    property color textColor: "black"
    property color disabledTextColor: "gray"
    property color menuColor: "white"
    property color highlightColor: "#1f000000"
    property string arrowGlyph: ""
    property string arrowFamily: ""
    property color arrowColor: "black"
    signal stepped(int step)
    signal picked(int index)
    signal keyPicked(int index)
    signal listOpened()

    readonly property bool hasSelection: selectedIndex >= 0 && selectedIndex < options.length

    implicitWidth: 300
    implicitHeight: Math.ceil(frame.editorHeight) + topPadding + bottomPadding
    leftPadding: frame.editorLeft
    rightPadding: frame.editorRight + 24
    topPadding: frame.editorTop
    bottomPadding: frame.editorBottom
    wheelEnabled: false

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            event.accepted = true
            control.stepped(event.key === Qt.Key_Up ? -1 : 1)
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && control.popup.visible) {
            event.accepted = true
            control.keyPicked(control.highlighted)
        } else if (event.key === Qt.Key_Escape && control.popup.visible) {
            event.accepted = true
            control.popup.close()
        }
    }
    WheelHandler {
        enabled: control.enabled
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => control.stepped(event.angleDelta.y > 0 ? -1 : 1)
    }

    contentItem: Row {
        spacing: 12
        IconGlyph {
            visible: control.hasSelection && control.options[control.selectedIndex].icon !== ""
            glyph: control.hasSelection ? control.options[control.selectedIndex].icon : ""
            family: control.hasSelection ? control.options[control.selectedIndex].iconFamily : ""
            color: control.textColor
        }
        Text {
            text: control.hasSelection ? control.options[control.selectedIndex].text : ""
            font: control.font
            color: control.enabled ? control.textColor : control.disabledTextColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    indicator: IconGlyph {
        x: control.width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        glyph: control.arrowGlyph
        family: control.arrowFamily
        color: control.arrowColor
    }

    // Drawn under the selected option (not as the background, so that it can be named).
    InputDecorationFrame {
        id: frame
        z: -1
        width: control.width
        height: control.height
        decoration: control.decoration
        focused: control.activeFocus || control.popup.visible
        hovered: control.hovered
        empty: !control.hasSelection
        editorHeight: Math.ceil(metrics.height)
    }
    FontMetrics {
        id: metrics
        font: control.font
    }

    popup: T.Popup {
        objectName: "dropdownList"
        y: control.height - frame.belowHeight
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 48 * 6 + 16)
        topPadding: 8
        bottomPadding: 8
        focus: false
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onAboutToShow: control.listOpened()

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.options
            boundsBehavior: Flickable.StopAtBounds
            // The rows are made by the list, outside this file's scope, yet read the dropdown:
            // qmllint disable unqualified
            delegate: DropdownRow {
                width: control.width
                highlightedIndex: control.highlighted
                font: control.font
                textColor: control.textColor
                disabledTextColor: control.disabledTextColor
                highlightColor: control.highlightColor
                onPicked: (index) => control.picked(index)
            }
            // qmllint enable unqualified
        }
        background: Rectangle {
            color: control.menuColor
            radius: 4
            border.width: 1
            border.color: control.highlightColor
        }
    }
}
