import QtQuick
import ZmKit
import App

// The cleaner page: the header with the junk scan's stop button and depth selector, the
// tab bar and the junk tab. Opening the page starts nothing.
Item {
    id: root
    objectName: "page-cleaner"
    readonly property cleanerHeaderView header: Cleaner.header
    readonly property color accent: Cleaner.accent(Zm.theme.isDark)
    property int currentTab: 0

    AppPageHeader {
        id: pageHeader
        objectName: "cleaner.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.header.title
        accent: root.accent
        actions: [
            TarvoButton {
                objectName: "cleaner.stopScan"
                visible: root.header.showStop
                enabled: root.header.stopEnabled
                kind: "secondary"
                icon: ZmGlyph.Square
                text: root.header.stopLabel
                height: 40
                onClicked: Cleaner.stopScan()
            },
            ScanPresetSelector {
                presets: root.header.presets
                preset: root.header.preset
                enabled: root.header.presetsEnabled
                onChosen: (value) => Cleaner.choosePreset(value)
            }
        ]
    }
    SectionTabBar {
        id: tabBar
        objectName: "cleaner.tabs"
        anchors.top: pageHeader.bottom
        anchors.topMargin: 4
        x: 24
        width: parent.width - 48
        tabs: root.header.tabs
        indicatorColor: root.accent
        currentIndex: root.currentTab
        onCurrentIndexChanged: root.currentTab = currentIndex
    }
    JunkCleanerTab {
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
