import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material skin of "searchbar": a 56 px stadium bar (a search glyph or the leading child, the
// text or its hint, the trailing children) that opens the search view, a surface over the page
// (the whole window, or from the bar down) with a header (a back arrow or the leading child, the
// search field, the trailing children), a divider and the suggestion list. The child controls
// are laid out by the behaviour: the bar's over the bar, the view's inside `viewContainer`. The
// behaviour opens and closes the view through `viewOpen`; a close of the popup's own (Escape, a
// press outside) is reported by `viewClosed`. Typing on the focused bar asks for the view and
// goes on in its field.
T.AbstractButton {
    id: control

    // The bar.
    property string barText: ""
    property string hintText: ""
    property color barColor: "white"
    property color textColor: "black"
    property color hintColor: "gray"
    property color overlayColor: "black"
    property color focusColor: "black"
    property color iconColor: "black"
    property string searchGlyph: ""
    property string glyphFamily: ""
    property bool hasLeading: false
    property real textLeft: 56
    property real textRight: 16
    // The view.
    property bool viewOpen: false
    property bool fullScreen: false
    property color viewColor: "white"
    property color viewShadowColor: "black"
    property real viewElevation: 6
    property real viewRadius: 28
    property color viewBorderColor: "transparent"
    property real viewBorderWidth: 0
    property color dividerColor: "gray"
    property string backGlyph: ""
    property bool hasViewLeading: false
    property real headerHeight: 72
    property real fieldLeft: 56
    property real fieldRight: 16
    property real viewHeight: 72
    property font fieldFont
    property color fieldTextColor: "black"
    property color fieldHintColor: "gray"
    property font fieldHintFont
    property string fieldHint: ""
    property color cursorColor: "black"
    property int inputMethodHints: Qt.ImhNone
    property alias fieldText: field.text
    property alias fieldCursor: field.cursorPosition
    readonly property Item fieldItem: field
    readonly property Item viewContainer: view.contentItem
    // The room the view may take: its width and its greatest height.
    // The window's overlay (null until the bar is in a window).
    readonly property Item overlayItem: T.Overlay.overlay
    readonly property Item barItem: control
    readonly property Item viewParent: fullScreen && overlayItem !== null ? overlayItem : barItem
    readonly property real overlayHeight: overlayItem ? overlayItem.height : 0
    readonly property real viewWidth: fullScreen ? (overlayItem ? overlayItem.width : 0) : control.width
    readonly property real viewMaxHeight: fullScreen ? overlayHeight : Math.max(control.headerHeight + 1, overlayHeight * 2 / 3)
    signal openRequested()
    signal fieldEdited()
    signal submitted()
    signal backClicked()
    signal viewClosed()
    signal viewAreaChanged()

    onViewWidthChanged: control.viewAreaChanged()
    onViewMaxHeightChanged: control.viewAreaChanged()
    onViewOpenChanged: viewOpen ? view.open() : view.close()

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 56
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    // A printable key opens the view and is typed into its field.
    Keys.onPressed: (event) => {
        if (event.text.length === 0 || event.text.charCodeAt(0) < 33 || event.text.charCodeAt(0) === 127
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        event.accepted = true
        control.openRequested()
        if (control.viewOpen)
            field.insert(field.length, event.text)
    }

    background: Rectangle {
        radius: height / 2
        color: control.barColor
        StateLayer {
            anchors.fill: parent
            radius: parent.radius
            color: control.overlayColor
            focusColor: control.focusColor
            hovered: control.hovered
            pressed: control.down
            focused: control.visualFocus
            pressPoint: Qt.point(control.pressX, control.pressY)
        }
    }
    IconGlyph {
        visible: !control.hasLeading
        x: 16
        y: (control.height - height) / 2
        glyph: control.searchGlyph
        family: control.glyphFamily
        color: control.iconColor
    }
    contentItem: Item {}
    Text {
        x: control.textLeft
        y: (control.height - height) / 2
        width: Math.max(0, control.width - control.textLeft - control.textRight)
        text: control.barText !== "" ? control.barText : control.hintText
        font: control.font
        color: control.barText !== "" ? control.textColor : control.hintColor
        elide: Text.ElideRight
        textFormat: Text.PlainText
        renderType: Text.QtRendering
    }

    T.Popup {
        id: view
        objectName: "searchView"
        parent: control.viewParent
        x: 0
        y: 0
        width: control.viewWidth
        height: control.fullScreen ? control.viewMaxHeight : control.viewHeight
        padding: 0
        margins: 0
        focus: true
        modal: control.fullScreen
        closePolicy: control.fullScreen ? T.Popup.CloseOnEscape : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onOpened: field.forceActiveFocus(Qt.OtherFocusReason)
        onClosed: if (control.viewOpen) control.viewClosed()

        // The header's items, in the popup's own content item (the view's parts are laid beside them).
        BackButton {
            visible: !control.hasViewLeading
            x: 4
            y: (control.headerHeight - height) / 2
            glyph: control.backGlyph
            family: control.glyphFamily
            foreground: control.iconColor
            onClicked: control.backClicked()
        }
        T.TextField {
            id: field
            objectName: "searchField"
            x: control.fieldLeft
            y: (control.headerHeight - height) / 2
            width: Math.max(0, view.width - control.fieldLeft - control.fieldRight)
            implicitHeight: Math.ceil(contentHeight) + 16
            topPadding: 8
            bottomPadding: 8
            verticalAlignment: TextInput.AlignVCenter
            font: control.fieldFont
            color: control.fieldTextColor
            selectionColor: Qt.rgba(control.cursorColor.r, control.cursorColor.g, control.cursorColor.b, 0.4)
            selectedTextColor: control.fieldTextColor
            inputMethodHints: control.inputMethodHints
            selectByMouse: true
            renderType: Text.QtRendering
            Accessible.name: control.fieldHint !== "" ? control.fieldHint : control.hintText
            // What the shared caret reads from its editor.
            property color cursorColor: control.cursorColor
            property real cursorWidth: 2
            property real cursorRadius: 0
            property bool caretShown: true
            cursorDelegate: FieldCaret {}
            onTextChanged: control.fieldEdited()
            onAccepted: control.submitted()

            // The hint in its own style.
            Text {
                visible: field.length === 0 && field.preeditText === ""
                x: field.leftPadding
                y: (field.height - height) / 2
                text: control.fieldHint
                font: control.fieldHintFont
                color: control.fieldHintColor
                textFormat: Text.PlainText
                renderType: Text.QtRendering
            }
        }
        Rectangle {
            y: control.headerHeight
            width: view.width
            height: 1
            color: control.dividerColor
        }
        background: ElevationBox {
            color: control.viewColor
            radius: control.fullScreen ? 0 : control.viewRadius
            elevation: control.viewElevation
            shadowColor: control.viewShadowColor
            borderColor: control.viewBorderColor
            borderWidth: control.viewBorderWidth

            // Presses on the view's surface stay in the view.
            MouseArea {
                anchors.fill: parent
            }
        }
    }
}
