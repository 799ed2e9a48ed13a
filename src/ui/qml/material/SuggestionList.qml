import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The list of an "autocomplete": a Material 3 menu surface under the field (this item is laid
// at the field's bottom edge) with one row per suggestion, at most `maxHeight` tall and
// scrolling beyond. The behaviour opens and closes it, writes the options and the row the keys
// highlight; the skin reports a row picked by a tap and the list closing by a press outside.
// The keyboard stays in the field.
Item {
    id: control

    property bool listOpen: false
    property var options: []
    property int highlighted: -1
    property real listWidth: 300
    property real maxHeight: 200
    property font font
    property color textColor: "black"
    property color menuColor: "white"
    property color menuShadowColor: "black"
    property color highlightColor: "#1f000000"
    signal picked(int index)
    signal listClosed()

    onListOpenChanged: listOpen ? list.open() : list.close()
    onHighlightedChanged: if (highlighted >= 0) rows.positionViewAtIndex(highlighted, ListView.Contain)

    T.Popup {
        id: list
        objectName: "suggestionList"
        width: control.listWidth
        height: Math.min(rows.contentHeight + topPadding + bottomPadding, Math.max(0, control.maxHeight))
        topPadding: 8
        bottomPadding: 8
        margins: 0
        focus: false
        closePolicy: T.Popup.CloseOnPressOutsideParent
        onClosed: if (control.listOpen) control.listClosed()

        ListView {
            id: rows
            anchors.fill: parent
            clip: true
            model: control.options
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            // The rows are made by the list, outside this file's scope, yet read the skin:
            // qmllint disable unqualified
            delegate: DropdownRow {
                width: control.listWidth
                highlightedIndex: control.highlighted
                font: control.font
                textColor: control.textColor
                disabledTextColor: control.textColor
                highlightColor: control.highlightColor
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.text
                onPicked: (index) => control.picked(index)
            }
            // qmllint enable unqualified
        }
        background: ElevationBox {
            color: control.menuColor
            radius: 4
            elevation: 3
            shadowColor: control.menuShadowColor
        }
    }
}
