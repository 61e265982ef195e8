import QtQuick
import ZmKit
import App

// The cleaner page: the header with the junk scan's stop button and depth selector, the
// tab bar and the four tabs. Opening the page starts nothing.
Item {
    id: root
    objectName: "page-cleaner"
    readonly property cleanerHeaderView header: Cleaner.header
    readonly property color accent: Cleaner.accent(Zm.theme.isDark)
    readonly property int currentTab: Cleaner.currentTab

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
                id: stopButton
                objectName: "cleaner.stopScan"
                visible: root.header.showStop
                enabled: root.header.stopEnabled
                kind: "secondary"
                icon: ZmGlyph.Square
                text: root.header.stopLabel
                height: 40
                onClicked: Cleaner.stopScan()
            },
            Item {
                visible: !root.header.showPresets
                width: 1
                height: 40
            },
            ScanPresetSelector {
                // Icons alone when the title would not show whole beside the labels.
                iconsOnly: pageHeader.titleNeed + (stopButton.visible ? stopButton.width + 8 : 0)
                           + labelledWidth > pageHeader.width
                visible: root.header.showPresets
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
        onTabChosen: (index) => Cleaner.currentTab = index
    }
    Item {
        id: content
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        // Each switch fades the new tab in.
        opacity: 1
        Connections {
            target: Cleaner
            function onScanChanged() {
                if (content.shownTab === root.currentTab) return
                content.shownTab = root.currentTab
                fade.restart()
            }
        }
        property int shownTab: root.currentTab
        NumberAnimation {
            id: fade
            target: content
            property: "opacity"
            from: 0
            to: 1
            duration: ZmMotion.duration(180)
        }
        Loader {
            anchors.fill: parent
            active: root.currentTab === 0
            sourceComponent: JunkCleanerTab {}
        }
        Loader {
            anchors.fill: parent
            active: root.currentTab === 1
            sourceComponent: BrowserCleanTab {}
        }
        Loader {
            anchors.fill: parent
            active: root.currentTab === 2
            sourceComponent: ProjectsTab {}
        }
        Loader {
            anchors.fill: parent
            active: root.currentTab === 3
            sourceComponent: MaintenanceTab {}
        }
    }
}
