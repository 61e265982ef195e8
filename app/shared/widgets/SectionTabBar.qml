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
    // Whether more tabs lie before and after what shows; kept by `arrange`.
    property bool moreBefore: false
    property bool moreAfter: false

    implicitHeight: tabHeight + 1
    Accessible.role: Accessible.PageTabList

    // Scrolls the strip so the tab at `index` shows whole. Scrolling may bring an arrow in,
    // which narrows the strip: then once more, from there.
    function reveal(index) {
        const tab = repeater.itemAt(index)
        if (!tab) return
        for (let round = 0; round < 3; ++round) {
            const x = TarvoControls.scrollToShow(strip.contentX, strip.width, strip.contentWidth,
                                                 tab.x, tab.width)
            if (Math.abs(x - strip.contentX) < 0.5) return
            strip.contentX = x
        }
    }
    function revealCurrent() { reveal(currentIndex) }
    // Shows an arrow at each end with more tabs beyond it and places the strip between them,
    // so no tab lies under an arrow; leaves no empty room after the last tab. The strip's
    // place is set here, not bound: it decides what the arrows show.
    property bool arranging: false
    function arrange() {
        if (arranging)
            return
        arranging = true
        const arrow = strip.arrowWidth
        const before = scrolls && strip.contentX > 1
        const after = scrolls
            && strip.contentX < strip.contentWidth - (width - (before ? arrow : 0) - arrow) - 1
        const shown = width - (before ? arrow : 0) - (after ? arrow : 0)
        moreBefore = before
        moreAfter = after
        strip.x = before ? arrow : 0
        strip.width = shown
        if (strip.contentX > strip.contentWidth - shown)
            strip.contentX = Math.max(0, strip.contentWidth - shown)
        arranging = false
    }
    Component.onCompleted: arrange()
    onCurrentIndexChanged: Qt.callLater(revealCurrent)
    onWidthChanged: { arrange(); Qt.callLater(revealCurrent) }
    onScrollsChanged: { arrange(); Qt.callLater(revealCurrent) }

    // Placed by `arrange`, between the arrows shown.
    Flickable {
        id: strip
        objectName: "section-tab-strip"
        height: parent.height
        readonly property real arrowWidth: 32
        contentWidth: tabRow.width
        onContentXChanged: root.arrange()
        onContentWidthChanged: root.arrange()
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
                    // A tab the scrolling strip cannot show whole is not drawn until it
                    // scrolls into view: a cut label reads as another word. It still takes
                    // clicks and the keyboard focus, which bring it whole into view.
                    opacity: !root.scrolls || (x >= strip.contentX - 0.5
                                               && x + width <= strip.contentX + strip.width + 0.5)
                             ? 1 : 0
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
            visible: tab !== null && tab.opacity > 0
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
        width: strip.arrowWidth
        height: root.tabHeight
        glyph: ZmGlyph.ChevronLeft
        onTapped: strip.contentX = Math.max(0, strip.contentX - strip.width * 0.6)
    }
    SectionTabScrollArrow {
        objectName: "section-tab-after"
        visible: root.moreAfter
        anchors.right: parent.right
        width: strip.arrowWidth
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
