import QtQuick
import QtQuick.Templates as T
import Dorvo.Ui

// The Material 3 tab bar: a row of tabs (icon over or instead of a label) that scrolls sideways
// when "scrollable" and the tabs do not fit, an indicator line under the current tab (as wide as
// the tab or its label) that slides to a new one, and a divider across the bottom. It is a page
// tab list for assistive technology; each tab is a page tab, selected while current. Tab reaches
// each tab; Left and Right step to the neighbour and choose it. The behaviour owns the choice:
// the bar only reports taps and steps (tabClicked) and shows currentIndex. The pages lie below
// the bar, in the host's own frame.
Item {
    id: root

    property var tabs: []  // [{text, glyph, family}]
    property int currentIndex: -1
    property real pagePosition: 0  // follows the pager, so the indicator slides with it
    property bool scrollable: true
    property int alignment: 0  // 0 start, 1 start after an offset, 2 fill, 3 centre
    property color indicatorColor: "black"
    property color labelColor: "black"
    property color unselectedLabelColor: "grey"
    property color dividerColor: "transparent"
    property real dividerHeight: 1
    property color overlayColor: "black"
    property color focusColor: "black"
    property real indicatorThickness: 2
    property bool indicatorTabSize: false
    property real indicatorRadius: 2
    property font labelFont
    property bool mirrored: false
    property int animationDuration: 50
    property real barHeight: 48

    signal tabClicked(int index)

    readonly property real startOffset: alignment === 1 ? 52 : 0
    readonly property real naturalWidth: startOffset + tabRow.naturalWidth
    implicitWidth: naturalWidth
    implicitHeight: barHeight

    // Steps from tab `index` by `step` (in reading order) and chooses the tab found.
    function stepFrom(index, step) {
        const target = Math.max(0, Math.min(repeater.count - 1, index + (mirrored ? -step : step)))
        if (target === index) return
        const item = repeater.itemAt(target)
        if (item) item.forceActiveFocus(Qt.TabFocusReason)
        tabClicked(target)
    }

    Rectangle {
        objectName: "divider"
        width: root.width
        height: root.dividerHeight
        y: root.barHeight - height
        color: root.dividerColor
        visible: root.dividerHeight > 0
    }

    Flickable {
        id: bar
        width: root.width
        height: root.barHeight
        clip: true
        contentWidth: Math.max(width, root.naturalWidth)
        contentHeight: height
        interactive: root.scrollable && root.naturalWidth > width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: tabRow
            readonly property real naturalWidth: {
                let sum = 0
                for (let i = 0; i < repeater.count; ++i) {
                    const item = repeater.itemAt(i)
                    if (item) sum += item.naturalWidth
                }
                return sum
            }
            readonly property bool fills: root.alignment === 2 || (!root.scrollable && root.alignment !== 3)
            readonly property real rowWidth: fills ? bar.width - root.startOffset : naturalWidth
            x: root.alignment === 3 ? Math.max(0, (bar.contentWidth - rowWidth) / 2)
               : root.mirrored ? bar.contentWidth - root.startOffset - rowWidth : root.startOffset
            width: rowWidth
            height: root.barHeight

            Repeater {
                id: repeater
                model: root.tabs

                // The tabs reach the bar's properties by its id (Qt 6.4 has no bound components).
                // qmllint disable unqualified
                T.TabButton {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "tab" + tab.index
                    readonly property bool current: tab.index === root.currentIndex
                    readonly property bool hasIcon: tab.modelData.glyph !== "" && tab.modelData.family !== ""
                    readonly property bool hasText: tab.modelData.text !== ""
                    readonly property real labelWidth: Math.max(tab.hasIcon ? 24 : 0, tab.hasText ? tabLabel.implicitWidth : 0)
                    readonly property real naturalWidth: Math.max(48, tab.labelWidth + 32)
                    // Each tab's x within the row (in reading order, mirrored right to left).
                    readonly property real start: {
                        let sum = 0
                        for (let i = 0; i < tab.index; ++i) {
                            const item = repeater.itemAt(i)
                            if (item) sum += tabRow.fills ? tabRow.rowWidth / repeater.count : item.naturalWidth
                        }
                        return sum
                    }
                    x: root.mirrored ? tabRow.width - tab.start - width : tab.start
                    width: tabRow.fills ? tabRow.rowWidth / Math.max(1, repeater.count) : tab.naturalWidth
                    height: root.barHeight
                    text: tab.modelData.text
                    hoverEnabled: true
                    focusPolicy: Qt.TabFocus
                    // A page tab, checked while current; a click does not toggle it (the
                    // behaviour decides).
                    checked: tab.current
                    autoExclusive: false
                    function nextCheckState() {}
                    Accessible.name: tab.modelData.text
                    Accessible.selectable: true
                    Accessible.selected: tab.current
                    Accessible.onPressAction: root.tabClicked(tab.index)
                    Keys.onReturnPressed: (event) => { event.accepted = true; root.tabClicked(tab.index) }
                    Keys.onEnterPressed: (event) => { event.accepted = true; root.tabClicked(tab.index) }
                    Keys.onLeftPressed: (event) => { event.accepted = true; root.stepFrom(tab.index, -1) }
                    Keys.onRightPressed: (event) => { event.accepted = true; root.stepFrom(tab.index, 1) }
                    onClicked: root.tabClicked(tab.index)
                    onActiveFocusChanged: if (tab.activeFocus) bar.contentX = Math.max(0, Math.min(bar.contentWidth - bar.width, tabRow.x + tab.x + tab.width / 2 - bar.width / 2))

                    background: StateLayer {
                        color: tab.current ? root.labelColor : root.overlayColor
                        focusColor: root.focusColor
                        hovered: tab.hovered
                        pressed: tab.down
                        focused: tab.visualFocus
                        pressPoint: Qt.point(tab.pressX, tab.pressY)
                    }

                    IconGlyph {
                        objectName: "icon"
                        glyph: tab.modelData.glyph
                        family: tab.modelData.family
                        color: tab.current ? root.labelColor : root.unselectedLabelColor
                        visible: tab.hasIcon
                        x: (tab.width - width) / 2
                        y: tab.hasText ? 10 : (tab.height - height) / 2
                    }
                    Text {
                        id: tabLabel
                        objectName: "label"
                        text: tab.modelData.text
                        visible: tab.hasText
                        font: root.labelFont
                        color: tab.current ? root.labelColor : root.unselectedLabelColor
                        elide: Text.ElideRight
                        renderType: Text.QtRendering
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, tab.width - 8)
                        x: (tab.width - width) / 2
                        y: tab.hasIcon ? 10 + 24 + 2 : (tab.height - height) / 2
                    }
                }
                // qmllint enable unqualified
            }

            Rectangle {
                id: indicator
                // Between the tabs on either side of the pager's position.
                readonly property int below: Math.max(0, Math.min(repeater.count - 1, Math.floor(root.pagePosition)))
                readonly property Item from: root.currentIndex >= 0 && root.currentIndex < repeater.count
                                             ? repeater.itemAt(below) : null
                readonly property Item to: from ? repeater.itemAt(Math.min(repeater.count - 1, below + 1)) : null
                readonly property real t: Math.max(0, Math.min(1, root.pagePosition - below))
                function span(tab) { return root.indicatorTabSize ? tab.width : tab.labelWidth }
                function centre(tab) { return tab.x + tab.width / 2 }
                visible: from !== null && to !== null
                width: !visible ? 0 : span(from) + (span(to) - span(from)) * t
                x: !visible ? 0 : centre(from) + (centre(to) - centre(from)) * t - width / 2
                y: root.barHeight - height
                height: root.indicatorThickness
                radius: Math.min(root.indicatorRadius, height / 2)
                color: root.indicatorColor
                antialiasing: true
            }
        }
    }
}
