import QtQuick
import ZmKit
import App

// The tab bar under a page header. Fixed and shared equally while every tab fits its
// share, scrolling with tabs packed from the start as soon as one does not. A scrolling bar
// brings the selected tab, and a tab taking the keyboard focus, whole into view. The
// indicator slides to a newly chosen tab; whether it slides is decided once, when the bar is
// made, so reduce motion switched on meanwhile takes effect when the page is built again.
Item {
    id: root
    objectName: "section-tab-bar"
    // Tabs: {icon, label, key, trailing (optional)}.
    property var tabs: []
    // Bound by the page to its selected tab: a click asks for the tab through `tabChosen`
    // and the page's binding follows, so a later change by the page (a tab request, a
    // reopened dialog) still moves the bar. Only a bar that nobody answers selects by itself.
    property int currentIndex: 0
    signal tabChosen(int index)
    property color indicatorColor: Zm.theme.primaryColor
    property real tabHeight: 38
    readonly property int switchDuration: ZmMotion.tabSwitch()
    // Equal shares, then each tab its own width, then labels only, then scrolling with an
    // arrow at each end that has more tabs beyond it.
    readonly property var layout: {
        const full = []
        const compact = []
        for (let i = 0; i < repeater.count; ++i) {
            const tab = repeater.itemAt(i)
            if (!tab) return TarvoControls.tabBarLayout([], [], width)
            full.push(tab.naturalWidth)
            compact.push(tab.compactWidth)
        }
        return TarvoControls.tabBarLayout(full, compact, width)
    }
    readonly property bool scrolls: layout.scrolls === true
    readonly property bool moreBefore: scrolls && strip.contentX > 1
    readonly property bool moreAfter: scrolls && strip.contentX < strip.contentWidth - strip.width - 1

    implicitHeight: tabHeight + 1
    Accessible.role: Accessible.PageTabList

    // Scrolls the strip so the tab at `index` shows whole.
    function reveal(index) {
        const tab = repeater.itemAt(index)
        if (!tab) return
        strip.contentX = TarvoControls.scrollToShow(strip.contentX, strip.width, strip.contentWidth,
                                                    tab.x, tab.width)
    }
    function revealCurrent() { reveal(currentIndex) }
    onCurrentIndexChanged: Qt.callLater(revealCurrent)
    onWidthChanged: Qt.callLater(revealCurrent)
    onScrollsChanged: Qt.callLater(revealCurrent)

    Flickable {
        id: strip
        objectName: "section-tab-strip"
        anchors.fill: parent
        contentWidth: tabRow.width
        interactive: root.scrolls
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        // A mouse wheel turned over a scrolling bar moves it sideways.
        WheelHandler {
            enabled: root.scrolls
            onWheel: (event) => {
                const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                strip.contentX = Math.max(0, Math.min(strip.contentWidth - strip.width,
                                                      strip.contentX - delta / 2))
            }
        }
        Row {
            id: tabRow
            onWidthChanged: Qt.callLater(root.revealCurrent)
            Repeater {
                id: repeater
                model: root.tabs
                delegate: SectionTab {
                    required property var modelData
                    required property int index
                    objectName: "section-tab-" + (modelData.key || index)
                    icon: modelData.icon || 0
                    label: modelData.label || ""
                    trailing: modelData.trailing || ""
                    key: modelData.key || ""
                    tabHeight: root.tabHeight
                    selected: index === root.currentIndex
                    compact: root.layout.compact === true
                    width: root.layout.widths && root.layout.widths[index] !== undefined
                           ? root.layout.widths[index] : naturalWidth
                    onClicked: {
                        root.tabChosen(index)
                        if (root.currentIndex !== index) root.currentIndex = index
                    }
                    onActiveFocusChanged: if (activeFocus) root.reveal(index)
                }
            }
        }
        Rectangle {
            id: indicator
            objectName: "section-tab-indicator"
            readonly property Item tab: repeater.count > root.currentIndex
                                        ? repeater.itemAt(root.currentIndex) : null
            visible: tab !== null
            x: tab ? tab.x : 0
            y: root.tabHeight - height
            width: tab ? tab.width : 0
            height: 2
            color: root.indicatorColor
            Behavior on x {
                enabled: root.switchDuration > 0
                NumberAnimation { duration: root.switchDuration; easing.type: Easing.OutCubic }
            }
            Behavior on width {
                enabled: root.switchDuration > 0
                NumberAnimation { duration: root.switchDuration; easing.type: Easing.OutCubic }
            }
        }
    }
    SectionTabScrollArrow {
        objectName: "section-tab-before"
        visible: root.moreBefore
        anchors.left: parent.left
        height: root.tabHeight
        glyph: ZmGlyph.ChevronLeft
        onTapped: strip.contentX = Math.max(0, strip.contentX - strip.width * 0.6)
    }
    SectionTabScrollArrow {
        objectName: "section-tab-after"
        visible: root.moreAfter
        anchors.right: parent.right
        height: root.tabHeight
        glyph: ZmGlyph.ChevronRight
        pointsAfter: true
        onTapped: strip.contentX = Math.min(strip.contentWidth - strip.width,
                                            strip.contentX + strip.width * 0.6)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.borderColor
    }
}
